#include "TestLevel.h"
#include "logic/states/GravityGameState.h"

#include <gtest/gtest.h>

using namespace Vantrel::Gameplay::Logic;
using namespace TestSupport;

namespace
{
LevelLayout DefaultLayout(int moves = 20)
{
    LevelLayout layout;
    layout.Cells = {"XSSSSSSSSX", "X........X", "X........X", "X........X", "X........X",
                    "X........X", "X........X", "X........X", "X........X", "XXXXXXXXXX"};
    layout.Sheet = "rgbyp";
    layout.Moves = moves;
    return layout;
}
} // namespace

TEST(TurnFlow, HeadlessStartSettlesInPlayerInput)
{
    TestGame t(DefaultLayout());
    t.Game->Start();
    EXPECT_EQ(t.Game->StateMachine->CurrentStateID(), EGameStateID::PlayerInput);
    EXPECT_TRUE(t.Game->Player->HasInput());
    EXPECT_EQ(t.Count("spawn"), 64);
    EXPECT_EQ(t.Log.front(), "state BoardSetup");
    // No ready-made chain after set-up.
    for (int x = 0; x < 10; ++x)
    {
        for (int y = 0; y < 10; ++y)
        {
            EXPECT_FALSE(t.Game->Board->GetChain(x, y)) << x << "," << y;
        }
    }
    EXPECT_FALSE(t.Game->Board->PossibleInteractions.empty());
}

TEST(TurnFlow, PauseDefersStateChanges)
{
    TestGame t(DefaultLayout());
    GameInstance& game = *t.Game;
    game.PauseManager->PushPause();
    game.Start();
    EXPECT_FALSE(game.StateMachine->HasCurrentState());
    game.Update();
    EXPECT_FALSE(game.StateMachine->HasCurrentState());
    game.PauseManager->PopPause();
    game.Update();
    EXPECT_EQ(game.StateMachine->CurrentStateID(), EGameStateID::PlayerInput);

    // Two requests while paused: only the later one is carried out.
    game.PauseManager->PushPause();
    game.StateMachine->TransitionTo(EGameStateID::Gravity);
    game.StateMachine->TransitionTo(EGameStateID::CheckVictory);
    EXPECT_EQ(game.StateMachine->GetNextState()->ID, EGameStateID::CheckVictory);
    game.PauseManager->PopPause();
    t.ClearLog();
    game.Update();
    EXPECT_EQ(t.Log.front(), "state CheckVictory");

    // More pops than pushes: the count goes negative and counts as not paused.
    game.PauseManager->PopPause();
    EXPECT_FALSE(game.PauseManager->IsPaused());
    EXPECT_EQ(game.PauseManager->PauseCount(), -1);
}

TEST(TurnFlow, BreakpointHoldsRequests)
{
    TestGame t(DefaultLayout());
    t.Game->StateMachine->Breakpoint = true;
    t.Game->Start();
    t.Game->Update();
    EXPECT_FALSE(t.Game->StateMachine->HasCurrentState());
    EXPECT_TRUE(t.Game->StateMachine->EDITOR_HasPendingStateTransition());
    t.Game->StateMachine->Breakpoint = false;
    t.Game->Update();
    EXPECT_EQ(t.Game->StateMachine->CurrentStateID(), EGameStateID::PlayerInput);
}

TEST(TurnFlow, StateErrors)
{
    TestGame t(DefaultLayout());
    t.Game->Start();
    GameStateMachine& machine = *t.Game->StateMachine;
    EXPECT_THROW(machine.FindState(static_cast<EGameStateID>(42)), std::invalid_argument);
    EXPECT_THROW(machine.FindState(EGameStateID::PlayerInput).SetState(EGameStateID::PlayerInput),
                 std::logic_error);
    EXPECT_THROW(machine.SetState(machine.FindState(EGameStateID::PlayerInput)), std::logic_error);
    EXPECT_THROW(t.Game->Player->Forfeit(), std::logic_error);
    EXPECT_THROW(machine.TransitionTo(EGameStateID::Results), std::logic_error); // still in progress
}

TEST(TurnFlow, NoMovesMeansDefeatAtTheFirstCheck)
{
    TestGame t(DefaultLayout(0));
    t.Game->Start();
    EXPECT_EQ(t.Game->StateMachine->CurrentStateID(), EGameStateID::Results);
    EXPECT_EQ(t.Log.back(), "end Defeat");
}

TEST(TurnFlow, DefeatStateForfeitsToResults)
{
    TestGame t(DefaultLayout(0));
    t.Game->Start();
    EXPECT_EQ(t.Game->Status->CurrentStatus(), EGameStatus::Defeat);
}

