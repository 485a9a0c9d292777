#include "CliFixture.h"
#include "cli/GoalProgress.h"
#include "cli/LookaheadBot.h"
#include "cli/Simulator.h"
#include "logic/Board.h"
#include "logic/GameStatus.h"
#include "logic/content/ContentSet.h"

#include <nlohmann/json.hpp>

namespace
{
using namespace Vantrel::Gameplay::Logic;
using Vantrel::Cli::BotOptions;
using Vantrel::Cli::EBotKind;
using Vantrel::Cli::GoalProgress;
using Vantrel::Cli::LookaheadBot;

// Red scores five times as much as the other colours; no special kinds, so a line of four is
// four removals.
constexpr const char* BLOCKS = R"({"Blocks": [
  {"Name": "red", "BlockGroup": "Red", "BlockType": "Animal", "ScoreValue": 50},
  {"Name": "blue", "BlockGroup": "Blue", "BlockType": "Animal", "ScoreValue": 10},
  {"Name": "green", "BlockGroup": "Green", "BlockType": "Animal", "ScoreValue": 10},
  {"Name": "yellow", "BlockGroup": "Yellow", "BlockType": "Animal", "ScoreValue": 10},
  {"Name": "purple", "BlockGroup": "Purple", "BlockType": "Animal", "ScoreValue": 10},
  {"Name": "rock", "BlockGroup": "Special", "BlockType": "StaticBlocker", "CanMove": false},
  {"Name": "acorn", "BlockGroup": "Droppable", "BlockType": "Droppable", "ScoreValue": 100},
  {"Name": "choc_2", "BlockGroup": "Special", "BlockType": "Chocolate", "LayerID": "Over", "CanMove": false,
   "OnDestroy": "choc_1"},
  {"Name": "choc_1", "BlockGroup": "Special", "BlockType": "Chocolate", "LayerID": "Over", "CanMove": false},
  {"Name": "candy", "BlockGroup": "Special", "BlockType": "ColorCandy"},
  {"Name": "spike", "BlockGroup": "Special", "BlockType": "SpikeBomb"}],
 "Registry": {"SpikeBomb": "spike", "ColorCandy": "candy"}})";

// A layer grid as JSON: the given rows from row 1 down, every other cell without a preset.
std::string Grid(const std::vector<std::string>& rows)
{
    nlohmann::json grid = nlohmann::json::array();
    for (std::size_t y = 0; y < 10; ++y)
    {
        grid.push_back(y >= 1 && y - 1 < rows.size() ? rows[y - 1] + std::string(10 - rows[y - 1].size(), '.')
                                                     : std::string(10, '.'));
    }
    return grid.dump();
}

// A 5 x 3 board (rows 1 to 3) filled by presets; its only spawner is stopped by the rock under
// it, so nothing falls in and every move plays out the same way. Row 4 is a row of holes, or
// may hold a drop point.
std::string Level(const std::string& goals, const std::vector<std::string>& main,
                  const std::vector<std::string>& over = {}, const std::string& row4 = "XXXXXXXXXX")
{
    return R"({"LevelId": "bot_level", "LogicData": {"Moves": 10,
      "StarsConditions": {"FirstStarScore": 10, "SecondStarScore": 20, "ThirdStarScore": 30},
      "BlockSheet": [{"Block": "green", "Weight": 1}, {"Block": "yellow", "Weight": 1},
                     {"Block": "purple", "Weight": 1}],
      "VictoryConditions": [)" +
           goals + R"(],
      "Board": {"Cells": ["SXXXXXXXXX", ".....XXXXX", ".....XXXXX", ".....XXXXX", ")" +
           row4 + R"(", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX"],
        "Legend": {"#": "rock", "b": "blue", "y": "yellow", "p": "purple", "g": "green", "r": "red",
                   "a": "acorn", "2": "choc_2", "1": "choc_1"},
        "Main": )" +
           Grid(main) + R"(, "Over": )" + Grid(over) + "}}}";
}

// Three moves: blue 3 in row 1 (swap 2 1 down), red 4 in row 3 (swap 3 2 down) and red 3 in
// row 3 (swap 3 3 right).
const std::vector<std::string> BOARD = {"#bybp", "gpbry", "yrrgr"};

class LookaheadBotTest : public CliFixture
{
protected:
    // Loads the level into a content folder of the blocks above and starts it.
    void Start(const std::string& level)
    {
        Write("blocks.json", BLOCKS);
        Write("levels/bot_level.json", level);
        std::vector<ContentError> errors;
        _content = ContentSet::Load(_scratch, errors);
        ASSERT_NE(_content, nullptr);
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        const LevelEntry* entry = _content->FindLevel("bot_level");
        ASSERT_NE(entry, nullptr);
        _game = std::make_unique<GameInstance>(entry->Level.LogicData, _content->Blocks().Registry(), 1);
        _game->Start();
    }

    // The swap that the bot's choice stands for, as "x y direction" of its source.
    std::string Chosen(int depth)
    {
        LookaheadBot bot(5, depth, 2);
        const auto& swap =
            std::get<SwapInteraction>(_game->Board->PossibleInteractions[bot.Choose(*_game, 0)]);
        const Position a = swap.Source->Position();
        const Position b = swap.Target->Position();
        const Position top = a.Y < b.Y || a.X < b.X ? a : b;
        const Position other = top.X == a.X && top.Y == a.Y ? b : a;
        return std::to_string(top.X) + " " + std::to_string(top.Y) + (other.X > top.X ? " right" : " down");
    }

    std::unique_ptr<ContentSet> _content;
    std::unique_ptr<GameInstance> _game;
};

TEST_F(LookaheadBotTest, GoalProgressCountsStagesAndTheDroppablesDescent)
{
    ASSERT_NO_FATAL_FAILURE(Start(Level(R"({"Type": "Remove", "Value": 6, "Definitions": ["blue"]},
                   {"Type": "Remove", "All": true, "Definitions": ["choc_2", "choc_1"]},
                   {"Type": "Remove", "Value": 2, "Definitions": ["acorn"]})",
                                        {"#bybp", "gpbra", "yrrgr"}, {".2", "...1"}, "XXXXDXXXXX")));
    std::vector<int> work;
    GoalProgress::Measure(*_game, work);
    // Six blues; chocolate of two stages and one of one; two acorns of ten rows, one on row 2 (3
    // rows come down).
    EXPECT_EQ(work, (std::vector<int>{6, 2 + 1, 2 * 10 - 3}));
}

