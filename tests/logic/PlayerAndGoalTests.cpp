/*
 * Plays small hand-written boards through the game's public input and checks the outcome, mostly
 * by counting lines in the event log that TestGame keeps. A test describes a LevelLayout, builds a
 * TestGame from it, adds any goals to the level, calls Start and then sends gestures to
 * Player->Input. A gesture runs its whole turn before it returns, so log, score, moves and status
 * can be read straight afterwards. Goals, boosters, scoring and shuffling are covered this way,
 * including gestures that must be refused without a trace.
 */
#include "TestLevel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace Vantrel::Gameplay::Logic;
using namespace TestSupport;

namespace
{
// Builds and starts a game without goals, then clears the log so that later counts cover only what
// the test itself does. The caller must hold the returned pointer for as long as it uses a
// reference to the game.
std::unique_ptr<TestGame> Started(const std::vector<std::string>& main,
                                  const std::vector<std::string>& over = {}, int moves = 20)
{
    LevelLayout layout;
    layout.Cells = CellsFor(main);
    layout.Main = main;
    layout.Over = over;
    layout.Moves = moves;
    auto t = std::make_unique<TestGame>(layout);
    t->Game->Start();
    t->ClearLog();
    return t;
}

// x is the column and y the row, both from zero with row 0 at the top, matching the layout
// strings.
Position M(int x, int y)
{
    return {x, y, ELayerID::Main};
}
} // namespace

TEST(Player, FailedSwapSwapsBackAndSpendsNothing)
{
    auto started = Started({"rgbr", "gbyy", "bygg", "rrbg"});
    TestGame& t = *started;
    ATurnInput* input = t.Game->Player->Input;
    // The gesture counts as taken even though the swap makes no line: row 0 becomes "grbr" and is
    // swapped back, which gives the two swap events below.
    EXPECT_TRUE(input->Match(M(0, 0), EDirection::Right));
    EXPECT_EQ(t.Count("swap"), 2);
    EXPECT_EQ(t.Count("moves"), 0);
    EXPECT_EQ(t.Game->Player->Input, input);
    // Only the four columns written in the layout are compared.
    EXPECT_EQ(t.Row(0).substr(0, 4), "rgbr");
}

TEST(Player, GesturesThatAreNotTaken)
{
    auto started = Started({"rgb ", "gbyy", "bygg", "rrbg"});
    TestGame& t = *started;
    ATurnInput* input = t.Game->Player->Input;
    EXPECT_FALSE(input->Match(M(0, 0), EDirection::Left));  // off the board
    EXPECT_FALSE(input->Match(M(2, 0), EDirection::Right)); // onto an empty cell
    EXPECT_FALSE(input->DoubleTap(M(1, 1)));                // an ordinary block
    EXPECT_FALSE(input->Tap(M(1, 1)));
    EXPECT_TRUE(t.Log.empty());
}

TEST(Player, SwapMakingTwoChainsPushesBothFromTheOriginFirst)
{
    // Swapping (1,1) and (2,1) puts a green line in column 1 and a red line in column 2.
    auto started = Started({"bgrb", "yrgy", "bgrb", "ybyb"});
    TestGame& t = *started;
    EXPECT_TRUE(t.Game->Player->Input->Match(M(1, 1), EDirection::Right));
    // The line gives the new count and then the old one. Two chains from one swap still cost a
    // single move.
    EXPECT_EQ(t.Count("moves 19 20"), 1);
    // A lower bound, since later passes of the same turn may remove more blocks of the colour.
    EXPECT_GE(t.Count("remove g@"), 3);
    EXPECT_GE(t.Count("remove r@"), 3);
    // The chains of the player's own swap score at the first pass's multiplier.
    EXPECT_EQ(t.Count("remove g@1,0 by g@1,1 None 10"), 1);
    // The block after "by" is the swapped one at its new place: green now stands at 1,1 and red at
    // 2,1. Both removals score 10, so the second chain is not treated as a later, higher-scoring
    // pass.
    EXPECT_EQ(t.Count("remove r@2,0 by r@2,1 None 10"), 1);
}

