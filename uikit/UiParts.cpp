/*
 * Ready-made nodes from which screens are put together: windows, headers, labels, pictures and
 * buttons in the theme's look. Each function only describes a node, so the caller can go on
 * chaining placement and children before Build creates the objects. Handles passed in are captured
 * by reference and filled during Build, so they have to live until then.
 */
#include "uikit/UiParts.h"

namespace Vantrel::UiKit
{

UiNode Screen(std::string name)
{
    // The chained calls return a reference to the temporary; std::move lets the result be moved
    // out of it rather than copied with its steps and children.
    return std::move(UiNode(std::move(name)).At(Anchor::Fill));
}

UiNode Box(std::string name)
{
    return UiNode(std::move(name));
}

UiNode Dim()
{
    // Without PassThrough the fill goes on catching the pointer over what lies behind it.
    return std::move(UiNode("Dim").At(Anchor::Fill).ScreenWide().Fill(Theme::Dim));
}

UiNode Window(std::string name, float width, float height)
{
    return std::move(
        UiNode(std::move(name)).Size(width, height).Sliced(Theme::Art::Panel, Theme::Art::PanelSlice));
}

UiNode Ribbon(float width, Engine::Handle<Engine::Text>& title)
{
    // The title keeps to the flat middle and the inner part of the folded ends.
    const float ends = Theme::Art::HeaderSlice.Left * Theme::Art::HeaderSlice.Scale;
    // The border ends are 112 * 1.45 = 162.4 units each. Taking 1.45 of them off a width of 900
    // leaves the title about 664.5, so it reaches some 45 units into each end.
    return std::move(UiNode("Header")
                         .At(Anchor::Top, 0.0f, 70.0f)
                         .Size(width, 190.0f)
                         .Sliced(Theme::Art::PanelHeader, Theme::Art::HeaderSlice)
                         .PassThrough()
                         .Add(std::move(Caption("Title", Theme::Title, width - 1.45f * ends, 130.0f)
                                            .At(Anchor::Center, 0.0f, 12.0f)
                                            .Bind(title))));
}

UiNode Picture(std::string name, std::string path, float width, float height)
{
    return std::move(UiNode(std::move(name)).Size(width, height).Image(std::move(path)).Fit().PassThrough());
}

UiNode Label(std::string name, std::string key, const Theme::TextStyle& style, float width, float height)
{
    // Text has to precede Key, which fills the Text already on the object.
    return std::move(UiNode(std::move(name)).Size(width, height).Text(style).Key(std::move(key)));
}

UiNode Caption(std::string name, const Theme::TextStyle& style, float width, float height, std::string text)
{
    return std::move(UiNode(std::move(name)).Size(width, height).Text(style, std::move(text)));
}

namespace
{
// A wide button of a role with its label node and an optional icon before it.
UiNode WideButton(std::string name, Theme::ButtonRole role, UiNode label, std::string icon)
{
    const float iconSize = 90.0f;
    // With an icon the label starts at 126: the icon covers 30 to 120, which leaves 6 units
    // between them.
    const float left = icon.empty() ? 36.0f : 36.0f + iconSize;
    // Sliced comes before Clickable so that the button takes the background as its target graphic.
    UiNode button = std::move(UiNode(std::move(name))
                                  .Size(TEXT_BUTTON_WIDTH, TEXT_BUTTON_HEIGHT)
                                  .Sliced(Theme::ButtonPicture(role), Theme::Art::ButtonSlice)
                                  .Clickable(role)
                                  .Add(std::move(label.At(Anchor::Fill).Margins(left, 22.0f, 36.0f, 18.0f))));
    if (!icon.empty())
    {
        button.Add(
            std::move(Picture("Icon", std::move(icon), iconSize, iconSize).At(Anchor::Left, 30.0f, 2.0f)));
    }
    return button;
}
} // namespace

UiNode TextButton(std::string name, Theme::ButtonRole role, std::string key, std::string icon)
{
    return WideButton(std::move(name), role,
                      std::move(UiNode("Label").Text(Theme::OnButton).Key(std::move(key))), std::move(icon));
}

UiNode CaptionButton(std::string name, Theme::ButtonRole role, Engine::Handle<Engine::Text>& label,
                     std::string icon)
{
    // The label stays empty until the caller writes to it through the handle.
    return WideButton(std::move(name), role, std::move(UiNode("Label").Text(Theme::OnButtonLine).Bind(label)),
                      std::move(icon));
}

UiNode IconButton(std::string name, Theme::ButtonRole role, std::string icon, float size)
{
    // The icon is 56 units wide on a button of 100, centred with 22 on each side, and as a Picture
    // it lets presses through to the button.
    return std::move(UiNode(std::move(name))
                         .Size(size, size)
                         .Image(Theme::RoundButtonPicture(role))
                         .Clickable(role)
                         .Add(Picture("Icon", std::move(icon), size * 0.56f, size * 0.56f)));
}

std::string Icon(const std::string& name)
{
    // "lock" gives "art/ui/icon_lock.svg"; whether such a picture exists is not checked.
    return "art/ui/icon_" + name + ".svg";
}

} // namespace Vantrel::UiKit
