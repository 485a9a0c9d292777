#pragma once

#include "logic/content/BlockLibrary.h"
#include "logic/content/ContentError.h"
#include "logic/content/LevelFile.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

// One level of a content folder and the file it came from.
struct LevelEntry
{
    std::filesystem::path Path;
    LevelFile Level;
};

// The puzzle content of a content folder: blocks.json and every level of levels/.
class ContentSet
{
public:
    static constexpr std::string_view BLOCKS_FILE = "blocks.json";
    static constexpr std::string_view LEVELS_FOLDER = "levels";

    // Loads the block library and then every *.json file of levels/ in file-name order. Each
    // problem is appended to `errors` and the level concerned is left out; the result is null
    // when the block library itself cannot be loaded.
    static std::unique_ptr<ContentSet> Load(const std::filesystem::path& folder,
                                            std::vector<ContentError>& errors);

    const std::filesystem::path& Folder() const { return _folder; }
    const BlockLibrary& Blocks() const { return *_blocks; }
    const std::vector<LevelEntry>& Levels() const { return _levels; }
    const LevelEntry* FindLevel(std::string_view levelId) const;

private:
    std::filesystem::path _folder;
    std::unique_ptr<BlockLibrary> _blocks;
    std::vector<LevelEntry> _levels;
};

} // namespace Vantrel::Gameplay::Logic
