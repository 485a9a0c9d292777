/*
 * Runs one advert request from the wait panel to a single closing message. Request hands the
 * provider two callbacks, and whichever is called clears the under-way flag, hides the panel and
 * raises OnFinished unless the screen has detached. A detached flow still counts as under way
 * until the provider answers.
 */
#include "app/RewardedAdFlow.h"

#include "ads/AdReward.h"
#include "ads/IAdsProvider.h"
#include "ads/UIWaitForAdPanel.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedOr.h"
#include "ui/RewardTexts.h"
#include "ui/UIManager.h"

#include <fmt/format.h>
#include <optional>

namespace Vantrel
{

void RewardedAdFlow::Request(const Ads::AdReward& reward)
{
    if (_underWay)
    {
        return;
    }
    _underWay = true;
    _detached = false;
    UIManager* manager = UIManager::Instance();
    _waitForAdPanel =
        manager != nullptr ? manager->GetPanel<Ads::UIWaitForAdPanel>(UICanvasType::MainCanvas) : nullptr;
    if (Ads::UIWaitForAdPanel* wait = _waitForAdPanel.Get())
    {
        wait->Show();
    }
    Ads::IAdsProvider* adverts = _services.Adverts;
    if (adverts == nullptr)
    {
        // This answer comes inside the call, so OnFinished can be raised before Request returns.
        OnNoReward();
        return;
    }
    adverts->ShowRewardedAd("", reward,
                            Ads::IAdsProvider::GrantRewardCallback(this, &RewardedAdFlow::OnGrantReward),
                            Ads::IAdsProvider::NoRewardCallback(this, &RewardedAdFlow::OnNoReward));
}

void RewardedAdFlow::Detach()
{
    _detached = true;
    HideWaitPanel();
}

void RewardedAdFlow::OnGrantReward(const Ads::AdReward& reward)
{
    // Cleared before OnFinished, so a listener may ask for the next advert from its handler.
    _underWay = false;
    if (_services.Records.Wallet != nullptr && _services.Records.Inventory != nullptr)
    {
        reward.ExecuteOnAdSuccess(*_services.Records.Wallet, *_services.Records.Inventory);
    }
    HideWaitPanel();
    if (!_detached)
    {
        OnFinished.Invoke(RewardTexts::Granted(reward.Name()));
    }
}

void RewardedAdFlow::OnNoReward()
{
    _underWay = false;
    HideWaitPanel();
    if (!_detached)
    {
        OnFinished.Invoke(Kestrum::LocalizedOr(_messages.NotGrantedKey, _messages.NotGranted));
    }
}

void RewardedAdFlow::HideWaitPanel()
{
    if (Ads::UIWaitForAdPanel* wait = _waitForAdPanel.Get())
    {
        wait->Hide();
    }
    // Once the handle is empty, an answer that comes after Detach cannot hide the shared panel
    // while another screen is using it.
    _waitForAdPanel.Reset();
}

} // namespace Vantrel
