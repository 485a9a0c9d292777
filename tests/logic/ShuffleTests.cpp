#include "TestLevel.h"

#include <gtest/gtest.h>
#include <map>

using namespace Vantrel::Gameplay::Logic;
using namespace TestSupport;

namespace
{
// A 10 x 10 board of Default cells ('X' in `holes` marks an Unused cell) filled with a tile
// repeated in both directions; the board has no spawner, so nothing refills.
LevelLayout Tiled(const std::vector<std::string>& tile, const std::vector<std::string>& holes = {})
{
    LevelLayout layout;
    for (int y = 0; y < 10; ++y)
    {
        std::string cells, main;
        for (int x = 0; x < 10; ++x)
        {
            const bool hole = y < static_cast<int>(holes.size()) && x < static_cast<int>(holes[y].size()) &&
                              holes[y][x] == 'X';
            cells += hole ? 'X' : '.';
            const std::string& row = tile[static_cast<std::size_t>(y) % tile.size()];
            main += hole ? '.' : row[static_cast<std::size_t>(x) % row.size()];
        }
        layout.Cells.push_back(cells);
        layout.Main.push_back(main);
    }
    return layout;
}

std::map<char, int> Counts(const TestGame& t)
{
    std::map<char, int> counts;
    for (int y = 0; y < 10; ++y)
    {
        for (char c : t.Row(y))
        {
            counts[c] += 1;
        }
    }
    return counts;
}

bool AnyChain(const TestGame& t)
{
    for (int x = 0; x < 10; ++x)
    {
        for (int y = 0; y < 10; ++y)
        {
            if (t.Game->Board->GetChain(x, y))
            {
                return true;
            }
        }
    }
    return false;
}

// The board was shuffled once into an arrangement without a ready-made chain, of the same
// blocks, whose listed moves the player can actually make.
void ExpectPlayableShuffle(TestGame& t, const std::map<char, int>& before, const std::string& what)
{
    ASSERT_EQ(t.Count("shuffle"), 1) << what;
    ASSERT_EQ(t.Game->StateMachine->CurrentStateID(), EGameStateID::PlayerInput) << what;
    EXPECT_FALSE(AnyChain(t)) << what;
    EXPECT_EQ(Counts(t), before) << what;
    ASSERT_FALSE(t.Game->Board->PossibleInteractions.empty()) << what;
    ASSERT_TRUE(Play(*t.Game, t.Game->Board->PossibleInteractions.front())) << what;
    EXPECT_EQ(t.Game->Status->Moves(), 19) << what;
}
} // namespace

// Boards without a single move (each tile is such a board) of three to six colours: every
// seed must find a playable arrangement, although almost every random one has a chain.
TEST(Shuffle, DeadFullBoardsOfThreeToSixColoursBecomePlayable)
{
    const std::vector<std::vector<std::string>> tiles = {
        {"gbr", "brg", "rgb"},
        {"rb", "gy"},
        {"rppg", "byyb"},
        {"ryp", "wbg"},
    };
    for (const auto& tile : tiles)
    {
        const LevelLayout layout = Tiled(tile);
        for (std::uint64_t seed = 1; seed <= 20; ++seed)
        {
            TestGame t(layout, seed);
            t.Game->Start();
            std::map<char, int> before;
            for (const auto& row : layout.Main)
            {
                for (char c : row)
                {
                    before[c] += 1;
                }
            }
            ExpectPlayableShuffle(t, before, tile[0] + " seed " + std::to_string(seed));
        }
    }
}

TEST(Shuffle, SparseBoardsBecomePlayable)
{
    struct Case
    {
        std::string Name;
        LevelLayout Layout;
    };
    const std::vector<std::string> holes = {"X..X.X..X.", ".X..X..X.X", "..X..X...X", "X...X..X..",
                                            ".X.X..X..X", "X..X.X..X.", "..X...X.X.", ".X..X...X.",
                                            "X..X..X..X", ".X...X.X.."};
    const Case cases[] = {
        // A dead four-colour board with every third cell or so a hole.
        {"holes", Tiled({"rb", "gy"}, holes)},
        // Five blocks in one row: only the pattern "r r g r" and its mirror hold a move.
        {"one row", {.Cells = {"....."}, .Main = {"rgrgr"}}},
        // The last two rows of an emptied board: only lines along a row can be made.
        {"two rows",
         {.Cells = {"EEEEEEEEEE", "EEEEEEEEEE", "EEEEEEEEEE", "EEEEEEEEEE", "EEEEEEEEEE", "EEEEEEEEEE",
                    "EEEEEEEEEE", "EEEEEEEEEE", "..........", ".........."},
          .Main = {"", "", "", "", "", "", "", "", "rbrbrbrbrb", "gygygygygy"}}},
    };
    for (const auto& c : cases)
    {
        for (std::uint64_t seed = 1; seed <= 10; ++seed)
        {
            TestGame t(c.Layout, seed);
            std::map<char, int> before;
            // Counted from the presets, as the board holds them once set up.
            for (const auto& row : c.Layout.Main)
            {
                for (char ch : row)
                {
                    if (ch != '.')
                    {
                        before[ch] += 1;
                    }
                }
            }
            t.Game->Start();
            std::map<char, int> after = Counts(t);
            after.erase('.');
            ASSERT_EQ(t.Count("shuffle"), 1) << c.Name << " seed " << seed;
            EXPECT_EQ(after, before) << c.Name;
            EXPECT_FALSE(AnyChain(t)) << c.Name;
            ASSERT_FALSE(t.Game->Board->PossibleInteractions.empty()) << c.Name;
            ASSERT_TRUE(Play(*t.Game, t.Game->Board->PossibleInteractions.front())) << c.Name;
            EXPECT_EQ(t.Game->Status->Moves(), 19) << c.Name;
        }
    }
}

