#include "TestLevel.h"
#include "logic/states/ResolveChainsGameState.h"

#include <gtest/gtest.h>

using namespace Vantrel::Gameplay::Logic;
using namespace TestSupport;

TEST(Chain, LineOfThreeFromTheMiddle)
{
    const std::vector<std::string> main = {"rrrg", "gbyb"};
    TestGame t({.Cells = CellsFor(main), .Main = main});
    t.Game->Start();
    auto chain = t.Game->Board->GetChain(1, 0);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->Shape, EChainShape::HLine);
    EXPECT_EQ(chain->Blocks, (std::vector<Block*>{t.At(0, 0), t.At(2, 0), t.At(1, 0)}));
    EXPECT_TRUE(chain->IsValid());
    EXPECT_FALSE(t.Game->Board->GetChain(3, 0));
}

TEST(Chain, ShapesAndArmOrder)
{
    // Origin at (1,2): two reds above, two to the right: an L of five.
    const std::vector<std::string> main = {"gryb", "brgy", "grrr", "bygb"};
    TestGame t({.Cells = CellsFor(main), .Main = main});
    t.Game->Start();
    auto chain = t.Game->Board->GetChain(1, 2);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->Shape, EChainShape::L);
    EXPECT_EQ(chain->Blocks,
              (std::vector<Block*>{t.At(1, 1), t.At(1, 0), t.At(2, 2), t.At(3, 2), t.At(1, 2)}));
    EXPECT_EQ(chain->ToString().substr(0, 10), "[Shape: L,");
}

TEST(Chain, ShortCrossArmIsNotPartOfTheChain)
{
    const std::vector<std::string> main = {"grg", "rrr", "byb"};
    TestGame t({.Cells = CellsFor(main), .Main = main});
    t.Game->Start();
    auto chain = t.Game->Board->GetChain(1, 1);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->Shape, EChainShape::HLine);
    EXPECT_EQ(chain->Blocks.size(), 3u);
}

TEST(Chain, ChocolateStopsArmsButNotItsOwnBlock)
{
    const std::vector<std::string> main = {"rrrg", "gbyb"};
    TestGame t({.Cells = CellsFor(main), .Main = main, .Over = {".c"}});
    t.Game->Start();
    EXPECT_FALSE(t.Game->Board->GetChain(0, 0));
    EXPECT_FALSE(t.Game->Board->GetChain(2, 0));
    auto fromCovered = t.Game->Board->GetChain(1, 0);
    ASSERT_TRUE(fromCovered);
    ASSERT_TRUE(fromCovered->Resolve(*t.Game->Board));
    t.ClearLog();
    t.Game->DeathManager->Resolve();
    // The chocolate took the hit for the covered block.
    EXPECT_EQ(t.At(1, 0, ELayerID::Over), nullptr);
    EXPECT_NE(t.At(1, 0), nullptr);
    EXPECT_EQ(t.At(0, 0), nullptr);
}

TEST(Chain, BubbleStopsNoArmAndMultiJoinsNothing)
{
    const std::vector<std::string> main = {"rrr", "rmr", "gbg"};
    TestGame t({.Cells = CellsFor(main), .Main = main, .Over = {".o"}});
    t.Game->Start();
    EXPECT_TRUE(t.Game->Board->GetChain(0, 0));
    EXPECT_FALSE(t.Game->Board->GetChain(0, 1));
    EXPECT_FALSE(t.Game->Board->GetChain(1, 1)); // multi cannot chain
}

TEST(Chain, RankingPutsLongLinesFirst)
{
    const std::vector<std::string> main = {"rrrrr", "gbyby", "bgrgb", "grrrg", "ybryb"};
    TestGame t({.Cells = CellsFor(main), .Main = main});
    t.Game->Start();
    Board& board = *t.Game->Board;
    auto line = board.GetChain(2, 0);
    auto tee = board.GetChain(2, 3);
    ASSERT_TRUE(line && tee);
    EXPECT_EQ(tee->Shape, EChainShape::Plus);
    EXPECT_LT(ResolveChainsGameState::CompareChain(*line, *tee), 0);
    EXPECT_GT(ResolveChainsGameState::CompareChain(*tee, *line), 0);
    EXPECT_EQ(ResolveChainsGameState::CompareChain(*line, *line), 0);
}

