/*
 * Checks the board's rules for spawning, swapping, moving, covering, removing and transforming
 * blocks. Levels are written as rows of characters for cells, main blocks and covers, and
 * positions are x, then y, with y growing downwards. Most tests start the game so that presets are
 * placed and gravity has run, then call the board or the removal queue directly. Removal takes two
 * steps: Remove marks and queues a block, and Resolve carries the queue out. Outcomes are read
 * from block states and from a text log, usually cleared just before the step under test.
 */
#include "TestLevel.h"

#include <gtest/gtest.h>

using namespace Vantrel::Gameplay::Logic;
using namespace TestSupport;

namespace
{
const Position M(int x, int y)
{
    return {x, y, ELayerID::Main};
}
} // namespace

TEST(Board, SpawnOnlyOnDefaultAndSpawnerCells)
{
    // One cell of each kind in a single row, so the x of a case selects the kind: default,
    // spawner, empty, drop point and hole.
    TestGame t({.Cells = {".SEDX"}});
    Board& board = *t.Game->Board;
    const BlockDefinition* red = TheKinds()['r'];
    struct Case
    {
        int X;
        bool Placed;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& c : cases)
    {
        t.ClearLog();
        Block* block = board.SpawnBlock(M(c.X, 0), red);
        // A refused spawn still returns a block that is not on the board. A null result would
        // equal the empty slot and fail this check.
        EXPECT_EQ(board.GetBlock(M(c.X, 0)) == block, c.Placed) << c.X;
        EXPECT_EQ(t.Count("spawn"), c.Placed ? 1 : 0) << c.X;
    }
    // An occupied cell is treated differently from an unsuitable one: it throws instead of
    // refusing quietly.
    EXPECT_THROW(board.SpawnBlock(M(0, 0), red), std::logic_error);
    // Refused spawns still used their identities.
    EXPECT_EQ(board.AllocateBlockID(), 6);
}

TEST(Board, SwapExchangesWithoutMarkingMoves)
{
    TestGame t({.Cells = {"..E"}, .Main = {"rg."}});
    t.Game->Start();
    Board& board = *t.Game->Board;
    Block* a = t.At(0, 0);
    Block* b = t.At(1, 0);
    t.ClearLog();
    ASSERT_TRUE(board.Swap(M(0, 0), M(1, 0), false));
    EXPECT_EQ(a->Position(), M(1, 0));
    EXPECT_EQ(b->Position(), M(0, 0));
    EXPECT_EQ(t.At(0, 0), b);
    // The swap must leave each block in the active lists exactly once, neither lost nor added
    // again.
    EXPECT_EQ(std::count(board.ActiveBlocks().begin(), board.ActiveBlocks().end(), a), 1);
    EXPECT_EQ(std::count(board.GetLayer(ELayerID::Main).ActiveBlocks().begin(),
                         board.GetLayer(ELayerID::Main).ActiveBlocks().end(), b),
              1);
    EXPECT_FALSE(board.HasMovedRecently(a));
    // The log is written after the exchange, so r is already shown at 1,0.
    EXPECT_EQ(t.Log, (std::vector<std::string>{"swap r@1,0 g@0,0"}));
    EXPECT_FALSE(board.Swap(M(0, 0), M(2, 0), false)); // empty slot
    EXPECT_TRUE(board.Swap(M(0, 0), M(1, 0), true));
    // The last argument silences the log: the second swap succeeded, yet the count stays at 1.
    EXPECT_EQ(t.Count("swap"), 1);
}