TEST(GoalProgressTest, DoneIsTheShareOfTheWorkLeft)
{
    struct Case
    {
        std::vector<int> Before;
        std::vector<int> After;
        int Done;
    };
    for (const Case& c : std::vector<Case>{{{6}, {3}, 500},
                                           {{6, 3}, {3, 0}, 1500},
                                           {{10}, {12}, -200},
                                           {{0}, {5}, -1000},
                                           {{0}, {0}, 0},
                                           {{3}, {0}, 1000}})
    {
        EXPECT_EQ(GoalProgress::Done(c.Before, c.After), c.Done) << c.Before[0] << " -> " << c.After[0];
    }
}

TEST_F(LookaheadBotTest, GoalProgressComesBeforeScore)
{
    ASSERT_NO_FATAL_FAILURE(
        Start(Level(R"({"Type": "Remove", "Value": 6, "Definitions": ["blue"]})", BOARD)));
    // The red four scores most, but only the blues count for the goal.
    EXPECT_EQ(Chosen(0), "2 1 down");
}

TEST_F(LookaheadBotTest, WithoutGoalProgressTheBestScoreWins)
{
    // No move removes green: the red line of four (4 x 50) beats the red three and the blues.
    ASSERT_NO_FATAL_FAILURE(
        Start(Level(R"({"Type": "Remove", "Value": 6, "Definitions": ["green"]})", BOARD)));
    EXPECT_EQ(Chosen(0), "3 2 down");
}

TEST_F(LookaheadBotTest, ExploringLeavesTheLevelAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(
        Start(Level(R"({"Type": "Remove", "Value": 6, "Definitions": ["blue"]})", BOARD)));
    LookaheadBot bot(1, 2, 1);
    const int score = _game->Status->Score();
    const std::size_t moves = _game->Board->PossibleInteractions.size();
    const LookaheadBot::Outcome outcome = bot.Explore(*_game, 0, 77);
    EXPECT_GT(outcome.Score, 0);
    EXPECT_EQ(outcome, bot.Explore(*_game, 0, 77));
    EXPECT_EQ(_game->Status->Score(), score);
    EXPECT_EQ(_game->Board->PossibleInteractions.size(), moves);
    EXPECT_EQ(_game->Status->Moves(), 10);
}

class LookaheadSimulationTest : public CliFixture
{
protected:
    static nlohmann::json Simulate(const std::string& level, const std::string& bot, int threads)
    {
        const Result result =
            Run({"simulate", "--content", std::string(BB_SOURCE_DIR) + "/tests/cli/pinned_content", level,
                 "--runs", "6", "--seed", "21", "--bot", bot, "--depth", "1", "--rollouts", "2", "--threads",
                 std::to_string(threads), "--json"});
        EXPECT_EQ(result.Code, 0) << result.Err;
        nlohmann::json json = nlohmann::json::parse(result.Out);
        json.erase("seconds");
        json.erase("cpuSeconds");
        json.erase("threads");
        return json;
    }
};

TEST_F(LookaheadSimulationTest, ResultsDoNotDependOnTheThreadCount)
{
    const nlohmann::json one = Simulate("level_04", "lookahead", 1);
    EXPECT_EQ(one["depth"], 1);
    EXPECT_EQ(one["rollouts"], 2);
    EXPECT_EQ(one, Simulate("level_04", "lookahead", 3));
    EXPECT_EQ(one, Simulate("level_04", "lookahead", 6));
}

// Looking ahead on copies of the running level must play clearly better than the greedy rule.
TEST(LookaheadStrengthTest, BeatsTheGreedyBot)
{
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(std::string(BB_SOURCE_DIR) + "/tests/cli/pinned_content", errors);
    ASSERT_NE(content, nullptr);
    const auto& level = content->FindLevel("level_05")->Level.LogicData;
    BotOptions lookahead(EBotKind::Lookahead);
    lookahead.Depth = 1;
    lookahead.Rollouts = 2;
    const auto skilled =
        Vantrel::Cli::Simulator(level, content->Blocks().Registry(), lookahead).Run(12, 3, 4);
    const auto greedy =
        Vantrel::Cli::Simulator(level, content->Blocks().Registry(), EBotKind::Greedy).Run(12, 3, 4);
    EXPECT_GT(skilled.Wins, greedy.Wins + 2) << skilled.Wins << " vs " << greedy.Wins;
    EXPECT_EQ(skilled.Stuck, 0);
}

} // namespace
