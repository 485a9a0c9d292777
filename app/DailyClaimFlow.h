#pragma once

#include "tools/Event.h"

#include <string>

namespace Vantrel
{

class DailyRewardsManager;
class UIDailyRewardsPanel;
struct DailyRewardData;

// A daily reward claimed from the daily rewards panel of the menu:
//   1. the manager claims it (paid and stored at once, or refused with nothing changed) and
//      recomputes the streak's state; the panel, when there is one, redraws its days;
//   2. OnFinished carries what to say: what was claimed (the reward's title in the player's
//      language), or that the claim failed. The host shows it in the shared popup.
class DailyClaimFlow
{
public:
    // The messages (the language files' texts of the keys; these where a language has none);
    // {0} of the claimed one is the reward's title.
    static constexpr const char* CLAIMED_MESSAGE = "You've claimed {0} reward.";
    static constexpr const char* CLAIMED_KEY = "ui_daily_reward_claimed_message";
    static constexpr const char* FAILED_MESSAGE = "Error, couldn't claim reward";
    static constexpr const char* FAILED_KEY = "ui_daily_reward_claim_failed";

    DailyClaimFlow() = default;
    DailyClaimFlow(const DailyClaimFlow&) = delete;
    DailyClaimFlow& operator=(const DailyClaimFlow&) = delete;

    Tools::Event<const std::string&> OnFinished;

    // True when the reward was paid.
    bool Claim(DailyRewardsManager& rewards, const DailyRewardData& data, UIDailyRewardsPanel* panel);
};

} // namespace Vantrel
