#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "shop/IStore.h"
#include "shop/ShopProductView.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"
#include "ui/ObjectEventBinder.h"
#include "ui/UIPanel.h"

#include <vector>

namespace Vantrel
{
class WalletManager;
}

namespace Vantrel::Shop
{

// What the coin and the booster shop panels share: a header, the balance, close, and one view per
// product of the store's that the panel lists (in the store's order), made from its product view
// template when the panel is set up. A derived panel says which products it lists and how their
// views are set up, and raises its own events.
class UIProductShopPanel : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    struct References
    {
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Text> CoinText;
        Engine::Handle<Engine::Text> HeaderText;
        Engine::Handle<Engine::Transform> ProductsContentParent;
        // The product view (the catalogue's CoinShopPrefab or BoosterShopPrefab).
        Engine::Handle<ShopProductView> ProductPrefab;
    };

    ~UIProductShopPanel() override;

    Tools::Event<> OnCloseButtonClicked;

    // The managers (set with the template; not owned).
    WalletManager* Wallet = nullptr;
    IStore* Shop = nullptr;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    // Listens to its buttons and the wallet, then lists the store's products afresh.
    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override;

    void SpawnProducts();
    void ClearProducts();
    void HandleCloseButtonClicked() { OnCloseButtonClicked.Invoke(); }
    void OnCoinsAmountChanged(int coins);

    const std::vector<Engine::Handle<ShopProductView>>& SpawnedProductViews() const
    {
        return _spawnedProductViews;
    }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    UIProductShopPanel() = default;
    // A copy starts without products and listeners, linked to its own parts.
    UIProductShopPanel(const UIProductShopPanel& other);

    // The localization key of the header.
    virtual const char* HeaderKey() const = 0;
    // Sets a new view up for a product the store sells, the index-th the panel lists; false when
    // the panel does not list it (the view is then destroyed).
    virtual bool SetupView(ShopProductView& view, const ShopProductMapping& entry, std::size_t index) = 0;
    // The panel's own buttons, bound and unbound with the shared ones.
    virtual void BindButtons(ObjectEventBinder& buttons) = 0;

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