TEST(Board, CoveredBlocksHoldStillAndPassHitsToTheCover)
{
    TestGame t({.Cells = {"..", ".."}, .Main = {"rg", "yb"}, .Over = {"o", ".o"}});
    t.Game->Start();
    Board& board = *t.Game->Board;
    Block* red = t.At(0, 0);
    Block* green = t.At(1, 0);
    Block* bubble = t.At(0, 0, ELayerID::Over);
    // Clears the cells below both blocks directly, without the removal queue, so that only the
    // covers can be the reason the moves fail.
    board.GetLayer(ELayerID::Main).SetBlock(nullptr, M(0, 1));
    board.GetLayer(ELayerID::Main).SetBlock(nullptr, M(1, 1));
    EXPECT_FALSE(board.Move(red, EDirection::Down));   // a covered block is held in place
    EXPECT_FALSE(board.Move(green, EDirection::Down)); // nothing enters a covered cell
    EXPECT_FALSE(board.CanInteract(M(0, 0), M(1, 0))); // nor swaps with a covered block

    t.ClearLog();
    // Answers true although red itself stays, because the hit was accepted on behalf of its cover.
    ASSERT_TRUE(t.Game->DeathManager->Remove(red, nullptr, EAbilityTrigger::None, EAbilityType::None));
    EXPECT_EQ(red->State, EBlockState::OnBoard);
    EXPECT_EQ(bubble->State, EBlockState::PendingRemoval);
    t.Game->DeathManager->Resolve();
    EXPECT_TRUE(bubble->IsRemoved());
    EXPECT_EQ(red->State, EBlockState::OnBoard);
    // The covered block is logged as the remover of its own cover, even though the call named no
    // remover.
    EXPECT_EQ(t.Log, (std::vector<std::string>{"remove bubble@0,0 by r@0,0 None 0"}));
    EXPECT_TRUE(board.Move(red, EDirection::Down)); // uncovered now
}

TEST(Board, MoveRules)
{
    TestGame t({.Cells = {"...", "E.D", "X.X"}, .Main = {"rgD", ".b.", ".#."}});
    t.Game->Start();
    // Rows are always ten characters wide, so this three-cell level is padded with dots.
    Board& board = *t.Game->Board;
    // Gravity at start: r fell into the empty cell; the acorn reached the drop point and was collected.
    EXPECT_EQ(t.Row(0), ".g........");
    EXPECT_EQ(t.Row(1), "rb........");
    EXPECT_EQ(t.Count("remove acorn@2,1"), 1);
    Block* red = t.At(0, 1);
    Block* green = t.At(1, 0);
    EXPECT_FALSE(board.Move(t.At(1, 2), EDirection::Up)); // a static blocker never moves
    EXPECT_FALSE(board.Move(red, EDirection::Down));      // onto a hole
    EXPECT_FALSE(board.Move(red, M(-1, 1)));              // off the board
    // The target is free, since the acorn there was collected, so the refusal comes from the kind
    // of cell.
    EXPECT_FALSE(board.Move(green, M(2, 1)));             // ordinary blocks stay out of drop points
    EXPECT_FALSE(board.Move(green, EDirection::Down));    // occupied
    t.ClearLog();
    EXPECT_TRUE(board.Move(red, EDirection::Up));
    // A move marks the block as recently moved, which a swap does not.
    EXPECT_TRUE(board.HasMovedRecently(red));
    EXPECT_EQ(t.Log, (std::vector<std::string>{"move r@0,0 from 0,1"}));
}