TEST(Chain, SharedBlockInvalidatesTheLowerRankedChain)
{
    // A vertical three and a horizontal three share the red at (2,2) without being a T through it.
    const std::vector<std::string> main = {"gbrg", "ybry", "rrrb", "gbyg"};
    TestGame t({.Cells = CellsFor(main), .Main = main});
    t.Game->Start();
    auto& resolve = t.Game->StateMachine->FindState<ResolveChainsGameState>(EGameStateID::ResolveChains);
    Board& board = *t.Game->Board;
    // (2,2) is the corner of an L: it is one chain. Push the two straight ones instead.
    auto vertical = board.GetChain(2, 0);
    auto horizontal = board.GetChain(0, 2);
    ASSERT_TRUE(vertical && horizontal);
    resolve.PushChain(*horizontal);
    resolve.PushChain(*vertical);
    t.Game->Status->SetCombo(1);
    EXPECT_TRUE(resolve.Resolve());
    // Equal shapes and sizes: one resolved, the other invalidated; its other blocks stay.
    const int left =
        (t.At(2, 0) != nullptr) + (t.At(2, 1) != nullptr) + (t.At(0, 2) != nullptr) + (t.At(1, 2) != nullptr);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(t.At(2, 2), nullptr);
}

TEST(Chain, SwapOfFourMakesTheLineBombAtTheSwappedBlock)
{
    struct Case
    {
        std::vector<std::string> Main;
        Position From;
        EDirection Direction;
        char Special;
    } cases[] = {
        // Horizontal four: the definition's VLineChain, at the dragged block's new cell.
        {{"rrgr", "bbrb", "gygy"}, {2, 1, ELayerID::Main}, EDirection::Up, 'V'},
        // Vertical four: HLineChain.
        {{"rgb", "rby", "grb", "ryg"}, {1, 2, ELayerID::Main}, EDirection::Left, 'H'},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> cells;
        for (const auto& row : c.Main)
        {
            cells.emplace_back(row.size(), '.');
        }
        TestGame t({.Cells = cells, .Main = c.Main});
        t.Game->Start();
        const Position target = c.From.Translate(c.Direction, 1);
        Block* dragged = t.At(c.From.X, c.From.Y);
        ASSERT_TRUE(t.Game->Player->Input->Match(c.From, c.Direction));
        EXPECT_EQ(dragged->Definition(), TheKinds()[c.Special]);
        const std::string at = "@" + std::to_string(target.X) + "," + std::to_string(target.Y);
        EXPECT_EQ(t.Count("transform r -> " + TheKinds()[c.Special]->Name + at + " from 3"), 1);
        EXPECT_EQ(t.Count("remove r@"), 3);
    }
}

TEST(Chain, FallingFourTurnsTheFirstFallenBlock)
{
    // Removing the green lets the two reds above fall next to two reds below... a vertical four.
    const std::vector<std::string> main = {"r", "r", "g", "r", "r", "b"};
    TestGame t({.Cells = {".", ".", ".", ".", ".", "."}, .Main = main, .Sheet = "y"});
    t.Game->Start();
    Block* top = t.At(0, 0);
    Block* second = t.At(0, 1);
    t.Game->DeathManager->Remove(t.At(0, 2), nullptr, EAbilityTrigger::None, EAbilityType::None);
    t.Game->DeathManager->Resolve();
    t.Game->StateMachine->TransitionTo(EGameStateID::Gravity);
    // The reds that fell are listed first in the up arm: the nearest one, (0,2), is chosen.
    EXPECT_EQ(second->Definition(), TheKinds()['H']);
    EXPECT_EQ(top->State, EBlockState::Removed);
}

TEST(Chain, PossibleInteractionsListEachGoodSwapTwice)
{
    const std::vector<std::string> main = {"rrg", "gbr", "ybg"};
    TestGame t({.Cells = CellsFor(main), .Main = main});
    t.Game->Start();
    Board& board = *t.Game->Board;
    // Only the swap of (2,0) and (2,1) makes a red line.
    std::vector<std::pair<int, int>> swaps;
    for (const auto& any : board.PossibleInteractions)
    {
        const auto& swap = std::get<SwapInteraction>(any);
        swaps.emplace_back(swap.Source->ID, swap.Target->ID);
    }
    const int a = t.At(2, 0)->ID, b = t.At(2, 1)->ID;
    EXPECT_EQ(swaps, (std::vector<std::pair<int, int>>{{a, b}, {b, a}}));
    // The test swaps leave no trace.
    EXPECT_EQ(t.At(2, 0)->ID, a);
    EXPECT_EQ(t.Count("swap"), 0);
}

