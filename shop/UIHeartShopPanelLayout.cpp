/*
 * Builds the heart shop's template as one nested tree of UiKit nodes, then adds two components to
 * it: the view of the hearts row and the panel itself. The nodes are bound to local handles, some
 * through Bind and some through helpers that take the handle as an argument. Those handles are
 * used once Build has returned, which is why the components are added and wired last. The panel
 * finally receives its managers from the context and a copy of the collected references.
 */
#include "shop/UIHeartShopPanel.h"

#include "ads/AdRewards.h"
#include "shop/HeartPackOffer.h"
#include "ui/PanelParts.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

namespace
{
constexpr const char* Heart = "art/ui/heart.svg";
constexpr const char* HeartEmpty = "art/ui/heart_empty.svg";
} // namespace

UIPanel* BuildUIHeartShopPanel(Engine::Transform* parent, const TemplateContext& context)
{
    Shop::UIHeartShopPanel::References refs;
    // One handle per heart. Both lists get their full size before the loop because the nodes are
    // bound to their elements, and growing a vector later could move those elements.
    std::vector<Engine::Handle<Engine::GameObject>> full(Shop::HeartPackOffer::HEARTS);
    std::vector<Engine::Handle<Engine::GameObject>> empty(Shop::HeartPackOffer::HEARTS);
    // Slots of 140 with gaps of 14 must fit into the width of 800: five take 5 * 140 + 4 * 14 =
    // 756, while six would need 910. The size has to be looked at again if HEARTS goes beyond
    // five.
    UiNode hearts = std::move(Box("Hearts").Size(800, 150).Row(14));
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        // Both pictures of a slot have the same size and are bound at the same index, so full[i]
        // and empty[i] belong to the same heart.
        hearts.Add(std::move(Box("Slot").Size(140, 140).Children({
            Picture("Empty", HeartEmpty, 140, 140).Bind(empty[i]),
            Picture("Full", Heart, 140, 140).Bind(full[i]),
        })));
    }
    // Keeps hold of the row inside the tree, so that its view component can be added after Build.
    Engine::Handle<Engine::GameObject> heartsRow;
    // The sizes depend on each other. The parts of Body are 150, 80 and 400 high, 630 of its 670,
    // which leaves 40 for two gaps of SectionGap. The NextHeart row is filled exactly: 440 + 20 +
    // 360 = 820. Buy and Full share one anchor and offset on the card, because the panel shows
    // only one of them at a time; move them together. The time "00:05:00" is a placeholder until
    // UpdateTimeText writes the real one. ShopWindow takes the handles for header, close button
    // and balance, and CoinAmount the one for the price.
    Engine::GameObject* root =
        Screen("UIHeartShopPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                ShopWindow(1440, refs.HeaderText, refs.CloseButton, refs.CoinsText)
                    .Children({
                        Box("Body")
                            .At(Anchor::Top, 0, -290)
                            .Size(840, 670)
                            .Column(Theme::SectionGap, Align::Start)
                            .Children({
                                std::move(hearts.Bind(heartsRow)),
                                Box("NextHeart")
                                    .Size(820, 80)
                                    .Row(20)
                                    .Children({
                                        Label("Caption", "ui_heart_shop_next_heart",
                                              Theme::Aligned(Theme::Body, Engine::TextAnchor::MiddleRight),
                                              440, 80),
                                        Caption(
                                            "Time",
                                            Theme::Aligned(Theme::Heading, Engine::TextAnchor::MiddleLeft),
                                            360, 80, "00:05:00")
                                            .Bind(refs.MoreLifesInText),
                                    }),
                                Card("Pack", 840, 400)
                                    .Children({
                                        Picture("Picture", "art/ui/heart_pack.svg", 260, 260)
                                            .At(Anchor::Left, 30, 0),
                                        Label("Title", "ui_heart_shop_pack",
                                              Theme::Aligned(Theme::Heading, Engine::TextAnchor::MiddleLeft),
                                              500, 150)
                                            .At(Anchor::TopLeft, 310, -40),
                                        UiNode("Buy")
                                            .At(Anchor::BottomLeft, 310, 50)
                                            .Size(460, 140)
                                            .Sliced(Theme::ButtonPicture(ButtonRole::Buy),
                                                    Theme::Art::ButtonSlice)
                                            .Clickable(ButtonRole::Buy)
                                            .Bind(refs.BuyHeartsPack)
                                            .Add(CoinAmount("Price", Theme::OnButton, 290, 100,
                                                            refs.PackPriceText)),
                                        Label("Full", "ui_heart_shop_full",
                                              Theme::Aligned(Theme::Sized(Theme::Heading, 52),
                                                             Engine::TextAnchor::MiddleLeft),
                                              500, 140)
                                            .At(Anchor::BottomLeft, 310, 50)
                                            .Bind(refs.HeartsFullNote),
                                    }),
                            }),
                        AdvertButton("Advert", "ui_shop_watch_video", Heart,
                                     Ads::AdRewards::SHOP_HEARTS_REWARD.Amount, 780)
                            .At(Anchor::Bottom, 0, 240)
                            .Bind(refs.RequestAdButton),
                        TextButton("MoreCoins", ButtonRole::Buy, "ui_shop_more_coins", "art/ui/coin.svg")
                            .Size(620, 150)
                            .At(Anchor::Bottom, 0, 60)
                            .Bind(refs.MoreCoinsButton),
                    }),
            })
            .Build(parent);
    // The view sits on the row itself and gets both lists in slot order, full hearts first and
    // grey ones second.
    auto* view = heartsRow->AddComponent<Shop::ShopTimerHeartsView>();
    view->Hearts = full;
    view->GrayHearts = empty;
    // Must be set before SetReferences below, which copies refs: a handle filled in later would
    // not reach the panel.
    refs.HeartsView = view;
    auto* panel = root->AddComponent<Shop::UIHeartShopPanel>();
    // These are plain pointers to managers the panel does not own. The panel checks each for null
    // before using it.
    panel->Data = context.Services.Data;
    panel->Inventory = context.Services.Records.Inventory;
    panel->Wallet = context.Services.Records.Wallet;
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
