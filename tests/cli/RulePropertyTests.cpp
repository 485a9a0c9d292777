// Random turns of every bundled level, boosters included, checked against rules that hold at
// every moment: a board at rest holds no empty cell that a block could still reach, a covered
// block cannot be set off, and a blocker is only ever transformed into its next stage, one
// stage a pass.
#include "cli/ABot.h"
#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/content/ContentSet.h"
#include "logic/inputs/Player.h"
#include "logic/states/AGameState.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace
{
using namespace Vantrel::Gameplay::Logic;

// What the board may not hold at rest: a block that could fall or slide, or a spawner that
// could drop a block into the cell below it.
std::string Unsettled(const Board& board)
{
    const Layer& main = board.GetLayer(ELayerID::Main);
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            const Position at(x, y, ELayerID::Main);
            const Position below = at.Translate(EDirection::Down, 1);
            if (const Block* block = main.GetBlock(at))
            {
                const bool slides = board.IsInside(below.X, below.Y) && board.IsPlayable(below) &&
                                    (board.CanMove(block, at.Translate(EDirection::DownLeft, 1)) ||
                                     board.CanMove(block, at.Translate(EDirection::DownRight, 1)));
                if (board.CanMove(block, below) || slides)
                {
                    return block->ToString() + " can still move";
                }
            }
            else if (board.GetCellType(x, y) == ECellType::Spawner && board.IsInside(below.X, below.Y) &&
                     board.IsPlayable(below) && main.GetBlock(below) == nullptr)
            {
                return "the spawner at " + at.ToString() + " can still fill the cell below";
            }
        }
    }
    return "";
}

// Listens to a level's transforms: a block of no colour may only lose a stage, once a pass.
struct TransformWatch
{
    GameInstance& Game;
    std::string Fault;
    int Pass = 0;
    std::map<const Block*, int> StagePass;

    void OnState(AGameState* state, AGameState*) { Pass += state->ID == EGameStateID::ResolveChains ? 1 : 0; }
    void OnTransform(const BlockTransformedEvent& evt)
    {
        if (!Fault.empty() || EBlockGroupExt::IsColor(evt.OldDefinition->BlockGroup))
        {
            return;
        }
        if (evt.Transformed->Definition() != evt.OldDefinition->OnDestroy)
        {
            Fault = "a " + evt.OldDefinition->ToString() + " was turned into " +
                    evt.Transformed->Definition()->ToString();
        }
        else if (const auto it = StagePass.find(evt.Transformed); it != StagePass.end() && it->second == Pass)
        {
            Fault = evt.Transformed->ToString() + " lost two stages in one pass";
        }
        StagePass[evt.Transformed] = Pass;
    }
};

// A random gesture: mostly a listed move; now and then a booster aimed at a random cell (it
// may be refused), or a double tap anywhere.
void PlayRandomGesture(GameInstance& game, std::mt19937_64& random)
{
    const auto roll = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    const auto anyCell = [&] { return Position(roll(10), roll(10), ELayerID::Main); };
    const auto& moves = game.Board->PossibleInteractions;
    const int kind = roll(10);
    if (kind < 7 && !moves.empty())
    {
        Vantrel::Cli::ABot::Play(game, moves[static_cast<std::size_t>(roll(static_cast<int>(moves.size())))]);
        return;
    }
    if (kind == 7)
    {
        game.Player->Input->DoubleTap(anyCell());
        return;
    }
    constexpr EBoosterType BOOSTERS[] = {EBoosterType::Hammer, EBoosterType::BlockSwap,
                                         EBoosterType::SpikeBomb, EBoosterType::BlockColor};
    game.Player->SetBooster(BOOSTERS[roll(4)]);
    for (int tap = 0; tap < 2 && game.Player->HasInput(); ++tap)
    {
        game.Player->Input->Tap(anyCell());
    }
    if (game.Player->HasInput())
    {
        game.Player->SetDefaultInput();
    }
}

TEST(RulePropertyTest, RandomTurnsOfEveryLevelKeepTheBoardRules)
{
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(std::string(BB_SOURCE_DIR) + "/content", errors);
    ASSERT_NE(content, nullptr);
    constexpr int GAMES = 20;
    constexpr int MAX_GESTURES = 80;
    for (const LevelEntry& entry : content->Levels())
    {
        for (int seed = 1; seed <= GAMES; ++seed)
        {
            const std::string where = entry.Level.LevelId + " seed " + std::to_string(seed);
            GameInstance game(entry.Level.LogicData, content->Blocks().Registry(),
                              static_cast<std::uint64_t>(seed));
            TransformWatch watch{game, "", 0, {}};
            game.Events->OnStateChanged.AddListener(&watch, &TransformWatch::OnState);
            game.Events->OnTransformBlock.AddListener(&watch, &TransformWatch::OnTransform);
            std::mt19937_64 random(static_cast<std::uint64_t>(seed));
            game.Start();
            for (int gesture = 0; gesture < MAX_GESTURES && game.Player->HasInput(); ++gesture)
            {
                Board& board = *game.Board;
                ASSERT_EQ(Unsettled(board), "") << where << ", gesture " << gesture;
                // Every covered block refuses a double tap, and changes nothing.
                for (int x = 0; x < board.Width; ++x)
                {
                    for (int y = 0; y < board.Height; ++y)
                    {
                        if (board.IsCovered(x, y) && board.GetLayer(ELayerID::Main).GetBlock(x, y) != nullptr)
                        {
                            ASSERT_FALSE(game.Player->Input->DoubleTap({x, y, ELayerID::Main}))
                                << where << " " << x << "," << y;
                        }
                    }
                }
                PlayRandomGesture(game, random);
                game.Update();
                ASSERT_EQ(watch.Fault, "") << where << ", gesture " << gesture;
            }
            EXPECT_EQ(Unsettled(*game.Board), "") << where << " at the end";
        }
    }
}

} // namespace