TEST(Chain, FastMoveScanAgreesWithTheLiteralSwapTest)
{
    // Boards after random turns of several levels: the scan must list exactly what swapping
    // every pair and looking for chains lists, in the same order.
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
    {
        LevelLayout layout;
        layout.Cells = {"XSSSSSSSSX", "X........X", "X...X....X", "X........X", "X........X",
                        "X....E...X", "X........X", "X..X.....X", "X........X", "XXXXXXXXXX"};
        layout.Over = {"", "", "..o", "", ".....c", "", "", "", "......2"};
        layout.Sheet = "rgbyK";
        TestGame t(layout, seed);
        t.Game->Start();
        for (int turn = 0; turn < 4 && t.Game->Player->HasInput(); ++turn)
        {
            Board& board = *t.Game->Board;
            ASSERT_TRUE(board.ChainKeysConsistent()) << seed << " " << turn;
            const std::vector<AnyInteraction> fast = board.PossibleInteractions;
            board.PossibleInteractions.clear();
            for (int x = 0; x < 10; ++x)
            {
                for (int y = 0; y < 10; ++y)
                {
                    const Position position(x, y, ELayerID::Main);
                    if (board.CanInteract(position))
                    {
                        board.PossibleInteractions.emplace_back(TapInteraction(board.GetBlock(position)));
                    }
                    for (EDirection d :
                         {EDirection::Up, EDirection::Right, EDirection::Down, EDirection::Left})
                    {
                        board.DetectChainInDirection(board.GetLayer(ELayerID::Main), position, d);
                    }
                }
            }
            ASSERT_EQ(fast.size(), board.PossibleInteractions.size()) << seed << " " << turn;
            for (std::size_t i = 0; i < fast.size(); ++i)
            {
                ASSERT_EQ(fast[i].index(), board.PossibleInteractions[i].index());
                if (const auto* swap = std::get_if<SwapInteraction>(&fast[i]))
                {
                    const auto& literal = std::get<SwapInteraction>(board.PossibleInteractions[i]);
                    ASSERT_EQ(swap->Source, literal.Source);
                    ASSERT_EQ(swap->Target, literal.Target);
                }
            }
            if (fast.empty())
            {
                break;
            }
            Play(*t.Game, fast.back());
        }
    }
}

// A chain's blocks as first defined: the four arms of DetectChain (up, down, left, right), an
// axis only when it reaches three with the origin, and the origin last.
std::vector<Block*> LiteralChainBlocks(Board& board, const Block& origin)
{
    const Layer& main = board.GetLayer(ELayerID::Main);
    const Layer& over = board.GetLayer(ELayerID::Over);
    std::array<Block*, 9> vertical{};
    std::array<Block*, 9> horizontal{};
    const int up = board.DetectChain(main, over, origin, EDirection::Up, vertical, 0);
    const int down = board.DetectChain(main, over, origin, EDirection::Down, vertical, up);
    const int left = board.DetectChain(main, over, origin, EDirection::Left, horizontal, 0);
    const int right = board.DetectChain(main, over, origin, EDirection::Right, horizontal, left);
    std::vector<Block*> blocks;
    if (up + down + 1 >= Board::CHAIN_LENGTH)
    {
        blocks.insert(blocks.end(), vertical.begin(), vertical.begin() + up + down);
    }
    if (left + right + 1 >= Board::CHAIN_LENGTH)
    {
        blocks.insert(blocks.end(), horizontal.begin(), horizontal.begin() + left + right);
    }
    blocks.push_back(const_cast<Block*>(&origin));
    return blocks;
}

// The possible moves as first defined: every cell's tap, then the swap test in the
// four directions, swapping the blocks for real.
std::vector<AnyInteraction> LiteralMoves(Board& board)
{
    const std::vector<AnyInteraction> kept = board.PossibleInteractions;
    board.PossibleInteractions.clear();
    for (int x = 0; x < 10; ++x)
    {
        for (int y = 0; y < 10; ++y)
        {
            const Position position(x, y, ELayerID::Main);
            if (board.CanInteract(position))
            {
                board.PossibleInteractions.emplace_back(TapInteraction(board.GetBlock(position)));
            }
            for (EDirection d : {EDirection::Up, EDirection::Right, EDirection::Down, EDirection::Left})
            {
                board.DetectChainInDirection(board.GetLayer(ELayerID::Main), position, d);
            }
        }
    }
    std::vector<AnyInteraction> literal = board.PossibleInteractions;
    board.PossibleInteractions = kept;
    return literal;
}

