#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// wheel.json: the spin wheel's slices and their prizes.
class WheelCheck final : public AContentCheck
{
public:
    std::string Name() const override { return "wheel"; }
    void Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             std::vector<Gameplay::Logic::ContentError>& errors) const override;
};

} // namespace Vantrel::Cli