TEST(TurnFlow, DropPointPassCollectsTheDroppable)
{
    LevelLayout layout;
    layout.Cells = {".", "D"};
    layout.Main = {"D"};
    TestGame t(layout);
    t.Game->Start();
    std::vector<std::string> states;
    for (const auto& line : t.Log)
    {
        if (line.rfind("state", 0) == 0 || line.rfind("remove", 0) == 0 || line.rfind("move", 0) == 0)
        {
            states.push_back(line);
        }
    }
    EXPECT_EQ(states, (std::vector<std::string>{"state BoardSetup", "state Gravity",
                                                "move acorn@0,1 from 0,0", "state ResolveDropPoints",
                                                "state ResolveChains", "remove acorn@0,1 by - None 0",
                                                "state Gravity", "state CheckVictory", "state PlayerInput"}));
}

TEST(Gravity, GapOfThreeBringsTheColumnDownInThreeStepsAndRefillsInSix)
{
    LevelLayout layout;
    layout.Cells = {"S", ".", ".", ".", "."};
    layout.Main = {"", "r", "g", "b", "y"};
    layout.Sheet = "p";
    TestGame t(layout);
    t.Game->Start();
    Board& board = *t.Game->Board;
    for (int y = 2; y <= 4; ++y)
    {
        t.Game->DeathManager->Remove(t.At(0, y), nullptr, EAbilityTrigger::None, EAbilityType::None);
    }
    t.Game->DeathManager->Resolve();
    auto& gravity = t.Game->StateMachine->FindState<GravityGameState>(EGameStateID::Gravity);
    Layer& main = board.GetLayer(ELayerID::Main);
    Block* red = t.At(0, 1);
    t.ClearLog();
    int steps = 0;
    int redSettled = 0;
    while (gravity.MoveBlocks(main, EDirection::Down) | (gravity.SpawnNewBlocks(main) > 0))
    {
        ++steps;
        if (redSettled == 0 && red->Position().Y == 4)
        {
            redSettled = steps;
        }
    }
    // The column above the gap comes down one cell per fall step: three steps for three cells.
    EXPECT_EQ(redSettled, 3);
    // A new block leaves the spawner cell one step after it appears, and the spawner refills
    // only when the cell below it is free: one refill every other step, six steps for three.
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(t.Count("spawn"), 3);
    EXPECT_EQ(t.Row(4), "r.........");
    EXPECT_EQ(t.Row(1), "p.........");
    EXPECT_EQ(t.At(0, 0), nullptr);
}

TEST(Gravity, BlocksSlideUnderTheEdgeOfAHole)
{
    struct Case
    {
        std::vector<std::string> Cells, Main;
        std::string Row0, Row1;
    } cases[] = {
        // Hole on the left: the red cannot fall and slides down-left under it.
        {{"X..", "E..", "..."}, {".rg", ".by", "ygb"}, "..g", "rby"},
        // Hole on the right: down-right.
        {{"..X", "..E", "..."}, {"gr.", "yb.", "bgy"}, "g..", "ybr"},
    };
    for (const auto& c : cases)
    {
        LevelLayout layout;
        layout.Cells = c.Cells;
        layout.Main = c.Main;
        TestGame t(layout);
        t.Game->Start();
        EXPECT_EQ(t.Row(0).substr(0, 3), c.Row0);
        EXPECT_EQ(t.Row(1).substr(0, 3), c.Row1);
    }
}

TEST(Gravity, NothingToDoGoesStraightToCheckVictory)
{
    LevelLayout layout;
    layout.Cells = {"..", ".."};
    layout.Main = {"rg", "br"};
    TestGame t(layout);
    t.Game->Start();
    EXPECT_EQ(t.Log[0], "state BoardSetup");
    EXPECT_EQ(t.Count("state"), 4); // set-up, gravity, check victory, player input
}

TEST(Determinism, SameSeedAndGesturesGiveTheSameEvents)
{
    auto play = [](std::uint64_t seed)
    {
        TestGame t(DefaultLayout(5), seed);
        t.Game->Start();
        for (int turn = 0; turn < 5 && t.Game->Player->HasInput(); ++turn)
        {
            Play(*t.Game, t.Game->Board->PossibleInteractions.front());
        }
        return t.Log;
    };
    const auto first = play(7);
    EXPECT_EQ(first, play(7));
    EXPECT_NE(first, play(8));
}

TEST(Determinism, OneColourSheetDoesNotHangTheSetUp)
{
    LevelLayout layout = DefaultLayout();
    layout.Sheet = "r";
    TestGame t(layout);
    t.Game->Start(); // every draw completes a chain; the redraw bound places the last draw
    EXPECT_NE(t.Game->StateMachine->CurrentStateID(), EGameStateID::BoardSetup);
}

