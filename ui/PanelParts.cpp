/*
 * Puts together the nodes that several panels have in common. Most of the code only describes: a
 * function returns a node for the template to add to its own tree, and binds the handles passed by
 * reference so that the panel can reach the parts once they are built. LinkList is different, as
 * it works on built objects and has to run after the build.
 */
#include "ui/PanelParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/Spinner.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

namespace
{
constexpr Theme::Art::Slice CardSlice{64, 64, 64, 64, 0.55f};
constexpr const char* Coin = "art/ui/coin.svg";
} // namespace

UiNode ShopWindow(float height, Engine::Handle<Engine::Text>& header, Engine::Handle<Engine::Button>& close,
                  Engine::Handle<Engine::Text>& coins)
{
    // Offsets count right and up from the anchor: the coins sit 150 below the window's top edge,
    // and the close button is pushed 30 out past its corner. Escape is tied to that same button,
    // so the key and a click take one path.
    return std::move(Window("Window", 960, height)
                         .At(Anchor::Center, 0, -10)
                         .Children({
                             Ribbon(860, header),
                             IconButton("Close", Theme::ButtonRole::Negative, Icon("close"), 130)
                                 .Shortcut(Engine::Key::Escape)
                                 .At(Anchor::TopRight, 30, 30)
                                 .Bind(close),
                             CoinCounter(coins).At(Anchor::Top, 0, -150),
                         }));
}

UiNode CoinCounter(Engine::Handle<Engine::Text>& amount)
{
    // The coin is shifted 12 past the left edge, so it overlaps the end of the pill. The amount
    // reads "0" until the panel writes a balance.
    return std::move(Box("Coins")
                         .Size(330, 100)
                         .Sliced(Theme::Art::ProgressBackground, Theme::Art::ProgressSlice)
                         .PassThrough()
                         .Children({
                             Picture("Coin", Coin, 96, 96).At(Anchor::Left, -12, 0),
                             Caption("Amount", Theme::Sized(Theme::Counter, 50), 220, 80, "0")
                                 .At(Anchor::Right, -24, 0)
                                 .Bind(amount),
                         }));
}

UiNode CoinAmount(std::string name, const Theme::TextStyle& style, float width, float height,
                  Engine::Handle<Engine::Text>& amount, std::string text)
{
    // The coin's side is four fifths of the height, and the caption gets the remaining width less
    // a gap of 12. At 300 by 100 the coin is 80 and the caption 208 wide, so width has to exceed
    // 0.8 * height + 12.
    const float coin = height * 0.8f;
    Theme::TextStyle line = Theme::Aligned(style, Engine::TextAnchor::MiddleLeft);
    // The change is made on a copy, so the caller's style keeps its own wrapping. A long amount
    // stays on one line beside the coin.
    line.Wrap = false;
    return std::move(Box(std::move(name))
                         .Size(width, height)
                         .Children({
                             Picture("Coin", Coin, coin, coin).At(Anchor::Left, 0, 0),
                             Caption("Amount", line, width - coin - 12, height, std::move(text))
                                 .At(Anchor::Right, 0, 0)
                                 .Bind(amount),
                         }));
}

UiNode LabelledButton(std::string name, Theme::ButtonRole role, float width, float height,
                      Engine::Handle<Engine::Text>& label)
{
    // The label stretches with the button inside its margins: a button 400 wide leaves 400 - 36 -
    // 36 = 328 for the text.
    return std::move(
        UiNode(std::move(name))
            .Size(width, height)
            .Sliced(Theme::ButtonPicture(role), Theme::Art::ButtonSlice)
            .Clickable(role)
            .Add(std::move(
                UiNode("Label").At(Anchor::Fill).Margins(36, 22, 36, 18).Text(Theme::OnButton).Bind(label))));
}