TEST(Shuffle, BoardsThatCanHoldNoMoveStayAsTheyAre)
{
    const std::vector<LevelLayout> layouts = {
        // No colour has three blocks.
        {.Cells = {"........"}, .Main = {"rgbyrgby"}},
        // Four reds and four greens, but no three cells in line.
        {.Cells = {"..X..", "XXXXX", "..X.."}, .Main = {"rg.rg", "", "rg.gr"}},
    };
    for (const auto& layout : layouts)
    {
        TestGame t(layout);
        t.Game->Start();
        EXPECT_EQ(t.Count("shuffle"), 0) << layout.Main[0];
        for (std::size_t y = 0; y < layout.Main.size(); ++y)
        {
            std::string expected = layout.Main[y];
            expected.resize(10, '.');
            EXPECT_EQ(t.Row(static_cast<int>(y)), expected) << layout.Main[0];
        }
        EXPECT_TRUE(t.Game->Board->PossibleInteractions.empty());
        EXPECT_EQ(t.Game->StateMachine->CurrentStateID(), EGameStateID::PlayerInput);
    }
}

TEST(Shuffle, OnlyFreeColourBlocksMove)
{
    // A dead board with a stone, an acorn, a multi block, a bubble over a block and a chocolate
    // over another: those stay; the other blocks are shuffled. (A colour candy would make the
    // board live: it combines with any colour neighbour.)
    LevelLayout layout = Tiled({"rb", "gy"});
    layout.Main[2][3] = '#';
    layout.Main[5][5] = 'D';
    layout.Main[7][1] = 'm';
    layout.Over = {"", "", "", "", "......o", "", "", "", "..c"};
    for (std::uint64_t seed = 1; seed <= 5; ++seed)
    {
        TestGame t(layout, seed);
        t.Game->Start();
        Block* stone = t.At(3, 2);
        ASSERT_EQ(t.Count("shuffle"), 1);
        EXPECT_EQ(stone->Definition(), TheKinds()['#']);
        EXPECT_EQ(t.At(5, 5)->Definition(), TheKinds()['D']);
        EXPECT_EQ(t.At(1, 7)->Definition(), TheKinds()['m']);
        EXPECT_EQ(t.Row(4)[6], layout.Main[4][6]);
        EXPECT_EQ(t.Row(8)[2], layout.Main[8][2]);
        EXPECT_FALSE(AnyChain(t));
        EXPECT_FALSE(t.Game->Board->PossibleInteractions.empty());
        EXPECT_TRUE(t.Game->Board->ChainKeysConsistent());
    }
}

TEST(Shuffle, EventListsEveryBlockThatChangedCell)
{
    const LevelLayout layout = Tiled({"rb", "gy"});
    TestGame t(layout, 3);
    std::map<int, Position> start;
    BoardShuffledEvent shuffled;
    struct Keeper
    {
        BoardShuffledEvent* Kept;
        void On(const BoardShuffledEvent& evt) { *Kept = evt; }
    } keeper{&shuffled};
    t.Game->Events->OnBoardShuffled.AddListener(&keeper, &Keeper::On);
    GameStateMachine& machine = *t.Game->StateMachine;
    machine.Breakpoint = true;
    machine.SetState(machine.FindState(EGameStateID::BoardSetup));
    for (Block* block : t.Game->Board->ActiveBlocks())
    {
        start[block->ID] = block->Position();
    }
    machine.Breakpoint = false;
    t.Game->Update(); // gravity, checks and the player's turn, with its shuffle
    ASSERT_EQ(t.Count("shuffle"), 1);
    int moved = 0;
    for (Block* block : t.Game->Board->ActiveBlocks())
    {
        moved += block->Position() == start[block->ID] ? 0 : 1;
    }
    EXPECT_EQ(static_cast<int>(shuffled.Moves.size()), moved);
    for (const ShuffledBlock& move : shuffled.Moves)
    {
        EXPECT_EQ(move.From, start[move.Moved->ID]);
        EXPECT_EQ(move.To, move.Moved->Position());
    }
}
