/*
 * Small factories for the nodes that the panel templates are made of. Each one returns a UiNode
 * with its size, picture and pointer behaviour preset, and the caller chains further settings such
 * as anchor or Bind onto it. No object is created until the caller builds the finished tree.
 */
#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

UiNode Screen(std::string name)
{
    // std::move lets the returned node be constructed by moving from the result of the chain.
    return std::move(UiNode(std::move(name)).At(Anchor::Fill));
}

UiNode Box(std::string name)
{
    return UiNode(std::move(name));
}

UiNode Dim()
{
    // Not marked PassThrough, unlike Ribbon and Picture, so the cover keeps the pointer from what
    // lies under it.
    return std::move(UiNode("Dim").At(Anchor::Fill).Fill(Theme::Dim));
}

UiNode Window(std::string name, float width, float height)
{
    return std::move(
        UiNode(std::move(name)).Size(width, height).Sliced(Theme::Art::Panel, Theme::Art::PanelBorder));
}

UiNode Ribbon(std::string name, float width)
{
    // The positive offset raises the ribbon 70 above its parent's top edge.
    return std::move(UiNode(std::move(name))
                         .At(Anchor::Top, 0.0f, 70.0f)
                         .Size(width, 190.0f)
                         .Sliced(Theme::Art::PanelHeader, Theme::Art::HeaderBorder)
                         .PassThrough());
}

UiNode Picture(std::string name, std::string path, float width, float height)
{
    return std::move(UiNode(std::move(name)).Size(width, height).Image(std::move(path)).Fit().PassThrough());
}

UiNode Label(std::string name, std::string key, const Theme::TextStyle& style, float width, float height)
{
    // The text comes from a key here, while Caption takes the text itself.
    return std::move(UiNode(std::move(name)).Size(width, height).Text(style).Key(std::move(key)));
}

UiNode Caption(std::string name, const Theme::TextStyle& style, float width, float height, std::string text)
{
    return std::move(UiNode(std::move(name)).Size(width, height).Text(style, std::move(text)));
}

UiNode TextButton(std::string name, Theme::ButtonRole role, std::string key)
{
    // The label fills the button less its margins, so it follows when a caller changes the size.
    return std::move(UiNode(std::move(name))
                         .Size(TEXT_BUTTON_WIDTH, TEXT_BUTTON_HEIGHT)
                         .Sliced(Theme::ButtonPicture(role), Theme::Art::ButtonBorder)
                         .Clickable(role)
                         .Add(std::move(UiNode("Label")
                                            .At(Anchor::Fill)
                                            .Margins(36.0f, 22.0f, 36.0f, 18.0f)
                                            .Text(Theme::OnButton)
                                            .Key(std::move(key)))));
}

UiNode IconButton(std::string name, Theme::ButtonRole role, std::string icon, float size)
{
    // The icon takes 56% of the button: 72.8 for a size of 130.
    return std::move(UiNode(std::move(name))
                         .Size(size, size)
                         .Image(Theme::RoundButtonPicture(role))
                         .Clickable(role)
                         .Add(Picture("Icon", std::move(icon), size * 0.56f, size * 0.56f)));
}

std::string Icon(const std::string& name)
{
    // Icon("close") gives "art/ui/icon_close.svg".
    return "art/ui/icon_" + name + ".svg";
}

} // namespace Vantrel::Scenes