std::string Describe(const std::vector<AnyInteraction>& interactions)
{
    std::string text;
    for (const AnyInteraction& any : interactions)
    {
        if (const auto* swap = std::get_if<SwapInteraction>(&any))
        {
            text += std::to_string(swap->Source->ID) + "-" + std::to_string(swap->Target->ID) + " ";
        }
        else
        {
            text += "t" + std::to_string(std::get<TapInteraction>(any).Target->ID) + " ";
        }
    }
    return text;
}

std::string Describe(const std::vector<Chain>& chains)
{
    std::string text;
    for (const Chain& chain : chains)
    {
        text += chain.ToString() + ":";
        for (const Block* block : chain.Blocks)
        {
            text += std::to_string(block->ID) + ",";
        }
        text += " ";
    }
    return text;
}

// Boards shaken by random swaps, with chains standing, specials, multi blocks, droppables,
// holes, bubbles and chocolate: the cached scans (possible moves and the resolution pass's
// chains) find exactly what the literal scans find, in the same order.
TEST(Chain, CachedScansAgreeWithTheLiteralScansOnShakenBoards)
{
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
    {
        LevelLayout layout;
        layout.Cells = {"XSSSSSSSSX", "X........X", "X...X....X", "X........X", "X........X",
                        "X....E...X", "X........X", "X..X.....X", "X........X", "XXXXXXXXXX"};
        layout.Over = {"", "", "..o", "", ".....c", ".c", "", "", "......2"};
        layout.Sheet = "rgbyrgbyKmSHVCRFD";
        TestGame t(layout, seed);
        t.Game->Start();
        Board& board = *t.Game->Board;
        Random shake(seed * 31);
        for (int round = 0; round < 12; ++round)
        {
            for (int swaps = 0; swaps < 3; ++swaps)
            {
                const Position a(shake.NextInclusive(1, 8), shake.NextInclusive(1, 8), ELayerID::Main);
                const Position b(shake.NextInclusive(1, 8), shake.NextInclusive(1, 8), ELayerID::Main);
                board.Swap(a, b, true);
            }
            ASSERT_TRUE(board.ChainKeysConsistent()) << seed << " " << round;
            board.RefreshPossibleInteractions();
            ASSERT_EQ(Describe(board.PossibleInteractions), Describe(LiteralMoves(board)))
                << seed << " " << round;
            std::vector<Chain> cached;
            board.AppendChains(cached);
            std::vector<Chain> literal;
            for (int x = 0; x < 10; ++x)
            {
                for (int y = 0; y < 10; ++y)
                {
                    if (auto chain = board.GetChain(x, y))
                    {
                        ASSERT_EQ(chain->Blocks, LiteralChainBlocks(board, *chain->Origin)) << x << "," << y;
                        literal.push_back(std::move(*chain));
                    }
                }
            }
            ASSERT_EQ(Describe(cached), Describe(literal)) << seed << " " << round;
        }
    }
}

TEST(Chain, PossibleMovesAreOnlySwapsTheGestureAccepts)
{
    // Swapping the green at (2,0) with its right neighbour lines up three blocks of a group
    // that cannot chain (droppables, special-group spike bombs, multi): no move. The one real
    // move is the swap of (2,1) and (3,1), a red line.
    for (const char kind : {'D', 'S', 'm'})
    {
        const std::string top = {kind, kind, 'g', kind};
        const std::vector<std::string> main = {top, "rrbr", "gbyg"};
        const LevelLayout layout{.Cells = CellsFor(main), .Main = main};
        TestGame t(layout);
        t.Game->Start();
        const std::vector<AnyInteraction> listed = t.Game->Board->PossibleInteractions;
        int swaps = 0;
        for (std::size_t i = 0; i < listed.size(); ++i)
        {
            if (const auto* swap = std::get_if<SwapInteraction>(&listed[i]))
            {
                ++swaps;
                EXPECT_EQ(swap->Source->Position().Y + swap->Target->Position().Y, 2) << kind;
            }
            // Each listed interaction, played on a fresh copy of the level, spends a move.
            TestGame copy(layout);
            copy.Game->Start();
            ASSERT_TRUE(Play(*copy.Game, copy.Game->Board->PossibleInteractions[i])) << kind << i;
            EXPECT_EQ(copy.Game->Status->Moves(), 19) << kind << " " << i;
        }
        EXPECT_EQ(swaps, 2) << kind;
    }
}
