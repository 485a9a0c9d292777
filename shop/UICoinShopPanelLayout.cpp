/*
 * Builds the coin shop's template, with a scrolling list of packs above a button that offers coins
 * for an advert. Building the tree fills the local handles, which the later steps use to link the
 * list, build the hidden pack card inside it and set up the panel component.
 */
#include "shop/UICoinShopPanel.h"

#include "ads/AdRewards.h"
#include "ui/PanelParts.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UIPanel* BuildUICoinShopPanel(Engine::Transform* parent, const TemplateContext& context)
{
    Shop::UIProductShopPanel::References refs;
    Engine::Handle<Engine::Button> advert;
    Engine::Handle<Engine::RectTransform> content;
    Engine::Handle<Engine::GameObject> list;
    // The advert button takes its amount from SHOP_COIN_REWARD, so changing that constant changes
    // the button too.
    Engine::GameObject* root =
        Screen("UICoinShopPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                ShopWindow(1660, refs.HeaderText, refs.CloseButton, refs.CoinText)
                    .Children({
                        ScrollList("Products", content, 20)
                            .At(Anchor::Fill)
                            .Margins(40, 240, 40, 250)
                            .Bind(list),
                        AdvertButton("Advert", "ui_shop_watch_video", "art/ui/coin.svg",
                                     Ads::AdRewards::SHOP_COIN_REWARD.Amount, 780)
                            .At(Anchor::Bottom, 0, 60)
                            .Bind(advert),
                    }),
            })
            .Build(parent);
    LinkList(*list, content);
    refs.ProductsContentParent = content;
    // Built after the tree, since its parent is the content node made there.
    refs.ProductPrefab = BuildCoinPackView(content.Get(), context);
    auto* panel = root->AddComponent<Shop::UICoinShopPanel>();
    panel->Wallet = context.Services.Records.Wallet;
    panel->Shop = context.Services.Store;
    panel->CoinsFromAdsButton = advert;
    // The order matters: SetupView picks by index, and a fifth pack would repeat the fourth
    // picture.
    panel->PackPictures = {"art/ui/coin_pack_1.svg", "art/ui/coin_pack_2.svg", "art/ui/coin_pack_3.svg",
                           "art/ui/coin_pack_4.svg"};
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
