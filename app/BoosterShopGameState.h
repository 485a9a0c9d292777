#pragma once

#include "app/ShopPurchaseFlow.h"
#include "economy/CurrencyType.h"
#include "engine/core/Handle.h"
#include "framework/BaseState.h"
#include "tools/Event.h"
#include "ui/ObjectEventBinder.h"

namespace Vantrel::Shop
{
struct ShopProductDefinition;
class UIBoosterShopPanel;
} // namespace Vantrel::Shop

namespace Vantrel
{

// The booster shop, a sub-state of the main menu or the gameplay state: boosters bought for
// coins (ShopPurchaseFlow; the outcome comes during the request). Its more-coins button raises
// OnCoinShopRequested, its close OnBoosterShopClosedClicked; the host decides. Its panel stays
// set up between visits (hidden, not released).
class BoosterShopGameState final : public Kestrum::BaseState
{
public:
    Tools::Event<> OnBoosterShopClosedClicked;
    Tools::Event<> OnCoinShopRequested;

    void SetServices(const AppServices& services) { _purchases.SetServices(services); }

    void OnProductPurchaseRequest(const Shop::ShopProductDefinition& product, CurrencyType currencyType);
    void OnMoreCoinsClicked() { OnCoinShopRequested.Invoke(); }
    void OnCloseButtonClicked() { OnBoosterShopClosedClicked.Invoke(); }

protected:
    void OnStateEntered() override;
    void OnStateWillLeave() override;

private:
    Engine::Handle<Shop::UIBoosterShopPanel> _boosterShopPanel;
    ShopPurchaseFlow _purchases;
    ObjectEventBinder _binder;
};

} // namespace Vantrel
