/*
 * Runs one visit to the booster shop: entering begins the purchase flow, binds the panel's events
 * and shows it, and leaving undoes this. Purchase requests pass from the panel through this state
 * to the flow.
 */
#include "app/BoosterShopGameState.h"

#include "shop/UIBoosterShopPanel.h"
#include "ui/UIManager.h"

namespace Vantrel
{

void BoosterShopGameState::OnStateEntered()
{
    _purchases.Begin();
    UIManager* manager = UIManager::Instance();
    // Without a manager or a panel the state is still entered, with nothing bound or shown.
    _boosterShopPanel =
        manager != nullptr ? manager->GetPanel<Shop::UIBoosterShopPanel>(UICanvasType::MainCanvas) : nullptr;
    if (Shop::UIBoosterShopPanel* panel = _boosterShopPanel.Get())
    {
        _binder.Bind(panel, panel->OnCloseButtonClicked, this, &BoosterShopGameState::OnCloseButtonClicked);
        _binder.Bind(panel, panel->OnMoreCoinsButtonClicked, this, &BoosterShopGameState::OnMoreCoinsClicked);
        _binder.Bind(panel, panel->OnProductPurchaseRequest, this,
                     &BoosterShopGameState::OnProductPurchaseRequest);
        panel->Show();
    }
}

void BoosterShopGameState::OnProductPurchaseRequest(const Shop::ShopProductDefinition& product,
                                                    CurrencyType currencyType)
{
    _purchases.Request(product, currencyType);
}

void BoosterShopGameState::OnStateWillLeave()
{
    // Unbound first, so that no click reaches the purchase flow once it is ending.
    _binder.UnbindAll();
    if (Shop::UIBoosterShopPanel* panel = _boosterShopPanel.Get())
    {
        panel->Hide();
    }
    _purchases.End();
}

} // namespace Vantrel
