#pragma once

#include "logic/content/ContentError.h"
#include "logic/content/ContentSet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// What `match3 validate` found: problems (the content is refused) and warnings (it is accepted,
// but a designer should look), each with its file and place.
struct ContentReport
{
    std::vector<Gameplay::Logic::ContentError> Errors;
    std::vector<Gameplay::Logic::ContentError> Warnings;
};

// One step of `match3 validate` beyond the puzzle content (blocks and levels): a later
// content file (a catalogue, a product list, ...) adds its own check.
class AContentCheck
{
public:
    virtual ~AContentCheck() = default;
    virtual std::string Name() const = 0;
    // `puzzle` is null when blocks.json could not be loaded. Findings go to `report`. False when
    // there was nothing to check (so that the summary does not name the check).
    virtual bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
                     ContentReport& report) const = 0;
};

} // namespace Vantrel::Cli