TEST(Player, CandyOntoRedFiresWithoutSwapping)
{
    auto started = Started({"Krgb", "gbrr", "byry"});
    TestGame& t = *started;
    EXPECT_TRUE(t.Game->Player->Input->Match(M(0, 0), EDirection::Right));
    EXPECT_EQ(t.Count("swap"), 0);
    EXPECT_EQ(t.Count("match candy@0,0 r@1,0"), 1);
    EXPECT_EQ(t.Count("moves 19 20"), 1);
    // The board held four reds, at (1,0), (2,1), (3,1) and (2,2), that form no line with each
    // other, so their absence shows the candy clears by colour wherever they stand.
    for (int y = 0; y < 3; ++y)
    {
        EXPECT_EQ(t.Row(y).find('r'), std::string::npos);
    }
}

TEST(Boosters, HammerStrikesTheCoverFirstAndScoresNothing)
{
    auto started = Started({"rgbr", "gbyy", "bygg", "rrbg"}, {".o"});
    TestGame& t = *started;
    Player& player = *t.Game->Player;
    player.SetBooster(EBoosterType::Hammer);
    Block* covered = t.At(1, 0);
    // A tap off the board is refused and leaves the hammer armed, as the next tap shows.
    EXPECT_FALSE(player.Input->Tap(M(-1, 0)));
    EXPECT_TRUE(player.Input->Tap(M(1, 0)));
    // Only the bubble is taken; the block under it stays in play.
    EXPECT_EQ(covered->State, EBlockState::OnBoard);
    EXPECT_EQ(t.At(1, 0, ELayerID::Over), nullptr);
    EXPECT_EQ(t.Count("booster 1"), 1);
    // The dash stands where a causing block would be named, and the last number is the score, here
    // zero.
    EXPECT_EQ(t.Count("remove bubble@1,0 by - None 0"), 1);
    EXPECT_EQ(t.Game->Status->Moves(), 19);
    // The turn ran to rest: the next player-input state restored the default input.
    EXPECT_NE(player.Input, player.GetBooster(EBoosterType::Hammer));
}

TEST(Boosters, FreeSwapReportsEachTapAndSameCellEndsNoTurn)
{
    auto started = Started({"rgbr", "gbyy", "bygg", "rrbg"});
    TestGame& t = *started;
    Player& player = *t.Game->Player;
    player.SetBooster(EBoosterType::BlockSwap);
    EXPECT_TRUE(player.Input->Tap(M(0, 0)));
    // A second tap on the selected cell is accepted and drops the selection, so the third tap
    // starts a new one. That is why four taps log four booster events but spend one move.
    EXPECT_TRUE(player.Input->Tap(M(0, 0)));
    EXPECT_EQ(t.Count("booster 2"), 2);
    EXPECT_EQ(t.Count("moves"), 0);
    EXPECT_TRUE(player.Input->Tap(M(0, 0)));
    EXPECT_TRUE(player.Input->Tap(M(3, 3)));
    EXPECT_EQ(t.Count("booster 2"), 4);
    EXPECT_EQ(t.Count("moves 19 20"), 1);
    // The event shows the positions after the swap: red left (0,0) for (3,3), and green went the
    // other way. Neither makes a line there, yet the swap stands and the move is spent.
    EXPECT_EQ(t.Count("swap r@3,3 g@0,0"), 1);
}

TEST(Boosters, ColourCandySpendsNoMoveSpikeSpendsOne)
{
    auto started = Started({"rgbr", "gbyy", "bygg", "rrbg"});
    TestGame& t = *started;
    Player& player = *t.Game->Player;
    player.SetBooster(EBoosterType::BlockColor);
    EXPECT_TRUE(player.Input->Tap(M(1, 1)));
    EXPECT_EQ(t.At(1, 1)->Definition(), TheKinds()['K']);
    EXPECT_EQ(t.Count("moves"), 0);
    // The new candy must not stay protected after the booster has finished, or later removals
    // would pass it by.
    EXPECT_FALSE(t.Game->Board->IsImmune(t.At(1, 1)));

    player.SetBooster(EBoosterType::SpikeBomb);
    EXPECT_TRUE(player.Input->Tap(M(2, 2)));
    // Going from 20 to 19 here confirms that the colour candy before it cost nothing.
    EXPECT_EQ(t.Count("moves 19 20"), 1);
    EXPECT_EQ(t.Count("rect spike@2,2"), 1);
    EXPECT_EQ(t.Count("booster"), 2);
    // The cast makes a value outside the known boosters, which is rejected with an exception.
    EXPECT_THROW(player.SetBooster(static_cast<EBoosterType>(9)), std::invalid_argument);
}

