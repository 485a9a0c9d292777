#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// settings.json: the product's web addresses (each an https address).
class SettingsCheck final : public AContentCheck
{
public:
    std::string Name() const override { return "settings"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
