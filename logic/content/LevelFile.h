#pragma once

#include "logic/GameLevelLogicDefinition.h"

#include <filesystem>
#include <string>

namespace Vantrel::Gameplay::Logic
{

class BlockLibrary;

// One level file of content/levels: its identity and its logic definition, whose block
// references point into the library it was loaded with.
struct LevelFile
{
    // Plain ranges for a level's budget and its counted goals: large enough for any real level,
    // small enough that a run stays short.
    static constexpr int MAX_MOVES = 999;
    static constexpr int MAX_GOAL_VALUE = 9999;
    static constexpr int MAX_MOVES_LEFT_BONUS = 100000;
    // Ids name player records and files; longer ones are mistakes.
    static constexpr std::size_t MAX_LEVEL_ID_LENGTH = 64;

    std::string LevelId;
    bool IsUnlockedByDefault = false;
    // The localization key of the text that the goal panel shows at the level's start (what is
    // new in this level); empty when the level has none.
    std::string DescriptionLocKey;
    GameLevelLogicDefinition LogicData;

    // Throw ContentException naming the file and the place of the first problem.
    // `contentFolder`: see ContentReader::ReadText.
    static LevelFile LoadFile(const std::filesystem::path& path, const BlockLibrary& library,
                              const std::filesystem::path& contentFolder = {});
    static LevelFile Parse(const std::string& text, const std::string& fileName, const BlockLibrary& library);
};

} // namespace Vantrel::Gameplay::Logic
