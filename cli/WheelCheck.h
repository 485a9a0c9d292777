#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// wheel.json: the spin wheel's slices and their prizes.
class WheelCheck final : public AContentCheck
{
public:
    std::string Name() const override { return "wheel"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
