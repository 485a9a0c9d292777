#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// Warnings about levels that load but may not play well: a spawn sheet in which one colour holds
// most of the weight (refills keep matching by themselves), and a level on which short runs of
// the greedy bot get stuck.
class LevelPlayCheck final : public AContentCheck
{
public:
    // A few short runs: enough to meet a board that leaves no move, cheap enough for every
    // validation of the bundled levels.
    static constexpr int SHORT_RUNS = 2;
    static constexpr int SHORT_RUN_TURNS = 25;

    std::string Name() const override { return "play test"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
