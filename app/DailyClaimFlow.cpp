/*
 * Claims a daily reward, brings the streak and panel up to date, then announces the outcome as one
 * message.
 */
#include "app/DailyClaimFlow.h"

#include "economy/DailyRewardsManager.h"
#include "framework/localization/LocalizedOr.h"
#include "menu/UIDailyRewardsPanel.h"
#include "ui/RewardTexts.h"

namespace Vantrel
{

bool DailyClaimFlow::Claim(DailyRewardsManager& rewards, const DailyRewardData& data,
                           UIDailyRewardsPanel* panel)
{
    const bool ok = rewards.Claim(data);
    // Runs before the redraw, after a refused claim too, so the panel reads recomputed state.
    rewards.UpdateTime();
    if (panel != nullptr)
    {
        panel->RefreshRewards();
    }
    OnFinished.Invoke(ok ? RewardTexts::Claimed(data) : Kestrum::LocalizedOr(FAILED_KEY, FAILED_MESSAGE));
    return ok;
}

} // namespace Vantrel
