#pragma once

#include "economy/CurrencyType.h"
#include "logic/EBoosterType.h"
#include "shop/UIProductShopPanel.h"
#include "ui/TemplateContext.h"

#include <string>

namespace Vantrel
{
class InventoryManager;
}

namespace Vantrel::Shop
{

// The booster shop: every booster the store knows, bought for coins (with how many the player
// holds), the balance, more coins, and close. It only raises events; the booster shop state
// decides, and keeps it set up between visits.
class UIBoosterShopPanel final : public UIProductShopPanel
{
public:
    static constexpr const char* HEADER_KEY = "ui_booster_shop_header";

    UIBoosterShopPanel() = default;
    // A copy starts without products and listeners, linked to its own parts.
    UIBoosterShopPanel(const UIBoosterShopPanel& other);

    Tools::Event<> OnMoreCoinsButtonClicked;
    Tools::Event<const ShopProductDefinition&, CurrencyType> OnProductPurchaseRequest;

    Engine::Handle<Engine::Button> MoreCoinsButton;
    // The player's boosters (set with the template; not owned).
    InventoryManager* Inventory = nullptr;

    // Shown with the store's boosters: a panel set up before the store had answered lists them
    // now.
    void Show() override;

    // "Hammer", "BlockColor", "BlockSwap", "SpikeBomb" (exactly); None for anything else.
    static Gameplay::Logic::EBoosterType ParseBoosterType(const std::string& data);
    void HandleMoreCoinsButtonClicked() { OnMoreCoinsButtonClicked.Invoke(); }
    void OnBuyProductClicked(const ShopProductDefinition& product)
    {
        OnProductPurchaseRequest.Invoke(product, CurrencyType::Coins);
    }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    const char* HeaderKey() const override { return HEADER_KEY; }
    // A booster whose payout names no booster is left out, with an error logged.
    bool SetupView(ShopProductView& view, const ShopProductMapping& entry, std::size_t index) override;
    void BindButtons(ObjectEventBinder& buttons) override;
};

} // namespace Vantrel::Shop

namespace Vantrel
{

// Builds the panel's template under parent (UIBoosterShopPanelLayout.cpp).
UIPanel* BuildUIBoosterShopPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
