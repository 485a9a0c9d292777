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
//   2. OnFinished carries what to say: what was claimed (RewardTexts::Claimed, "You claimed 10
//      coins."), or that the claim failed. The host shows it in the shared popup.
class DailyClaimFlow
{
public:
    // The message of a failed claim (the language files' text of the key; this where a language
    // has none).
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