UiNode Card(std::string name, float width, float height)
{
    // The tint is set on the finished object's Image, which Sliced provides, so the lambda depends
    // on that call.
    return std::move(Box(std::move(name))
                         .Size(width, height)
                         .Sliced(Theme::Art::Panel, CardSlice)
                         .Then([](Engine::GameObject& object)
                               { object.GetComponent<Engine::Image>()->Tint = Theme::CreamShade; }));
}

UiNode ScrollList(std::string name, Engine::Handle<Engine::RectTransform>& content, float spacing)
{
    // The mask and the scroll view sit on the outer node and the stacked rows on an inner one, so
    // the rows can grow taller than the visible part.
    return std::move(Box(std::move(name))
                         .Fill(Engine::Color::Clear())
                         .With<Engine::RectMask>()
                         .With<Engine::ScrollView>()
                         .Add(std::move(Box("Content")
                                            .At(Anchor::FillTop)
                                            .With<Engine::VerticalLayoutGroup>(
                                                [spacing](Engine::VerticalLayoutGroup& stack)
                                                {
                                                    stack.Spacing = spacing;
                                                    // Half the spacing goes above the first row and
                                                    // below the last: with 20 between rows, 10 at either
                                                    // end.
                                                    stack.PaddingTop = spacing * 0.5f;
                                                    stack.PaddingBottom = spacing * 0.5f;
                                                    // Rows keep the width they were built with.
                                                    stack.ControlWidth = false;
                                                })
                                            .Bind(content))));
}

void LinkList(Engine::GameObject& list, const Engine::Handle<Engine::RectTransform>& content)
{
    // The list has to be the object built from ScrollList, and content the handle bound in that
    // same build. Content is assigned before PrepareContent, which needs it.
    auto* scroll = list.GetComponent<Engine::ScrollView>();
    scroll->Content = content;
    scroll->PrepareContent();
}

UiNode WaitingWindow(std::string name, UiNode text)
{
    // The cover is listed before the window so that it lies behind it. The text node's place and
    // size are set here over whatever the caller gave, so the caller decides only its content and
    // look.
    return std::move(
        Screen(std::move(name))
            .Children({
                Dim(),
                Window("Window", 780, 560)
                    .Children({
                        Picture("Sign", Icon("restart"), 170, 170).At(Anchor::Top, 0, -70).With<Spinner>(),
                        std::move(text.At(Anchor::Bottom, 0, 80).Size(660, 200)),
                    }),
            }));
}

UiNode AdvertButton(std::string name, std::string key, std::string rewardIcon, int amount, float width)
{
    // The margins keep the label clear of its neighbours. On the left the icon ends at 34 + 90 =
    // 124 and the label starts at 132. On the right the amount takes 20 to 160 from the edge and
    // the reward picture 160 to 244, so the label stops at 246. The width has to exceed 132 + 246
    // = 378 to leave it room. No handle is bound, so key and amount are fixed when the button is
    // described.
    return std::move(
        UiNode(std::move(name))
            .Size(width, 150)
            .Sliced(Theme::ButtonPicture(Theme::ButtonRole::Buy), Theme::Art::ButtonSlice)
            .Clickable(Theme::ButtonRole::Buy)
            .Children({
                Picture("Icon", Icon("ad"), 90, 90).At(Anchor::Left, 34, 2),
                UiNode("Label")
                    .At(Anchor::Fill)
                    .Margins(132, 22, 246, 18)
                    .Text(Theme::Aligned(Theme::OnButton, Engine::TextAnchor::MiddleLeft))
                    .Key(std::move(key)),
                Picture("Reward", std::move(rewardIcon), 84, 84).At(Anchor::Right, -160, 2),
                Caption("Amount",
                        Theme::Aligned(Theme::Sized(Theme::OnButton, 50), Engine::TextAnchor::MiddleLeft),
                        140, 100, "+" + std::to_string(amount))
                    .At(Anchor::Right, -20, 2),
            }));
}

} // namespace Vantrel
