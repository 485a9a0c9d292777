/*
 * Connects a shop to the store manager and to two shared panels between Begin and End. Request
 * shows the waiting panel and passes the product on; the store manager's events then come back
 * through the OnProductPurchase handlers, which mostly end in ShowResult. Panels are held by
 * handles and looked up at each use, so a missing one is skipped while the purchase itself goes
 * on.
 */
#include "app/ShopPurchaseFlow.h"

#include "engine/core/Component.h"
#include "shop/IStore.h"
#include "shop/UIShopTransactionResultPanel.h"
#include "shop/UIShopTransactionWaitingPanel.h"
#include "ui/UIManager.h"

namespace Vantrel
{

using Shop::UIShopTransactionResultPanel;
using Mode = UIShopTransactionResultPanel::ETransactionResultsPanelMode;

// Belongs before Begin, which binds to the store manager known at that moment.
void ShopPurchaseFlow::SetServices(const AppServices& services)
{
    _storeManager = services.Store;
    _storeOwner = services.Owner;
}

Shop::IStore* ShopPurchaseFlow::StoreManager() const
{
    // The plain pointer cannot tell when its object is gone, so the owner's handle answers for it;
    // once the owner is gone, Request reports a failure instead of calling the store manager.
    return _storeOwner ? _storeManager : nullptr;
}

void ShopPurchaseFlow::Begin()
{
    // Drops the bindings and panels of an earlier Begin, so a repeated call does not make one
    // purchase report arrive twice.
    End();
    if (UIManager* manager = UIManager::Instance())
    {
        _transactionWaitingPanel =
            manager->GetPanel<Shop::UIShopTransactionWaitingPanel>(UICanvasType::MainCanvas);
        _transactionResultPanel = manager->GetPanel<UIShopTransactionResultPanel>(UICanvasType::MainCanvas);
    }
    if (UIShopTransactionResultPanel* result = _transactionResultPanel.Get())
    {
        _panels.Bind(result, result->OnCloseButtonClicked, this,
                     &ShopPurchaseFlow::OnTransactionResultPanelCloseClicked);
    }
    if (Shop::IStore* store = StoreManager())
    {
        // Bound through the store manager's owner, which may go first.
        const Engine::Component* owner = _storeOwner.Get();
        _store.Bind(owner, store->OnProductPurchaseCompleted, this,
                    &ShopPurchaseFlow::OnProductPurchaseCompleted);
        _store.Bind(owner, store->OnProductPurchaseFailed, this, &ShopPurchaseFlow::OnProductPurchaseFailed);
        _store.Bind(owner, store->OnProductPurchaseDeferred, this,
                    &ShopPurchaseFlow::OnProductPurchaseDeferred);
    }
}

void ShopPurchaseFlow::End()
{
    // Listening stops before the panels are hidden. A purchase still running is not cancelled
    // here; its later report just no longer reaches this flow.
    _panels.UnbindAll();
    _store.UnbindAll();
    if (UIShopTransactionResultPanel* result = _transactionResultPanel.Get())
    {
        result->Hide();
    }
    if (Shop::UIShopTransactionWaitingPanel* waiting = _transactionWaitingPanel.Get())
    {
        waiting->Hide();
    }
    _transactionResultPanel.Reset();
    _transactionWaitingPanel.Reset();
}

void ShopPurchaseFlow::Request(const Shop::ShopProductDefinition& product, CurrencyType currency)
{
    // Shown before the store manager is asked, because the answer can come during that call; shown
    // afterwards, the panel would cover a result already on screen.
    if (Shop::UIShopTransactionWaitingPanel* waiting = _transactionWaitingPanel.Get())
    {
        waiting->Show();
    }
    Shop::IStore* store = StoreManager();
    if (store == nullptr)
    {
        ShowResult(Mode::Failure, &product);
        return;
    }
    store->RequestProductPurchase(product, currency);
}

void ShopPurchaseFlow::OnProductPurchaseCompleted(const Engine::Purchasing::Product& purchasedProduct)
{
    ShowResult(Mode::Success, _storeManager->GetProductDefinition(purchasedProduct));
}

void ShopPurchaseFlow::OnProductPurchaseDeferred(const Engine::Purchasing::Product& purchasedProduct)
{
    ShowResult(Mode::Pending, _storeManager->GetProductDefinition(purchasedProduct));
}

void ShopPurchaseFlow::OnProductPurchaseFailed(const Engine::Purchasing::Product& product,
                                               Engine::Purchasing::PurchaseFailure failure)
{
    // The player's own no at the store's confirmation is not a failure: the waiting ends quietly.
    if (failure == Engine::Purchasing::PurchaseFailure::UserCancelled)
    {
        if (Shop::UIShopTransactionWaitingPanel* waiting = _transactionWaitingPanel.Get())
        {
            waiting->Hide();
        }
        return;
    }
    ShowResult(Mode::Failure, _storeManager->GetProductDefinition(product));
}

void ShopPurchaseFlow::ShowResult(Mode mode, const Shop::ShopProductDefinition* product)
{
    // The waiting ends for each of the three modes, and the result is filled in before it is
    // shown, so the panel does not appear with the previous purchase's text.
    if (Shop::UIShopTransactionWaitingPanel* waiting = _transactionWaitingPanel.Get())
    {
        waiting->Hide();
    }
    if (UIShopTransactionResultPanel* result = _transactionResultPanel.Get())
    {
        result->SetResults(mode, product);
        result->Show();
    }
}

void ShopPurchaseFlow::OnTransactionResultPanelCloseClicked()
{
    if (UIShopTransactionResultPanel* result = _transactionResultPanel.Get())
    {
        result->Hide();
    }
}

} // namespace Vantrel
