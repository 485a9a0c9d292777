/*
 * Builds the booster shop: a dim cover and a window with a header, the coin balance, a scrolling
 * product list and a button for more coins. The node tree is described first and built in one go,
 * which fills the handles; the list, the product template and the panel component are then wired
 * from them.
 */
#include "shop/UIBoosterShopPanel.h"

#include "scenes/ShopParts.h"
#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

using Theme::ButtonRole;

UIPanel* BuildUIBoosterShopPanel(Engine::Transform* parent, const TemplateContext& context)
{
    Shop::UIBoosterShopPanel::References refs;
    Engine::Handle<Engine::RectTransform> content;
    Engine::Handle<Engine::GameObject> list;
    Engine::GameObject* root =
        Screen("UIBoosterShopPanel")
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
                        TextButton("MoreCoins", ButtonRole::Buy, "ui_shop_more_coins", "art/ui/coin.svg")
                            .Size(620, 150)
                            .At(Anchor::Bottom, 0, 60)
                            .Bind(refs.MoreCoinsButton),
                    }),
            })
            .Build(parent);
    // Both handles are empty until Build has run, so the link can only be made now.
    LinkList(*list, content);
    refs.ProductsContentParent = content;
    // The template is built inside the list's content and must be in refs before SetReferences
    // below.
    refs.BoosterShopPrefab = BuildBoosterView(content.Get(), context);
    auto* panel = root->AddComponent<Shop::UIBoosterShopPanel>();
    panel->Wallet = context.Wallet;
    panel->Shop = context.Shop;
    panel->Inventory = context.Inventory;
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel::Scenes