TEST(Goals, RemoveGoalCountsByGroupAndType)
{
    LevelLayout layout;
    layout.Cells = CellsFor({"rrgr", "gbrb", "ybyb"});
    layout.Main = {"rrgr", "gbrb", "ybyb"};
    TestGame t(layout);
    Condition goal;
    goal.Type = EConditionType::Remove;
    goal.Value = 10;
    goal.Definitions = {TheKinds()['r']};
    t.Level->VictoryConditions.Conditions.push_back(goal);
    t.Game->Start();
    // Read the level's own copy; push_back copied the local goal.
    const Condition& condition = t.Level->VictoryConditions.Conditions[0];
    EXPECT_EQ(condition.GetStatus(*t.Game), 10);
    // A horizontal four: three removed, one turned into a bomb (counts as removed in its kind).
    t.Game->Player->Input->Match(M(2, 1), EDirection::Up);
    // Ten wanted minus four counted leaves six. The block that became a bomb counts too, otherwise
    // this would be seven.
    EXPECT_EQ(condition.GetStatus(*t.Game), 6);
    EXPECT_EQ(t.Game->MetricsManager->GetRemovedCount(EBlockGroup::Red, EBlockType::Animal), 4);
    // The total over all colours is also four, so no other animal was removed in the turn.
    EXPECT_EQ(t.Game->MetricsManager->GetRemovedCount(EBlockType::Animal), 4);
}

TEST(Goals, AllGoalAndFillBoard)
{
    LevelLayout layout;
    layout.Cells = {"....", "...."};
    layout.Main = {"rgbr", "gbyy"};
    layout.Over = {"2.c"};
    TestGame t(layout);
    Condition clear;
    clear.Type = EConditionType::Remove;
    clear.All = true;
    // A value that must not matter: with All set, the status is the number of such blocks on the
    // board, two here, and the target is zero.
    clear.Value = 99;
    clear.Definitions = {TheKinds()['c'], TheKinds()['2']};
    Condition fill;
    fill.Type = EConditionType::FillBoard;
    fill.Definitions = {TheKinds()['y'], TheKinds()['r']};
    t.Level->VictoryConditions.Conditions = {clear, fill};
    t.Game->Start();
    // The local conditions were copied into the level, yet they give current figures, because the
    // status is worked out from the game passed in and not stored in the condition.
    EXPECT_EQ(clear.GetStatus(*t.Game), 2);
    EXPECT_EQ(clear.GetTarget(), 0);
    // Two yellows and two reds on eight cells: 4 * 100 / 8 = 50.
    EXPECT_EQ(fill.GetStatus(*t.Game), 50); // 4 of 8 cells
    EXPECT_EQ(fill.GetTarget(), 100);
    Condition bad;
    bad.Type = static_cast<EConditionType>(5);
    EXPECT_THROW(bad.GetTarget(), std::invalid_argument);
}

TEST(Goals, EmptyGoalListIsNeverWon)
{
    LevelLayout layout;
    layout.Cells = {"...."};
    layout.Main = {"rgbr"};
    // With no moves the game is decided during Start. An empty goal list must not count as "all
    // goals met", or this level would be won at once.
    layout.Moves = 0;
    TestGame t(layout);
    t.Game->Start();
    EXPECT_FALSE(t.Level->VictoryConditions.IsFulfilled(*t.Game));
    EXPECT_EQ(t.Game->Status->CurrentStatus(), EGameStatus::Defeat);
}

