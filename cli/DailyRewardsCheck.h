#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// daily_rewards.json: the reward list's fields, and that every text key it names has a text in
// each language file of Localization/ (a language file that cannot be read is a problem, invalid
// UTF-8 in one a warning).
class DailyRewardsCheck final : public AContentCheck
{
public:
    std::string Name() const override { return "daily rewards"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
