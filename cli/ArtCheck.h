#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// Once content/art exists: every picture that blocks.json, the levels and the daily rewards name
// must be there, and every picture the board view shows.
class ArtCheck final : public AContentCheck
{
public:
    static constexpr std::string_view ART_FOLDER = "art";

    std::string Name() const override { return "art"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