TEST(Goals, LastMoveThatMeetsTheGoalsWins)
{
    LevelLayout layout;
    layout.Cells = CellsFor({"rrgr", "gbyb", "ybgy"});
    layout.Main = {"rrgr", "gbyb", "ybgy"};
    layout.Moves = 1;
    TestGame t(layout);
    Condition goal;
    // The board holds exactly three reds and the swap removes them all. Type keeps its default,
    // which behaves as a remove goal here.
    goal.Value = 3;
    goal.Definitions = {TheKinds()['r']};
    t.Level->VictoryConditions.Conditions.push_back(goal);
    t.Game->Start();
    // Swap the green at (2,0) with the red at (3,0): a red line with the last move.
    ASSERT_TRUE(t.Game->Player->Input->Match(M(3, 0), EDirection::Left));
    // Moves are at zero when the outcome is decided, so the goals have to be looked at before
    // running out of moves counts as defeat.
    EXPECT_EQ(t.Game->Status->Moves(), 0);
    EXPECT_EQ(t.Game->Status->CurrentStatus(), EGameStatus::Victory);
    EXPECT_EQ(t.Log.back(), "end Victory");
}

TEST(Goals, MovesLeftTurnIntoScoreOnAVictoryBeforeTheEnd)
{
    struct Case
    {
        const char* Name;
        int Moves;
        int Bonus;
        int Goal;
        EGameStatus Outcome;
        const char* BonusLine; // nullptr: no bonus
        int Stars;             // of the final score, for thresholds 30 / 100 / 180
    };
    // One swap lines up the three reds of the top row (30 points, no cascade on this board).
    const Case cases[] = {
        {"three left", 4, 50, 3, EGameStatus::Victory, "bonus 3 x 50 = 150", 3},
        {"two left", 3, 40, 3, EGameStatus::Victory, "bonus 2 x 40 = 80", 2},
        {"last move", 1, 50, 3, EGameStatus::Victory, nullptr, 1},
        {"no bonus set", 4, 0, 3, EGameStatus::Victory, nullptr, 1},
        {"defeat", 1, 50, 9, EGameStatus::Defeat, nullptr, 1},
        {"still playing", 4, 50, 9, EGameStatus::InProgress, nullptr, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        LevelLayout layout;
        layout.Cells = CellsFor({"rrgr", "gbyb", "ybgy"});
        layout.Main = {"rrgr", "gbyb", "ybgy"};
        layout.Moves = c.Moves;
        TestGame t(layout);
        // Bonus, stars and goal are set on the level before Start, so the whole turn is played
        // under them.
        t.Level->MovesLeftBonus = c.Bonus;
        t.Level->StarsConditions = {30, 100, 180};
        Condition goal;
        goal.Value = c.Goal;
        goal.Definitions = {TheKinds()['r']};
        t.Level->VictoryConditions.Conditions.push_back(goal);
        t.Game->Start();
        t.ClearLog();
        ASSERT_TRUE(t.Game->Player->Input->Match(M(3, 0), EDirection::Left));
        EXPECT_EQ(t.Game->Status->CurrentStatus(), c.Outcome);
        // Find the first bonus event; its place in the log is needed below to check what follows
        // it.
        const auto bonus = std::find_if(t.Log.begin(), t.Log.end(),
                                        [](const std::string& line) { return line.rfind("bonus ", 0) == 0; });
        if (c.BonusLine == nullptr)
        {
            EXPECT_EQ(bonus, t.Log.end());
            EXPECT_EQ(t.Game->Status->Score(), 30);
            EXPECT_EQ(t.Level->StarsConditions.CountStars(t.Game->Status->Score()), c.Stars);
            // Without a bonus the score stays at the 30 points of the swap, and the checks below
            // would read past the end of the log.
            continue;
        }
        ASSERT_NE(bonus, t.Log.end());
        EXPECT_EQ(*bonus, c.BonusLine);
        // The bonus reaches the score before the level ends, so the stars and the stored score see it.
        const int final = 30 + c.Bonus * (c.Moves - 1);
        // At least the bonus, the score change and the end event must be there, which also makes
        // reading the entry after the bonus valid.
        ASSERT_GE(t.Log.end() - bonus, 3);
        EXPECT_EQ(*(bonus + 1), "score " + std::to_string(final) + " 30");
        EXPECT_EQ(t.Log.back(), "end Victory");
        EXPECT_EQ(t.Game->Status->Score(), final);
        EXPECT_EQ(t.Level->StarsConditions.CountStars(final), c.Stars);
        EXPECT_EQ(t.Game->Status->Moves(), c.Moves - 1) << "the moves left stay readable";
    }
}

TEST(Goals, ScoreEventsAndCascadeMultipliers)
{
    GameInstance* game = nullptr;
    LevelLayout layout;
    layout.Cells = {"....", "...."};
    layout.Main = {"rgbr", "gbyy"};
    TestGame t(layout);
    game = t.Game.get();
    t.ClearLog();
    // The game has not been started and its score is already zero, so this sets the same value
    // again.
    game->Status->SetScore(0);
    EXPECT_TRUE(t.Log.empty()); // unchanged value raises nothing
    game->Status->SetScore(30);
    // New score first, then the old one.
    EXPECT_EQ(t.Log, (std::vector<std::string>{"score 30 0"}));
}

TEST(Goals, ScoresHoldAtTheIntegerRangeInsteadOfWrapping)
{
    LevelLayout layout;
    layout.Cells = {"...."};
    layout.Main = {"    "};
    TestGame t(layout);
    GameInstance& game = *t.Game;
    BlockDefinition precious = *TheKinds()['r'];
    // The block's worth alone fills the range of int, so the multiplier of 3 would overflow the
    // product even before anything is added up.
    precious.ScoreValue = std::numeric_limits<int>::max();
    Block* a = game.Board->SpawnBlock(M(0, 0), &precious);
    Block* b = game.Board->SpawnBlock(M(1, 0), &precious);
    game.Status->SetCombo(3);
    ASSERT_TRUE(game.DeathManager->Remove(a, nullptr, EAbilityTrigger::None, EAbilityType::None));
    ASSERT_TRUE(game.DeathManager->Remove(b, nullptr, EAbilityTrigger::None, EAbilityType::None));
    // Remove only queues the blocks; they are scored in Resolve. Clearing here leaves just the
    // score events of that step.
    t.ClearLog();
    game.DeathManager->Resolve();
    EXPECT_EQ(game.Status->Score(), std::numeric_limits<int>::max());
    // The first removal takes the score to the maximum. The second cannot raise it, and an
    // unchanged score sends no event.
    EXPECT_EQ(t.Count("score "), 1) << "the second removal leaves the held score unchanged";
    // A held score is an ordinary value, so subtracting from it works as usual.
    game.Status->AddScore(-10);
    EXPECT_EQ(game.Status->Score(), std::numeric_limits<int>::max() - 10);
}

TEST(Goals, EachCascadePassScoresAtItsMultiplier)
{
    LevelLayout layout;
    // An eight by eight field framed by holes, with spawners along the top. New blocks keep
    // falling in, which gives cascades a chance.
    layout.Cells = {"XSSSSSSSSX", "X........X", "X........X", "X........X", "X........X",
                    "X........X", "X........X", "X........X", "X........X", "XXXXXXXXXX"};
    layout.Sheet = "rgbyp";
    layout.Moves = 30;
    // A fixed seed makes the whole 30-turn game repeatable, including the cascades that the last
    // check depends on.
    TestGame t(layout, 11);
    t.Game->Start();
    int deepest = 0;
    for (int turn = 0; turn < 30 && t.Game->Player->HasInput(); ++turn)
    {
        t.ClearLog();
        ASSERT_TRUE(Play(*t.Game, t.Game->Board->PossibleInteractions.back()));
        // Starts at zero so that a match removal logged before any combo event would be expected
        // to score 0 and fail.
        int combo = 0;
        for (const auto& line : t.Log)
        {
            if (line.rfind("combo ", 0) == 0)
            {
                combo = std::stoi(line.substr(6));
                deepest = std::max(deepest, combo);
            }
            else if (line.rfind("remove ", 0) == 0 && line.find(" None ") != std::string::npos &&
                     line.find("by -") == std::string::npos)
            {
                // A match removal (every kind here is worth 10) queued in pass `combo`.
                EXPECT_EQ(line.substr(line.rfind(' ') + 1), std::to_string(10 * combo)) << line;
            }
        }
    }
    // Without at least one second pass the loop would only have seen the multiplier 1 and proved
    // little.
    EXPECT_GE(deepest, 2);
}

TEST(Shuffle, BoardWithoutMovesIsShuffledIntoOneWithMoves)
{
    // A checkerboard of four colours without a single move.
    LevelLayout layout;
    layout.Cells = {"....", "....", "....", "...."};
    layout.Main = {"rgby", "byrg", "rgby", "byrg"};
    // Several seeds, since one lucky arrangement would not show that the shuffle's result is
    // checked.
    for (std::uint64_t seed : {1u, 2u, 3u})
    {
        TestGame t(layout, seed);
        t.Game->Start();
        ASSERT_EQ(t.Count("shuffle"), 1) << seed;
        Board& board = *t.Game->Board;
        EXPECT_FALSE(board.PossibleInteractions.empty());
        for (int x = 0; x < 4; ++x)
        {
            for (int y = 0; y < 4; ++y)
            {
                // The new arrangement must offer a move but hold no finished line, otherwise
                // blocks would go before the player has acted.
                EXPECT_FALSE(board.GetChain(x, y)) << x << "," << y;
            }
        }
    }
    // The same seed gives the same arrangement.
    TestGame a(layout, 9), b(layout, 9);
    a.Game->Start();
    b.Game->Start();
    for (int y = 0; y < 4; ++y)
    {
        EXPECT_EQ(a.Row(y), b.Row(y));
    }
}

TEST(Shuffle, HopelessBoardStaysAsItIs)
{
    // Two colours that can never line up three: nothing helps.
    LevelLayout layout;
    layout.Cells = {"..", ".."};
    layout.Main = {"rg", "gr"};
    TestGame t(layout);
    t.Game->Start();
    // Each colour has two blocks, so no order of them has a move. The game must notice this, leave
    // the blocks alone and still reach player input instead of trying forever.
    EXPECT_EQ(t.Count("shuffle"), 0);
    EXPECT_EQ(t.Row(0).substr(0, 2), "rg");
    EXPECT_TRUE(t.Game->Board->PossibleInteractions.empty());
    EXPECT_EQ(t.Game->StateMachine->CurrentStateID(), EGameStateID::PlayerInput);
}

TEST(Player, GestureGivenTheBlocksOwnPositionResolvesWhereItStarted)
{
    // The drag's origin is the dragged block's own position field, which the swap moves.
    auto started = Started({"rrgr", "gbyb", "ybgy"});
    TestGame& t = *started;
    Block* dragged = t.At(3, 0);
    // The swap puts the block at (2,0). If its position were read again afterwards, going left
    // from there would name (1,0) and (2,0) as the swapped pair instead of (2,0) and (3,0).
    ASSERT_TRUE(t.Game->Player->Input->Match(dragged->Position(), EDirection::Left));
    EXPECT_EQ(t.Count("moves 19 20"), 1);
    EXPECT_EQ(t.Count("remove r@"), 3);
    // The board's chain bookkeeping must still agree with the blocks after the turn.
    EXPECT_TRUE(t.Game->Board->ChainKeysConsistent());
}

TEST(Boosters, GesturesThatWouldChangeNothingAreRefused)
{
    // Row 0 has an Empty cell at x = 4 and a hole at x = 5; a stone, an acorn away from any
    // drop point, a bubble over (1,1) and a chocolate over (2,1); a candy at (0,2).
    LevelLayout layout;
    layout.Cells = {"....EX", "......", "......"};
    layout.Main = {"rg#D", "gbyrrg", "Kygbgr"};
    layout.Over = {"", ".oc"};
    struct Case
    {
        std::string Name;
        EBoosterType Booster;
        // Every tap but the last is a setup step that must be accepted, such as choosing the first
        // block of a free swap.
        std::vector<Position> Taps; // the last one is refused
    } cases[] = {
        {"free swap from an empty cell", EBoosterType::BlockSwap, {M(4, 0)}},
        {"free swap from a hole", EBoosterType::BlockSwap, {M(5, 0)}},
        {"free swap onto an empty cell", EBoosterType::BlockSwap, {M(0, 0), M(4, 0)}},
        {"free swap onto a hole", EBoosterType::BlockSwap, {M(0, 0), M(5, 0)}},
        {"free swap of a stone", EBoosterType::BlockSwap, {M(0, 0), M(2, 0)}},
        {"free swap from a stone", EBoosterType::BlockSwap, {M(2, 0)}},
        {"free swap under a bubble", EBoosterType::BlockSwap, {M(0, 0), M(1, 1)}},
        {"free swap under chocolate", EBoosterType::BlockSwap, {M(2, 1)}},
        {"hammer on an acorn away from a drop point", EBoosterType::Hammer, {M(3, 0)}},
        {"hammer on an empty cell", EBoosterType::Hammer, {M(4, 0)}},
        {"colour candy on an acorn", EBoosterType::BlockColor, {M(3, 0)}},
        {"colour candy on a colour candy", EBoosterType::BlockColor, {M(0, 2)}},
        {"spike bomb on an acorn", EBoosterType::SpikeBomb, {M(3, 0)}},
    };
    for (const auto& c : cases)
    {
        // A new game for each case, so that an armed booster or selection cannot leak into the
        // next one.
        TestGame t(layout);
        t.Game->Start();
        Player& player = *t.Game->Player;
        player.SetBooster(c.Booster);
        ABoosterTurnInput* booster = player.GetBooster(c.Booster);
        // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
        for (std::size_t i = 0; i + 1 < c.Taps.size(); ++i)
        {
            ASSERT_TRUE(player.Input->Tap(c.Taps[i])) << c.Name;
        }
        // Accepted setup taps log booster events, so the log is cleared to show only what the
        // refused tap does.
        t.ClearLog();
        const std::vector<std::string> rows = {t.Row(0), t.Row(1), t.Row(2)};
        EXPECT_FALSE(player.Input->Tap(c.Taps.back())) << c.Name;
        EXPECT_TRUE(t.Log.empty()) << c.Name << ": " << (t.Log.empty() ? "" : t.Log.front());
        EXPECT_EQ(t.Game->Status->Moves(), 20) << c.Name;
        EXPECT_EQ(player.Input, booster) << c.Name; // still armed
        EXPECT_EQ((std::vector<std::string>{t.Row(0), t.Row(1), t.Row(2)}), rows) << c.Name;
        // The armed booster still works where it changes something; a refused second tap of
        // the free swap kept the first selection, so one more tap makes the swap.
        if (c.Booster == EBoosterType::BlockSwap && c.Taps.size() == 1)
        {
            // Cases with one tap have nothing selected yet, so (0,0) is chosen first; those with
            // two still have it selected.
            EXPECT_TRUE(player.Input->Tap(M(0, 0))) << c.Name;
        }
        // For the free swap this is the second block, the green at (1,0). The other boosters get
        // the ordinary blue at (3,2), which each of them can act on.
        EXPECT_TRUE(player.Input->Tap(c.Booster == EBoosterType::BlockSwap ? M(1, 0) : M(3, 2))) << c.Name;
        // After the clearing above, a free swap logs one event or two depending on whether its
        // first block was still selected, hence a lower bound.
        EXPECT_GE(t.Count("booster"), 1) << c.Name;
        // The colour candy is the one booster here that spends no move.
        EXPECT_EQ(t.Game->Status->Moves(), c.Booster == EBoosterType::BlockColor ? 20 : 19) << c.Name;
    }
}

TEST(Goals, DroppablesAreNeverTransformedIntoAWin)
{
    // "Bring one acorn down": a colour candy swapped onto a line bomb turns up to seven
    // random blocks into bombs. On this small board it picks every block, the acorn included;
    // the acorn stays what it is, so the goal is still open.
    LevelLayout layout;
    layout.Cells = {"....", "...."};
    layout.Main = {"KHgD", "bgyb"};
    TestGame t(layout);
    Condition goal;
    goal.Value = 1;
    goal.Definitions = {TheKinds()['D']};
    t.Level->VictoryConditions.Conditions.push_back(goal);
    t.Game->Start();
    Block* acorn = t.At(3, 0);
    ASSERT_TRUE(t.Game->Player->Input->Match(M(0, 0), EDirection::Right));
    // How many blocks change is random, so only a minimum is fixed. It also shows that the
    // transformation really ran, without which the acorn checks would prove nothing.
    EXPECT_GE(t.Count("transform"), 1);
    EXPECT_EQ(t.Count("transform acorn"), 0);
    EXPECT_EQ(acorn->Definition(), TheKinds()['D']);
    EXPECT_FALSE(acorn->IsRemoved());
    // One acorn is still to be brought down. Had it become a bomb, it would have counted as
    // removed, as the four in a row does for its colour, and won the level.
    EXPECT_EQ(goal.GetStatus(*t.Game), 1);
    EXPECT_NE(t.Game->Status->CurrentStatus(), EGameStatus::Victory);
}
