/*
 * Builds the booster shop's template: a dimmed screen, a window with a scrolling product list, and
 * a button for more coins. The tree is built first and fills the local handles; the list is then
 * linked to its content, and the booster card is built inside that content. The panel component
 * comes last and receives the services, its own button and the shared references.
 */
#include "shop/UIBoosterShopPanel.h"

#include "ui/PanelParts.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UIPanel* BuildUIBoosterShopPanel(Engine::Transform* parent, const TemplateContext& context)
{
    Shop::UIProductShopPanel::References refs;
    Engine::Handle<Engine::Button> moreCoins;
    Engine::Handle<Engine::RectTransform> content;
    Engine::Handle<Engine::GameObject> list;
    // The button reaches 60 + 150 = 210 above the window's bottom, and the list's vertical margins
    // of 240 and 250 keep it clear of that.
    Engine::GameObject* root = Screen("UIBoosterShopPanel")
                                   .Sound(SoundType::PanelShow)
                                   .Children({
                                       Dim(),
                                       ShopWindow(1660, refs.HeaderText, refs.CloseButton, refs.CoinText)
                                           .Children({
                                               ScrollList("Products", content, 20)
                                                   .At(Anchor::Fill)
                                                   .Margins(40, 240, 40, 250)
                                                   .Bind(list),
                                               TextButton("MoreCoins", Theme::ButtonRole::Buy,
                                                          "ui_shop_more_coins", "art/ui/coin.svg")
                                                   .Size(620, 150)
                                                   .At(Anchor::Bottom, 0, 60)
                                                   .Bind(moreCoins),
                                           }),
                                   })
                                   .Build(parent);
    LinkList(*list, content);
    refs.ProductsContentParent = content;
    // Needs the content handle, which is only usable once Build has run. The card is hidden, so it
    // doesn't appear as a product in the list.
    refs.ProductPrefab = BuildBoosterView(content.Get(), context);
    auto* panel = root->AddComponent<Shop::UIBoosterShopPanel>();
    panel->Wallet = context.Services.Records.Wallet;
    panel->Shop = context.Services.Store;
    panel->Inventory = context.Services.Records.Inventory;
    panel->MoreCoinsButton = moreCoins;
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
