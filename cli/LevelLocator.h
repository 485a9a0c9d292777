#pragma once

#include "logic/content/ContentSet.h"
#include "logic/content/LevelFile.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Vantrel::Cli
{

// The content and the level that replay and simulate work on. LEVEL is either a level id
// of the content's levels/ folder or the path of a level file (read with the content's blocks).
class LevelLocator
{
public:
    // Throws ContentException when the content or the level cannot be loaded.
    LevelLocator(const std::filesystem::path& contentFolder, const std::string& level);

    const Gameplay::Logic::ContentSet& Content() const { return *_content; }
    const Gameplay::Logic::LevelFile& Level() const { return _level; }

private:
    std::unique_ptr<Gameplay::Logic::ContentSet> _content;
    Gameplay::Logic::LevelFile _level;
};

} // namespace Vantrel::Cli
