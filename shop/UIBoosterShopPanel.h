#pragma once

#include "economy/CurrencyType.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "logic/EBoosterType.h"
#include "shop/ShopProductView.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"
#include "ui/ObjectEventBinder.h"
#include "ui/UIPanel.h"

#include <string>
#include <vector>

namespace Vantrel
{
class InventoryManager;
class WalletManager;
struct BoosterVisualData;
} // namespace Vantrel

namespace Vantrel::Shop
{

class ShopManager;

// The booster shop: every booster the store knows, bought for coins (one view each, with how
// many the player holds), the balance, more coins, and close. It only raises events; the
// booster shop state decides. Its state keeps it set up between visits.
class UIBoosterShopPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* HEADER_KEY = "ui_booster_shop_header";

    struct References
    {
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Button> MoreCoinsButton;
        Engine::Handle<Engine::Text> CoinText;
        Engine::Handle<Engine::Text> HeaderText;
        Engine::Handle<Engine::Transform> ProductsContentParent;
        // The booster view (the catalogue's BoosterShopPrefab).
        Engine::Handle<ShopProductView> BoosterShopPrefab;
    };

    UIBoosterShopPanel() = default;
    // A copy starts without products and listeners, linked to its own parts.
    UIBoosterShopPanel(const UIBoosterShopPanel& other);
    ~UIBoosterShopPanel() override;

    Tools::Event<> OnCloseButtonClicked;
    Tools::Event<> OnMoreCoinsButtonClicked;
    Tools::Event<const ShopProductDefinition&, CurrencyType> OnProductPurchaseRequest;

    // The managers (set with the template; not owned).
    WalletManager* Wallet = nullptr;
    ShopManager* Shop = nullptr;
    InventoryManager* Inventory = nullptr;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    // Shown with the store's boosters: a panel set up before the store had answered lists them
    // now.
    void Show() override;
    void OnLocalizationChanged() override;

    void SpawnProducts();
    void ClearProducts();
    // "Hammer", "BlockColor", "BlockSwap", "SpikeBomb" (exactly); None for anything else.
    static Gameplay::Logic::EBoosterType ParseBoosterType(const std::string& data);
    void HandleCloseButtonClicked() { OnCloseButtonClicked.Invoke(); }
    void HandleMoreCoinsButtonClicked() { OnMoreCoinsButtonClicked.Invoke(); }
    void OnBuyProductClicked(const ShopProductDefinition& product)
    {
        OnProductPurchaseRequest.Invoke(product, CurrencyType::Coins);
    }
    void OnCoinsAmountChanged(int coins);

    const std::vector<Engine::Handle<ShopProductView>>& SpawnedProductViews() const
    {
        return _spawnedProductViews;
    }

    void MissingReferences(std::vector<std::string>& missing) const override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void StopListening();

    References _refs;
    std::vector<Engine::Handle<ShopProductView>> _spawnedProductViews;
    ObjectEventBinder _buttons;
    Tools::EventBinder _wallet;
};

} // namespace Vantrel::Shop
