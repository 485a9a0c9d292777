#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// daily_rewards.json: the reward list's fields (its text keys are checked with the texts).
class DailyRewardsCheck final : public AContentCheck
{
public:
    std::string Name() const override { return "daily rewards"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
