#include "cli/Simulator.h"
#include "logic/content/BoardReach.h"
#include "logic/content/ContentSet.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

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

// Every bundled level loads without a problem, has a goal-panel text and is won by a skilled
// player (the lookahead bot, in one of its first runs for a fixed seed), and a win always earns a
// star (the first star is what unlocks the next level). A failure here means the level needs
// retuning.
TEST(ContentPlayabilityTest, EveryLevelIsWinnableAndAWinEarnsAStar)
{
    const auto content = BundledContent();
    ASSERT_NE(content, nullptr);
    const auto& levels = content->Levels();
    EXPECT_EQ(levels.size(), 30u);
    constexpr std::uint64_t SEED = 2024;
    constexpr int LOOKAHEAD_RUNS = 4;
    // The lookahead bot's first win of each level (run, stars), -1 for none; levels on four threads.
    std::vector<std::pair<int, int>> firstWin(levels.size(), {-1, 0});
    std::atomic<std::size_t> next{0};
    const auto worker = [&]
    {
        for (std::size_t i = next++; i < levels.size(); i = next++)
        {
            const Simulator lookahead(levels[i].Level.LogicData, content->Blocks().Registry(),
                                      EBotKind::Lookahead);
            for (int run = 0; run < LOOKAHEAD_RUNS && firstWin[i].first < 0; ++run)
            {
                const auto result =
                    lookahead.PlayOne(Simulator::GameSeed(SEED, run), Simulator::BotSeed(SEED, run));
                if (result.Won)
                {
                    firstWin[i] = {run, result.Stars};
                }
            }
        }
    };
    constexpr int THREADS = 4;
    std::vector<std::thread> threads;
    threads.reserve(THREADS);
    for (int t = 0; t < THREADS; ++t)
    {
        threads.emplace_back(worker);
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        const LevelEntry& entry = levels[i];
        EXPECT_FALSE(entry.Level.DescriptionLocKey.empty()) << entry.Level.LevelId;
        EXPECT_GE(firstWin[i].first, 0) << entry.Level.LevelId << ": no lookahead win";
        EXPECT_GT(firstWin[i].second, 0) << entry.Level.LevelId << ": a lookahead win without a star";
        const auto greedy =
            Simulator(entry.Level.LogicData, content->Blocks().Registry(), EBotKind::Greedy).Run(16, SEED, 4);
        EXPECT_EQ(greedy.Stuck, 0) << entry.Level.LevelId;
        EXPECT_EQ(greedy.Stars[1] + greedy.Stars[2] + greedy.Stars[3], greedy.Wins) << entry.Level.LevelId;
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