namespace
{
// Six columns under a row of spawners; the two bottom rows hold blocks that make no line.
struct RefillBench
{
    explicit RefillBench(std::string sheet)
    {
        LevelLayout layout;
        layout.Cells = {"SSSSSS", "......", "......", "......", "......", "......"};
        layout.Sheet = std::move(sheet);
        Game = std::make_unique<TestGame>(layout);
        for (int x = 0; x < 6; ++x)
        {
            Game->Game->Board->SpawnBlock(Position(x, 4, ELayerID::Main), TheKinds()[x % 2 == 0 ? 'g' : 'b']);
            Game->Game->Board->SpawnBlock(Position(x, 5, ELayerID::Main), TheKinds()[x % 2 == 0 ? 'b' : 'g']);
        }
    }

    // Lets the gravity state settle the board after `passes` resolution passes of a turn.
    void Settle(int passes)
    {
        GameInstance& game = *Game->Game;
        game.StateMachine->Breakpoint = true; // the gravity state's request for the next state waits
        game.Status->SetCombo(passes);
        game.StateMachine->FindState<GravityGameState>(EGameStateID::Gravity).OnEnter();
    }

    int Chains() const
    {
        int count = 0;
        for (int x = 0; x < 6; ++x)
        {
            for (int y = 1; y < 6; ++y)
            {
                count += Game->Game->Board->GetChain(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    std::unique_ptr<TestGame> Game;
};

// A sheet of 30 reds to one green and one blue.
std::string DominantSheet()
{
    return std::string(30, 'r') + "gb";
}
} // namespace

TEST(Cascade, RefillsPastTheFreePassesCompleteNoChain)
{
    const struct
    {
        int Passes;
        bool Matches;
    } cases[] = {{GameplayConsts::MAX_FREE_CASCADE_PASSES - 1, true},
                 {GameplayConsts::MAX_FREE_CASCADE_PASSES, false},
                 {GameplayConsts::MAX_CASCADE_PASSES, false}};
    for (const auto& c : cases)
    {
        for (std::uint64_t seed = 0; seed < 5; ++seed)
        {
            RefillBench bench(DominantSheet());
            bench.Game->Game->Random->Seed(seed);
            bench.Settle(c.Passes);
            for (int y = 1; y < 6; ++y)
            {
                EXPECT_EQ(bench.Game->Row(y).find('.'), 6u) << "row " << y << " is not full";
            }
            EXPECT_EQ(bench.Chains() > 0, c.Matches) << "after " << c.Passes << " passes, seed " << seed;
        }
    }
}

TEST(Cascade, EveryTurnEndsWithinItsPasses)
{
    // One colour matches with every refill: only the last pass ends the turn. A dominant colour
    // stops matching once its refills are drawn ahead, or before.
    const struct
    {
        std::string Sheet;
        bool ToTheLastPass;
    } cases[] = {{"r", true}, {DominantSheet(), false}};
    for (const auto& c : cases)
    {
        LevelLayout layout = DefaultLayout(4);
        layout.Sheet = c.Sheet;
        TestGame t(layout);
        int deepest = 0;
        struct Listener
        {
            int* Deepest;
            void OnCombo(int value, int) { *Deepest = std::max(*Deepest, value); }
        } listener{&deepest};
        t.Game->Events->OnComboMultiplierChanged.AddListener(&listener, &Listener::OnCombo);
        t.Game->Start();
        int turns = 0;
        while (t.Game->Player->HasInput() && !t.Game->Board->PossibleInteractions.empty() && turns < 2)
        {
            ASSERT_TRUE(Play(*t.Game, t.Game->Board->PossibleInteractions.front()));
            ++turns;
        }
        EXPECT_GT(turns, 0) << c.Sheet;
        // The last pass resolves nothing and hands over to the victory check.
        if (c.ToTheLastPass)
        {
            EXPECT_EQ(deepest, GameplayConsts::MAX_CASCADE_PASSES + 1) << c.Sheet;
        }
        EXPECT_LE(deepest, GameplayConsts::MAX_CASCADE_PASSES + 1) << c.Sheet;
        EXPECT_GE(t.Game->Status->Score(), 0);
    }
}

TEST(Memory, ALongLevelKeepsNoMoreBlocksThanItEverHadAtOnce)
{
    TestGame t(DefaultLayout(GameplayConsts::CELL_COUNT * 3));
    t.Game->Start();
    int turns = 0;
    for (; turns < 250 && t.Game->Player->HasInput() && !t.Game->Board->PossibleInteractions.empty(); ++turns)
    {
        ASSERT_TRUE(Play(*t.Game, t.Game->Board->PossibleInteractions.front()));
    }
    ASSERT_EQ(turns, 250);
    // Some 1600 blocks were spawned, into the storage of blocks removed before: the board keeps
    // about what it holds at once plus two turns of removals.
    EXPECT_GT(t.Count("spawn"), 1500);
    EXPECT_LE(t.Game->Board->StoredBlockCount(), 3 * GameplayConsts::CELL_COUNT);
}
