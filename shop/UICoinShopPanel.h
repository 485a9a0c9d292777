#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "shop/ShopProductView.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"
#include "ui/ObjectEventBinder.h"
#include "ui/UIPanel.h"

#include <string>
#include <vector>

namespace Vantrel
{
class WalletManager;
}

namespace Vantrel::Shop
{

class ShopManager;

// The coin shop: the coin packs the store sells (one view each, in the store's order), the
// balance, coins for watching an advert, and close. It only raises events; the coin shop state
// decides.
class UICoinShopPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* HEADER_KEY = "ui_coin_shop_header";

    struct References
    {
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Button> CoinsFromAdsButton;
        Engine::Handle<Engine::Text> CoinText;
        Engine::Handle<Engine::Text> HeaderText;
        Engine::Handle<Engine::Transform> ProductsContentParent;
        // The coin pack view (the catalogue's CoinShopPrefab).
        Engine::Handle<ShopProductView> CoinShopPrefab;
    };

    UICoinShopPanel() = default;
    // A copy starts without products and listeners, linked to its own parts.
    UICoinShopPanel(const UICoinShopPanel& other);
    ~UICoinShopPanel() override;

    Tools::Event<> OnCloseButtonClicked;
    Tools::Event<const ShopProductDefinition&> OnProductPurchaseRequest;
    Tools::Event<> OnRequestCoinsForAd;

    // The managers (set with the template; not owned).
    WalletManager* Wallet = nullptr;
    ShopManager* Shop = nullptr;
    // The pictures of the packs, smallest first; pack i shows picture i (the last for the rest).
    std::vector<std::string> PackPictures;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override;

    void SpawnProducts();
    void ClearProducts();
    void HandleCloseButtonClicked() { OnCloseButtonClicked.Invoke(); }
    void OnCoinsForAdClicked() { OnRequestCoinsForAd.Invoke(); }
    void OnBuyProductClicked(const ShopProductDefinition& product)
    {
        OnProductPurchaseRequest.Invoke(product);
    }
    void OnCoinsAmountChanged(int val);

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
