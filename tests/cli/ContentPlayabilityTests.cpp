#include "cli/Simulator.h"
#include "logic/content/BoardReach.h"
#include "logic/content/ContentSet.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vantrel::Gameplay::Logic;
using Vantrel::Cli::EBotKind;
using Vantrel::Cli::Simulator;

std::unique_ptr<ContentSet> BundledContent()
{
    std::vector<ContentError> errors;
    auto content = ContentSet::Load(std::string(BB_SOURCE_DIR) + "/content", errors);
    for (const ContentError& error : errors)
    {
        ADD_FAILURE() << error.ToString();
    }
    return content;
}

// Every bundled level loads without a problem, has a goal-panel text, can be won by a simple
// player, and a win always earns a star (the first star is what unlocks the next level). A
// failure here means the level needs retuning.
TEST(ContentPlayabilityTest, EveryLevelIsWinnableAndAWinEarnsAStar)
{
    const auto content = BundledContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Levels().size(), 30u);
    for (const LevelEntry& entry : content->Levels())
    {
        EXPECT_FALSE(entry.Level.DescriptionLocKey.empty()) << entry.Level.LevelId;
        const Simulator simulator(entry.Level.LogicData, content->Blocks().Registry(), EBotKind::Greedy);
        const auto result = simulator.Run(16, 2024, 4);
        EXPECT_GT(result.Wins, 0) << entry.Level.LevelId;
        EXPECT_EQ(result.Stuck, 0) << entry.Level.LevelId;
        EXPECT_EQ(result.Stars[1] + result.Stars[2] + result.Stars[3], result.Wins) << entry.Level.LevelId;
    }
}

// A level asks for droppables only where some of them (preset, or spawned) can fall onto a drop
// point.
TEST(ContentPlayabilityTest, DroppableGoalsHaveAReachableDropPoint)
{
    const auto content = BundledContent();
    ASSERT_NE(content, nullptr);
    for (const LevelEntry& entry : content->Levels())
    {
        const GameLevelLogicDefinition& level = entry.Level.LogicData;
        bool wantsDroppables = false;
        for (const Condition& condition : level.VictoryConditions.Conditions)
        {
            for (const BlockDefinition* definition : condition.Definitions)
            {
                wantsDroppables = wantsDroppables || EBlockTypeExt::IsDroppable(definition->BlockType);
            }
        }
        if (!wantsDroppables)
        {
            continue;
        }
        BoardReach::Cells presets{};
        for (int x = 0; x < GameplayConsts::WIDTH; ++x)
        {
            for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
            {
                const BlockDefinition* preset = level.Board.GetCell(x, y)->MainLayer;
                presets[GameplayConsts::CellIndex(x, y)] =
                    preset != nullptr && EBlockTypeExt::IsDroppable(preset->BlockType);
            }
        }
        bool spawned = false;
        for (const auto& chance : level.BlockSheet.SpawnChances)
        {
            spawned = spawned || EBlockTypeExt::IsDroppable(chance.Block->BlockType);
        }
        const bool reachable = BoardReach::Any(BoardReach::From(level.Board, presets, true), level.Board,
                                               ECellType::DropPoint) ||
                               (spawned && BoardReach::Any(BoardReach::FromSpawners(level.Board, true),
                                                           level.Board, ECellType::DropPoint));
        EXPECT_TRUE(reachable) << entry.Level.LevelId;
    }
}

} // namespace
