#include "app/DailyClaimFlow.h"

#include "economy/DailyRewardsManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedText.h"
#include "ui/UIDailyRewardsPanel.h"

#include <fmt/format.h>

namespace Vantrel
{

bool DailyClaimFlow::Claim(DailyRewardsManager& rewards, const DailyRewardData& data,
                           UIDailyRewardsPanel* panel)
{
    const bool ok = rewards.Claim(data);
    rewards.UpdateTime();
    if (panel != nullptr)
    {
        panel->RefreshRewards();
    }
    OnFinished.Invoke(
        ok ? fmt::format(fmt::runtime(Kestrum::LocalizedOr(CLAIMED_KEY, CLAIMED_MESSAGE)),
                         Kestrum::LocalizationManager::Instance().GetLocalizedValue(data.TitleLocKey))
           : Kestrum::LocalizedOr(FAILED_KEY, FAILED_MESSAGE));
    return ok;
}

} // namespace Vantrel
