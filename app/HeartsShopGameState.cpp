/*
 * Connects the heart shop panel to the state's events and to the rewarded advert flow. Entering
 * fetches the panel, binds its buttons and opens the message popup; leaving undoes this in a safe
 * order for the handlers. An advert's result text travels from the flow's OnFinished straight to
 * the popup.
 */
#include "app/HeartsShopGameState.h"

#include "ads/AdRewards.h"
#include "shop/UIHeartShopPanel.h"
#include "ui/UIManager.h"

namespace Vantrel
{

HeartsShopGameState::HeartsShopGameState()
{
    // Connected for the object's whole life, but InfoPopup shows text only between Begin and End.
    _adverts.OnFinished.AddListener(&_rewardedAdResultsInfo, &InfoPopup::Show);
}

HeartsShopGameState::~HeartsShopGameState()
{
    _adverts.OnFinished.RemoveListener(&_rewardedAdResultsInfo, &InfoPopup::Show);
}

void HeartsShopGameState::OnStateEntered()
{
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr)
    {
        return;
    }
    _heartShopPanel = manager->GetPanel<Shop::UIHeartShopPanel>(UICanvasType::MainCanvas);
    if (Shop::UIHeartShopPanel* panel = _heartShopPanel.Get())
    {
        _binder.Bind(panel, panel->OnCloseButtonClicked, this, &HeartsShopGameState::OnCloseButtonClicked);
        _binder.Bind(panel, panel->OnMoreCoinsButtonClicked, this, &HeartsShopGameState::OnMoreCoinsClicked);
        _binder.Bind(panel, panel->OnRequestAd, this, &HeartsShopGameState::OnHeartsByAddRequested);
        panel->Show();
    }
    _rewardedAdResultsInfo.Begin();
}

void HeartsShopGameState::OnHeartsByAddRequested()
{
    _adverts.Request(Ads::AdRewards::SHOP_HEARTS_REWARD);
}

void HeartsShopGameState::OnStateWillLeave()
{
    // Handlers go first, so hiding or releasing the panel below cannot call back into this state.
    _binder.UnbindAll();
    _adverts.Detach();
    _rewardedAdResultsInfo.End();
    if (Shop::UIHeartShopPanel* panel = _heartShopPanel.Get())
    {
        panel->Hide();
        if (UIManager* manager = UIManager::Instance())
        {
            manager->ReleasePanel(panel);
        }
    }
    _heartShopPanel.Reset();
}

} // namespace Vantrel
