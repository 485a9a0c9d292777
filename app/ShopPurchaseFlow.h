#pragma once

#include "economy/CurrencyType.h"
#include "engine/core/Handle.h"
#include "engine/purchasing/PurchasingFailures.h"
#include "shop/UIShopTransactionResultPanel.h"
#include "ui/AppServices.h"
#include "ui/ObjectEventBinder.h"

namespace Engine::Purchasing
{
class Product;
}

namespace Vantrel::Shop
{
class IStore;
struct ShopProductDefinition;
class UIShopTransactionWaitingPanel;
} // namespace Vantrel::Shop

namespace Vantrel
{

// A purchase as the coin and booster shops run it, while the shop is open (Begin to End):
//   1. Request: the waiting panel covers the shop, then the store manager is asked;
//   2. the store manager reports completed, deferred or failed (at once for a booster bought for
//      coins, in a later frame for real money, also when the purchase could not start): the
//      waiting panel gives way and the result panel says "Success", "Pending" (paid, to be added
//      as soon as it can be saved) or "Failure";
//   3. the result panel's close hides it.
// Both panels are shared between the shops: hidden, never released.
class ShopPurchaseFlow
{
public:
    ShopPurchaseFlow() = default;
    ShopPurchaseFlow(const ShopPurchaseFlow&) = delete;
    ShopPurchaseFlow& operator=(const ShopPurchaseFlow&) = delete;

    // The store manager and its owner, handed down by the shop's state (none: every request fails).
    void SetServices(const AppServices& services);

    // Takes the panels from the UI manager and listens to them and to the store manager.
    void Begin();
    // Stops listening and hides both panels.
    void End();

    void Request(const Shop::ShopProductDefinition& product, CurrencyType currency);

    void OnProductPurchaseCompleted(const Engine::Purchasing::Product& purchasedProduct);
    void OnProductPurchaseDeferred(const Engine::Purchasing::Product& purchasedProduct);
    void OnProductPurchaseFailed(const Engine::Purchasing::Product& product,
                                 Engine::Purchasing::PurchaseFailure reason);
    void OnTransactionResultPanelCloseClicked();

private:
    // The store manager while its owner lives.
    Shop::IStore* StoreManager() const;
    void ShowResult(Shop::UIShopTransactionResultPanel::ETransactionResultsPanelMode mode,
                    const Shop::ShopProductDefinition* product);

    Engine::Handle<Shop::UIShopTransactionWaitingPanel> _transactionWaitingPanel;
    Engine::Handle<Shop::UIShopTransactionResultPanel> _transactionResultPanel;
    Shop::IStore* _storeManager = nullptr;
    Engine::Handle<Engine::Component> _storeOwner;
    ObjectEventBinder _panels;
    ObjectEventBinder _store;
};

} // namespace Vantrel
