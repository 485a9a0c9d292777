#pragma once

#include "logic/content/ContentError.h"
#include "logic/content/ContentSet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// One step of `match3 validate` beyond the puzzle content (blocks and levels): a later
// content file (a catalogue, a product list, ...) adds its own check.
class AContentCheck
{
public:
    virtual ~AContentCheck() = default;
    virtual std::string Name() const = 0;
    // `puzzle` is null when blocks.json could not be loaded. Problems go to `errors`.
    virtual void Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
                     std::vector<Gameplay::Logic::ContentError>& errors) const = 0;
};

} // namespace Vantrel::Cli
