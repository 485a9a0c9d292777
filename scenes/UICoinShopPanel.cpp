/*
 * Builds the coin shop, with the same window and list as the booster shop but an advert button at
 * the bottom. That button shows the amount from AdRewards::SHOP_COIN_REWARD, so the figure follows
 * the constant. After the tree is built, the bound handles are used to link the list, make the
 * coin pack template and fill in the panel.
 */
#include "shop/UICoinShopPanel.h"

#include "ads/AdRewards.h"
#include "scenes/ShopParts.h"
#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

using Theme::ButtonRole;

UIPanel* BuildUICoinShopPanel(Engine::Transform* parent, const TemplateContext& context)
{
    Shop::UICoinShopPanel::References refs;
    Engine::Handle<Engine::RectTransform> content;
    Engine::Handle<Engine::GameObject> list;
    Engine::GameObject* root =
        Screen("UICoinShopPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                Window("Window", 960, 1660)
                    .At(Anchor::Center, 0, -10)
                    .Children({
                        Ribbon(860, refs.HeaderText),
                        IconButton("Close", ButtonRole::Negative, Icon("close"), 130)
                            .At(Anchor::TopRight, 30, 30)
                            .Bind(refs.CloseButton),
                        CoinCounter(refs.CoinText).At(Anchor::Top, 0, -150),
                        ScrollList("Products", content, 20)
                            .At(Anchor::Fill)
                            .Margins(40, 240, 40, 250)
                            .Bind(list),
                        AdvertButton("Advert", "ui_shop_watch_video", "art/ui/coin.svg",
                                     Ads::AdRewards::SHOP_COIN_REWARD.Amount, 780)
                            .At(Anchor::Bottom, 0, 60)
                            .Bind(refs.CoinsFromAdsButton),
                    }),
            })
            .Build(parent);
    // Needs the tree built: list and content are bound during Build and empty before it.
    LinkList(*list, content);
    refs.CoinShopPrefab = BuildCoinPackView(content.Get(), context);
    refs.ProductsContentParent = content;
    auto* panel = root->AddComponent<Shop::UICoinShopPanel>();
    panel->Wallet = context.Wallet;
    panel->Shop = context.Shop;
    // Four pictures in the order of their numbers; the panel sees them by position, so reordering
    // them changes which picture an index means.
    panel->PackPictures = {"art/ui/coin_pack_1.svg", "art/ui/coin_pack_2.svg", "art/ui/coin_pack_3.svg",
                           "art/ui/coin_pack_4.svg"};
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel::Scenes
