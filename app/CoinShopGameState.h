#pragma once

#include "app/InfoPopup.h"
#include "app/RewardedAdFlow.h"
#include "app/ShopPurchaseFlow.h"
#include "engine/core/Handle.h"
#include "framework/BaseState.h"
#include "tools/Event.h"
#include "ui/ObjectEventBinder.h"

namespace Vantrel::Shop
{
struct ShopProductDefinition;
class UICoinShopPanel;
} // namespace Vantrel::Shop

namespace Vantrel
{

// The coin shop, a sub-state of the main menu or the gameplay state: coin packs bought for real
// money (through the store, ShopPurchaseFlow) and 300 coins for watching an advert
// (RewardedAdFlow, its message in the shared popup). Closing raises OnShopClosedClicked; the
// host decides where to go. Its own panel is released when it is left; the shared ones are
// hidden.
class CoinShopGameState final : public Kestrum::BaseState
{
public:
    CoinShopGameState();
    ~CoinShopGameState() override;

    Tools::Event<> OnShopClosedClicked;

    void OnProductPurchaseRequest(const Shop::ShopProductDefinition& product);
    void OnRequestCoinsForAdd();
    void OnCloseButtonClicked() { OnShopClosedClicked.Invoke(); }

    // The application root's services, for the shop's advert.
    void SetServices(const AppServices& services) { _adverts.SetServices(services); }

protected:
    void OnStateEntered() override;
    void OnStateWillLeave() override;

private:
    Engine::Handle<Shop::UICoinShopPanel> _coinShopPanel;
    InfoPopup _rewardedAdResultsInfo;
    ShopPurchaseFlow _purchases;
    RewardedAdFlow _adverts;
    ObjectEventBinder _binder;
};

} // namespace Vantrel
