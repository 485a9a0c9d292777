#pragma once

#include "shop/UIProductShopPanel.h"
#include "ui/TemplateContext.h"

#include <string>
#include <vector>

namespace Vantrel::Shop
{

// The coin shop: the coin packs the store sells for real money, the balance, coins for watching
// an advert, and close. It only raises events; the coin shop state decides.
class UICoinShopPanel final : public UIProductShopPanel
{
public:
    static constexpr const char* HEADER_KEY = "ui_coin_shop_header";

    UICoinShopPanel() = default;
    // A copy starts without products and listeners, linked to its own parts.
    UICoinShopPanel(const UICoinShopPanel& other);

    Tools::Event<const ShopProductDefinition&> OnProductPurchaseRequest;
    Tools::Event<> OnRequestCoinsForAd;

    Engine::Handle<Engine::Button> CoinsFromAdsButton;
    // The pictures of the packs, smallest first; pack i shows picture i (the last for the rest).
    std::vector<std::string> PackPictures;

    void OnCoinsForAdClicked() { OnRequestCoinsForAd.Invoke(); }
    void OnBuyProductClicked(const ShopProductDefinition& product)
    {
        OnProductPurchaseRequest.Invoke(product);
    }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    const char* HeaderKey() const override { return HEADER_KEY; }
    bool SetupView(ShopProductView& view, const ShopProductMapping& entry, std::size_t index) override;
    void BindButtons(ObjectEventBinder& buttons) override;
};

} // namespace Vantrel::Shop

namespace Vantrel
{

// Builds the panel's template under parent (UICoinShopPanelLayout.cpp).
UIPanel* BuildUICoinShopPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
