#pragma once

#include "economy/GameRegionData.h"
#include "logic/content/ContentError.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Gameplay::Logic
{
class BlockLibrary;
}

namespace Vantrel
{

// The level catalogue: the regions in play order, read from catalogue.json of a content folder
// with the level files it lists. Regions and levels keep their addresses for the catalogue's
// whole life.
class GameData
{
public:
    static constexpr std::string_view CATALOGUE_FILE = "catalogue.json";
    static constexpr std::string_view BLOCKS_FILE = "blocks.json";

    std::vector<GameRegionData> Regions;

    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The sum of the lengths of every region's Levels.
    int GetTotalLevelsCount() const;
    // The first level with that identifier, or nullptr.
    GameLevelData* FindLevel(std::string_view levelId);
    // The region that holds the level (by address), or nullptr.
    GameRegionData* FindRegionOf(const GameLevelData& level);

    // Loads blocks.json and catalogue.json of the content folder with every level listed.
    // Throws ContentException naming the file and field of the first problem.
    static std::unique_ptr<GameData> Load(const std::filesystem::path& contentFolder);
    // Loads catalogue.json with the block library given (which must outlive the catalogue).
    // Every problem is appended to `errors` and the level or region concerned is left out; the
    // result is null when the catalogue file itself cannot be read.
    static std::unique_ptr<GameData> Load(const std::filesystem::path& contentFolder,
                                          const Gameplay::Logic::BlockLibrary& blocks,
                                          std::vector<Gameplay::Logic::ContentError>& errors);
    // The same for the text of a catalogue file named `fileName`; the levels it lists are read
    // from the content folder.
    static std::unique_ptr<GameData> Parse(const std::string& text, const std::string& fileName,
                                           const std::filesystem::path& contentFolder,
                                           const Gameplay::Logic::BlockLibrary& blocks,
                                           std::vector<Gameplay::Logic::ContentError>& errors);

private:
    std::unique_ptr<Gameplay::Logic::BlockLibrary> _ownedBlocks;
};

} // namespace Vantrel