TEST(Board, RemovalQueueRules)
{
    TestGame t({.Cells = {"....", "...."}, .Main = {"rgDy", "bbbp"}, .Over = {"2"}});
    t.Game->Start();
    Board& board = *t.Game->Board;
    DeathManager& death = *t.Game->DeathManager;
    Block* red = t.At(0, 0);
    Block* chocolate = t.At(0, 0, ELayerID::Over);
    Block* green = t.At(1, 0);
    Block* drop = t.At(2, 0);
    Block* yellow = t.At(3, 0);
    // A known combo for the score check, set after Start so that the opening turn flow cannot
    // change it.
    t.Game->Status->SetCombo(2);
    t.ClearLog();

    // Queued twice: removed and scored once.
    death.Remove(green, nullptr, EAbilityTrigger::None, EAbilityType::None);
    death.Remove(green, nullptr, EAbilityTrigger::None, EAbilityType::None);
    // A multi-stage blocker loses a stage: a transform, immune until the pass ends.
    death.Remove(red, nullptr, EAbilityTrigger::None, EAbilityType::None);
    // A droppable away from a drop point is refused and returns to the board.
    death.Remove(drop, nullptr, EAbilityTrigger::None, EAbilityType::None);
    // Remove accepts the droppable into the queue; the refusal comes only when Resolve reaches it.
    EXPECT_EQ(drop->State, EBlockState::PendingRemoval);
    EXPECT_TRUE(death.Resolve());
    EXPECT_TRUE(green->IsRemoved());
    EXPECT_EQ(drop->State, EBlockState::OnBoard);
    // Red was never hit, as its chocolate took the request.
    EXPECT_EQ(red->State, EBlockState::OnBoard);
    EXPECT_EQ(chocolate->State, EBlockState::OnBoard);
    // The same block object stays in place and only its definition changes, from the two-stage
    // chocolate to the one-stage kind.
    EXPECT_EQ(chocolate->Definition(), TheKinds()['c']);
    EXPECT_EQ(t.Count("remove g@1,0"), 1);
    EXPECT_EQ(t.Count("transform choc2 -> choc1@0,0"), 1);
    EXPECT_EQ(t.Game->Status->Score(), 20);

    // Resolve on an empty queue answers false.
    EXPECT_FALSE(death.Resolve());

    // A removal queued at combo 0 scores 0.
    t.Game->Status->SetCombo(0);
    death.Remove(yellow, nullptr, EAbilityTrigger::None, EAbilityType::None);
    death.Resolve();
    EXPECT_TRUE(yellow->IsRemoved());
    // Still the 20 from the earlier pass, so the combo scales the points and zero cancels them.
    EXPECT_EQ(t.Game->Status->Score(), 20);
    // A block that is already gone cannot be queued again, so holding an old pointer to it does
    // not score twice.
    EXPECT_FALSE(death.Remove(yellow, nullptr, EAbilityTrigger::None, EAbilityType::None));
    (void)board;
}

TEST(Board, DroppableAwayFromDropPointSurvivesALine)
{
    TestGame t({.Cells = {"....", "...."}, .Main = {"HDgy", "bgbp"}});
    t.Game->Start();
    Block* drop = t.At(1, 0);
    t.Game->DeathManager->Remove(t.At(0, 0), nullptr, EAbilityTrigger::None, EAbilityType::None);
    t.Game->DeathManager->Resolve();
    EXPECT_EQ(drop->State, EBlockState::OnBoard);
    // The block beyond the droppable is gone, so the line passes over a droppable instead of
    // stopping at it.
    EXPECT_TRUE(t.At(2, 0) == nullptr);
    EXPECT_EQ(t.Count("line"), 1);
}

TEST(Board, TransformDropsCoveredBlocksFromTheMergeList)
{
    TestGame t({.Cells = {"...."}, .Main = {"rrgr"}, .Over = {".o"}});
    t.Game->Start();
    Board& board = *t.Game->Board;
    // Both blocks are offered for merging, but the one at (1,0) lies under a bubble, hence "from
    // 1" in the log instead of "from 2".
    std::vector<Block*> from{t.At(0, 0), t.At(1, 0)};
    t.ClearLog();
    board.Transform(t.At(3, 0), TheKinds()['H'], &from);
    EXPECT_EQ(t.Log, (std::vector<std::string>{"transform r -> red_hbomb@3,0 from 1"}));
    // No Resolve has run since the transform, so the new special is still protected and cannot be
    // removed by the pass that made it.
    EXPECT_TRUE(board.IsImmune(t.At(3, 0)));
    EXPECT_FALSE(board.CanRemove(t.At(3, 0)));
}
