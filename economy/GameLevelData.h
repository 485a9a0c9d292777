#pragma once

#include "logic/GameLevelLogicDefinition.h"
#include "tools/Event.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Vantrel
{

// The level's look: the name of the board presentation's visual registry (empty: the default).
struct GameLevelVisualData
{
    std::string VisualRegistry;
};

// One level of the catalogue: its identifier (unique over the catalogue), its rules and look.
class GameLevelData
{
public:
    // Raised when the level's progress entry is created or changed; not stored.
    Tools::Event<> OnDataUpdated;

    bool IsUnlockedByDefault = false;
    // Localization key of the goal panel's text for this level (what is new in it); may be empty.
    std::string DescriptionLocKey;
    Gameplay::Logic::GameLevelLogicDefinition LogicData;
    GameLevelVisualData VisualData;
    // The level file it was read from, relative to the content folder (empty when built in code).
    std::filesystem::path SourceFile;

    GameLevelData() = default;
    explicit GameLevelData(std::string levelId) : _levelId(std::move(levelId)) {}

    const std::string& LevelId() const { return _levelId; }
    // Authoring aid: the identifier becomes the text form of the identifier given
    // (32 hexadecimal digits in groups of 8-4-4-4-12).
    void SetProgressId(const std::array<std::uint8_t, 16>& guid);

private:
    std::string _levelId;
};

} // namespace Vantrel
