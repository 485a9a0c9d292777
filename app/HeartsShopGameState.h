#pragma once

#include "app/InfoPopup.h"
#include "app/RewardedAdFlow.h"
#include "engine/core/Handle.h"
#include "framework/BaseState.h"
#include "tools/Event.h"
#include "ui/ObjectEventBinder.h"

namespace Vantrel::Shop
{
class UIHeartShopPanel;
}

namespace Vantrel
{

// The hearts shop, a sub-state of the main menu or the gameplay state: the heart pack for coins
// (sold by its panel) and 3 hearts for watching an advert (RewardedAdFlow, its message in the
// shared popup). Its more-coins button raises OnCoinShopRequested, its close
// OnHearthShopClosedClicked; the host decides. Its own panel is released when it is left; the
// shared ones are hidden.
class HeartsShopGameState final : public Kestrum::BaseState
{
public:
    HeartsShopGameState();
    ~HeartsShopGameState() override;

    Tools::Event<> OnHearthShopClosedClicked;
    Tools::Event<> OnCoinShopRequested;

    void OnHeartsByAddRequested();
    void OnMoreCoinsClicked() { OnCoinShopRequested.Invoke(); }
    void OnCloseButtonClicked() { OnHearthShopClosedClicked.Invoke(); }

    // The application root's services, for the shop's advert.
    void SetServices(const AppServices& services) { _adverts.SetServices(services); }

protected:
    void OnStateEntered() override;
    void OnStateWillLeave() override;

private:
    Engine::Handle<Shop::UIHeartShopPanel> _heartShopPanel;
    InfoPopup _rewardedAdResultsInfo;
    RewardedAdFlow _adverts;
    ObjectEventBinder _binder;
};

} // namespace Vantrel
