#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// catalogue.json: its regions and the level files they list (loaded with the content's blocks).
class CatalogueCheck final : public AContentCheck
{
public:
    std::string Name() const override { return "catalogue"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
