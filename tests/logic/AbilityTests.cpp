#include "TestLevel.h"

#include <gtest/gtest.h>

using namespace Vantrel::Gameplay::Logic;
using namespace TestSupport;

namespace
{
// A level whose cells are all Default (blank = Empty), without spawners, so nothing refills.
TestGame Make(const std::vector<std::string>& main, const std::vector<std::string>& over = {},
              std::vector<std::string> cells = {})
{
    if (cells.empty())
    {
        cells = CellsFor(main);
    }
    LevelLayout layout;
    layout.Cells = cells;
    layout.Main = main;
    layout.Over = over;
    return TestGame(layout);
}

// Spawns the presets and holds the turn flow there (no gravity, no shuffle of a board
// without moves), for tests that drive the removal queue directly.
void SetUpOnly(TestGame& t)
{
    GameStateMachine& machine = *t.Game->StateMachine;
    machine.Breakpoint = true;
    machine.SetState(machine.FindState(EGameStateID::BoardSetup));
}

void RemoveAndResolve(TestGame& t, int x, int y, Block* by = nullptr)
{
    t.Game->DeathManager->Remove(t.At(x, y), by, EAbilityTrigger::None, EAbilityType::None);
    t.Game->DeathManager->Resolve();
}

int CountMain(const TestGame& t)
{
    return static_cast<int>(t.Game->Board->GetLayer(ELayerID::Main).ActiveBlocks().size());
}
} // namespace

TEST(Abilities, VerticalBombStopsAtAHole)
{
    TestGame t = Make({"g", "b", "V", "y", "g"}, {}, {".", "X", ".", ".", "."});
    SetUpOnly(t);
    RemoveAndResolve(t, 0, 2);
    EXPECT_NE(t.At(0, 0), nullptr); // beyond the hole
    EXPECT_EQ(t.At(0, 3), nullptr);
    EXPECT_EQ(t.At(0, 4), nullptr);
    EXPECT_EQ(t.Count("line red_vbomb@0,2 130"), 1);
}

TEST(Abilities, SpikeBombClearsLinesAndSquare)
{
    TestGame t = Make({"gbygb", "ybgby", "gySyg", "bgbgb", "gybyg"});
    SetUpOnly(t);
    RemoveAndResolve(t, 2, 2);
    // Row 2, column 2 and the 3 x 3 square around (2,2) are gone; the corners stay.
    EXPECT_EQ(t.Row(0).substr(0, 5), "gb.gb");
    EXPECT_EQ(t.Row(1).substr(0, 5), "y...y");
    EXPECT_EQ(t.Row(2).substr(0, 5), ".....");
    EXPECT_EQ(t.Row(3).substr(0, 5), "b...b");
    EXPECT_EQ(t.Count("rect spike"), 1);
}

TEST(Abilities, DoubleTappedRectBombGoesOffTwice)
{
    TestGame t = Make({"gbygb", "ybgby", "gyRyg", "bgbgb", "gybyg"});
    t.Game->Start();
    t.ClearLog();
    ASSERT_TRUE(t.Game->Player->Input->DoubleTap({2, 2, ELayerID::Main}));
    EXPECT_EQ(t.Count("rect red_rect"), 2);
    EXPECT_EQ(t.Count("moves 19 20"), 1);
    EXPECT_EQ(t.Count("remove red_rect"), 1);
}

TEST(Abilities, CombinedCrossBombsFireOnce)
{
    TestGame t = Make({"gbygbyg", "ybgbygb", "gbyCybg", "bygCgyb", "gybgbgy", "bgybygb"});
    t.Game->Start();
    t.ClearLog();
    ASSERT_TRUE(t.Game->Player->Input->Match({3, 2, ELayerID::Main}, EDirection::Down));
    EXPECT_EQ(t.Count("line red_cross@3,3 495"), 1); // eight lines from B
    EXPECT_EQ(t.Count("line"), 1);                   // neither cross fires again when removed
    EXPECT_EQ(t.Count("swap"), 0);
}

TEST(Abilities, ColourCandyRemovedByALineClearsThatColour)
{
    TestGame t = Make({"rbrg", "gKHb", "rbyr"});
    SetUpOnly(t);
    Block* bomb = t.At(2, 1);
    t.Game->DeathManager->Remove(bomb, nullptr, EAbilityTrigger::None, EAbilityType::None);
    t.Game->DeathManager->Resolve();
    // The line removed the candy with the red bomb as remover: every red went.
    for (int y = 0; y < 3; ++y)
    {
        EXPECT_EQ(t.Row(y).find('r'), std::string::npos) << y;
    }
    EXPECT_NE(t.At(1, 0), nullptr); // blue
}

TEST(Abilities, FirecrackerOnASmallBoardRemovesEverything)
{
    TestGame t = Make({"gFb", "ybg", "gy "});
    SetUpOnly(t);
    ASSERT_EQ(CountMain(t), 8);
    // Eight blocks is random mode (more than 7); with seven, all go.
    t.Game->Board->GetLayer(ELayerID::Main).SetBlock(nullptr, {0, 0, ELayerID::Main});
    ASSERT_EQ(CountMain(t), 7);
    RemoveAndResolve(t, 1, 0);
    EXPECT_EQ(CountMain(t), 0);
}

TEST(Abilities, FirecrackerInRandomModeMakesSixDraws)
{
    TestGame t = Make({"gbygb", "ybFby", "gybyg"});
    SetUpOnly(t);
    t.ClearLog();
    RemoveAndResolve(t, 2, 1);
    const int byFirecracker = t.Count("remove ") - 1;
    EXPECT_GE(byFirecracker, 1);
    EXPECT_LE(byFirecracker, 6);
}

TEST(Abilities, BubbleAndChocolate)
{
    // A line passes under a bubble: the block stays, the bubble goes.
    {
        TestGame t = Make({"gHgb", "bybg"}, {"..o"});
        SetUpOnly(t);
        Block* covered = t.At(2, 0);
        RemoveAndResolve(t, 1, 0);
        EXPECT_EQ(covered->State, EBlockState::OnBoard);
        EXPECT_EQ(t.At(2, 0, ELayerID::Over), nullptr);
    }
    // A block removed next to chocolate clears it; a special's removal does not.
    {
        TestGame t = Make({"gbF", "ybg"}, {".c", "..c"});
        SetUpOnly(t);
        RemoveAndResolve(t, 0, 0);
        EXPECT_EQ(t.At(1, 0, ELayerID::Over), nullptr);
        EXPECT_NE(t.At(2, 1, ELayerID::Over), nullptr);
    }
}

TEST(Abilities, CandyAndBombStorm)
{
    TestGame t = Make({"gbygbyg", "ybgbygb", "gbyKHbg", "bygbgyb", "gybgbgy"});
    t.Game->Start();
    t.ClearLog();
    ASSERT_TRUE(t.Game->Player->Input->Match({3, 2, ELayerID::Main}, EDirection::Right));
    // Seven blocks turned into horizontal bombs, then removed, each firing its line.
    EXPECT_EQ(t.Count("transform"), 7);
    EXPECT_GE(t.Count("line"), 1);
}
