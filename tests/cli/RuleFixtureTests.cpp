// Small preset levels played through `match3 replay`, each at a place where a rule once went
// wrong: the board at rest, covered specials, blockers under transforms, the set-up's chains and
// the moves of a board without a chain to make.
#include "CliFixture.h"

#include <nlohmann/json.hpp>

namespace
{

using nlohmann::json;

// A level of presets: rows from the top, padded to 10 cells with '.' (Default cells; '.' in a
// layer is no preset). Goal: remove 50 of the sheet's first kind.
struct Fixture
{
    std::vector<std::string> Cells;
    std::vector<std::string> Main;
    std::vector<std::string> Over;
    std::string Sheet = "gbyp";
};

const std::map<char, std::string>& Legend()
{
    static const std::map<char, std::string> legend = {
        {'r', "red"},         {'g', "green"},    {'b', "blue"},        {'y', "yellow"},
        {'p', "purple"},      {'#', "stone"},    {'B', "boulder"},     {'c', "chocolate_1"},
        {'3', "chocolate_3"}, {'R', "red_rect"}, {'K', "color_candy"}, {'H', "red_hbomb"},
        {'P', "purple_cross"}};
    return legend;
}

json Rows(std::vector<std::string> rows)
{
    rows.resize(10);
    for (std::string& row : rows)
    {
        row.resize(10, '.');
    }
    return rows;
}

class RuleFixtureTest : public CliFixture
{
protected:
    // The replay's events, one JSON object each; the last is the final board.
    std::vector<json> Replay(const Fixture& fixture, const std::string& script, int seed = 1)
    {
        json legend = json::object();
        for (const auto& [c, name] : Legend())
        {
            legend[std::string(1, c)] = name;
        }
        json sheet = json::array();
        for (const char c : fixture.Sheet)
        {
            sheet.push_back({{"Block", Legend().at(c)}, {"Weight", 1}});
        }
        json board = {{"Cells", Rows(fixture.Cells)}, {"Legend", legend}, {"Main", Rows(fixture.Main)}};
        if (!fixture.Over.empty())
        {
            board["Over"] = Rows(fixture.Over);
        }
        const std::string first = Legend().at(fixture.Sheet.front());
        const json level = {{"LevelId", "fixture"},
                            {"IsUnlockedByDefault", false},
                            {"LogicData",
                             {{"Moves", 5},
                              {"StarsConditions",
                               {{"FirstStarScore", 100}, {"SecondStarScore", 200}, {"ThirdStarScore", 300}}},
                              {"BlockSheet", sheet},
                              {"VictoryConditions",
                               {{{"Type", "Remove"},
                                 {"Value", 50},
                                 {"Definitions", {first}},
                                 {"Icon", "art/blocks/" + first + ".svg"},
                                 {"IconShadow", "art/blocks/shadow.svg"}}}},
                              {"Board", board}}}};
        const Result result = Run({"replay", "--content", Content(), Write("fixture.json", level.dump()),
                                   "--seed", std::to_string(seed), "--script", Write("script.txt", script)});
        EXPECT_EQ(result.Code, 0) << result.Err;
        std::vector<json> events;
        for (const std::string& line : Lines(result.Out))
        {
            events.push_back(json::parse(line));
        }
        if (events.empty())
        {
            ADD_FAILURE() << "no events";
            events.push_back(json::object());
        }
        return events;
    }

    static int Count(const std::vector<json>& events, const std::string& kind)
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const json& e) { return e.value("e", "") == kind; }));
    }

    static json At(const json& final, const char* layer, int x, int y) { return final[layer][y][x]; }

    // Three Main blocks of one kind in a row or a column, covered or not.
    static bool HasLineOfThree(const json& final)
    {
        for (int x = 0; x < 10; ++x)
        {
            for (int y = 0; y < 10; ++y)
            {
                const json here = At(final, "main", x, y);
                const auto same = [&](int dx, int dy)
                {
                    return x + 2 * dx < 10 && y + 2 * dy < 10 && At(final, "main", x + dx, y + dy) == here &&
                           At(final, "main", x + 2 * dx, y + 2 * dy) == here;
                };
                if (!here.is_null() && (same(1, 0) || same(0, 1)))
                {
                    return true;
                }
            }
        }
        return false;
    }
};

// A stone over a column whose last cell is a drop point (or a hole): the cells under the stone
// emptied by a match are filled by blocks sliding in from the column beside, which once stopped
// at the one block whose lower left was the drop point, where it may not go.
TEST_F(RuleFixtureTest, CellsUnderAStoneFillBySlidesWhateverIsBelowThem)
{
    for (const char last : {'D', 'X'})
    {
        Fixture fixture;
        fixture.Cells = {"XSSSXXXXXX"};
        fixture.Cells.resize(9, "X...XXXXXX");
        fixture.Cells.push_back(std::string("X") + last + "..XXXXXX");
        // Swapping (1,7) right lines up the reds at (1,5), (1,6), (1,7).
        fixture.Main = {"", ".gby", ".byg", ".gyb", ".#gp", ".rbg", ".rgy", ".bry", ".ypg", "..bp"};
        const std::vector<json> events = Replay(fixture, "swap 1 7 right\n");
        ASSERT_EQ(Count(events, "refused"), 0);
        for (int y = 5; y <= 7; ++y)
        {
            EXPECT_FALSE(At(events.back(), "main", 1, y).is_null()) << last << " (1," << y << ")";
        }
    }
}

TEST_F(RuleFixtureTest, ACoveredSpecialCannotBeSetOff)
{
    Fixture fixture;
    fixture.Cells = {"SSSSSXXXXX", ".....XXXXX", ".....XXXXX", ".....XXXXX", ".....XXXXX",
                     ".....XXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX"};
    fixture.Main = {"", "gbygb", "ybgby", "gyRyg", "bgbgb", "gybyg"};
    fixture.Over = {"", "", "", "..c"};
    const std::vector<json> events = Replay(fixture, "doubletap 2 3\n");
    EXPECT_EQ(events[events.size() - 2], json({{"e", "refused"}, {"line", 1}}));
    EXPECT_EQ(Count(events, "rect"), 0);
    EXPECT_EQ(Count(events, "moves"), 0);
    EXPECT_EQ(At(events.back(), "main", 2, 3), "red_rect");
    EXPECT_EQ(At(events.back(), "over", 2, 3), "chocolate_1");
}

// A rectangle bomb beside thick chocolate: its square hits the chocolate, and so does every
// block removed next to it, all in one pass; the chocolate loses one stage.
TEST_F(RuleFixtureTest, ABlockerLosesOneStagePerPass)
{
    Fixture fixture;
    fixture.Cells = {"SSSSSXXXXX", ".....XXXXX", ".....XXXXX", ".....XXXXX", ".....XXXXX",
                     ".....XXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX"};
    fixture.Main = {"", "gbygb", "ybgby", "gyRyg", "bgbgb", "gybyg"};
    fixture.Over = {"", "", "", "...3"};
    const std::vector<json> events = Replay(fixture, "doubletap 2 3\n");
    // The first pass: from the first ResolveChains to the Gravity after it.
    int stages = 0;
    bool inPass = false;
    for (const json& e : events)
    {
        if (e.value("e", "") == "state")
        {
            if (inPass)
            {
                break;
            }
            inPass = e["new"] == "ResolveChains";
        }
        else if (inPass && e.value("e", "") == "transform")
        {
            stages += e["old"].get<std::string>().rfind("chocolate", 0) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(stages, 1);
}

// Transforms take colour blocks only: a booster aimed at a blocker is refused (and not used),
// and the storm of a colour candy with a line bomb turns no stone.
TEST_F(RuleFixtureTest, TransformsTurnOnlyColourBlocks)
{
    Fixture fixture;
    fixture.Cells = {"SSSSSXXXXX", ".....XXXXX", ".....XXXXX", ".....XXXXX", ".....XXXXX",
                     ".....XXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX"};
    struct Case
    {
        const char* Name;
        std::vector<std::string> Main;
        std::string Script;
        int Refused;
    };
    const Case cases[] = {
        {"colour candy booster on a stone",
         {"", "gbygb", "yb#by", "gyBpg", "bgbgb", "gybyg"},
         "booster blockcolor\ntap 2 2\n",
         1},
        {"spike bomb booster on a boulder",
         {"", "gbygb", "yb#by", "gyBpg", "bgbgb", "gybyg"},
         "booster spikebomb\ntap 2 3\n",
         1},
        {"colour candy with a line bomb",
         {"", "#####", "#####", "gKHbg", "bgbgb", "gybyg"},
         "swap 1 3 right\n",
         0},
    };
    for (const Case& c : cases)
    {
        fixture.Main = c.Main;
        const std::vector<json> events = Replay(fixture, c.Script);
        EXPECT_EQ(Count(events, "refused"), c.Refused) << c.Name;
        EXPECT_EQ(Count(events, "booster"), 0) << c.Name;
        EXPECT_EQ(Count(events, "moves"), 1 - c.Refused) << c.Name;
        for (const json& e : events)
        {
            if (e.value("e", "") == "transform")
            {
                EXPECT_NE(e["old"], "stone") << c.Name;
                EXPECT_NE(e["old"], "boulder") << c.Name;
            }
        }
    }
}

// Each row: a cell for a random block beside a pair of one colour, the first of the pair under
// chocolate. No arm from the random block passes the chocolate, but a chain is found from the
// covered block: set-up must not complete the line.
TEST_F(RuleFixtureTest, SetUpLeavesNoChainThroughACoveredBlock)
{
    Fixture fixture;
    fixture.Cells = {"XSSSXXXXXX"};
    fixture.Cells.resize(9, "X...XXXXXX");
    fixture.Cells.push_back("XXXXXXXXXX");
    fixture.Main = {""};
    fixture.Over = {""};
    for (int y = 1; y <= 8; ++y)
    {
        fixture.Main.push_back(y % 2 != 0 ? "..rr" : "..bb");
        fixture.Over.push_back("..c");
    }
    fixture.Sheet = "rbg";
    for (int seed = 1; seed <= 3; ++seed)
    {
        const std::vector<json> events = Replay(fixture, "", seed);
        EXPECT_EQ(Count(events, "remove"), 0) << seed;
        EXPECT_FALSE(HasLineOfThree(events.back())) << seed;
    }
}

// A board without a swap that lines up, but with a swap that fires a combination: that is a
// move, so the board is not shuffled and the swap is taken.
TEST_F(RuleFixtureTest, ASwapOfSpecialsIsAMoveOnABoardWithoutChains)
{
    Fixture fixture;
    fixture.Cells = {"SSSSSSXXXX"};
    fixture.Cells.resize(7, "......XXXX");
    fixture.Cells.resize(10, "XXXXXXXXXX");
    fixture.Sheet = "rbgy";
    struct Case
    {
        const char* Name;
        std::string Row;
    };
    // A tiling of 2 x 2 colours has no move; the specials' colours are on no other block.
    for (const Case& c : {Case{"colour candy beside a block", "rbKbrb"}, Case{"two cross bombs", "gyPPgy"}})
    {
        fixture.Main = {"", "rbrbrb", "gygygy", "rbrbrb", "gygygy", "rbrbrb", "gygygy"};
        fixture.Main[c.Row[0] == 'r' ? 3 : 2] = c.Row;
        const std::vector<json> events =
            Replay(fixture, "swap 2 " + std::to_string(c.Row[0] == 'r' ? 3 : 2) + " right\n");
        EXPECT_EQ(Count(events, "shuffle"), 0) << c.Name;
        EXPECT_EQ(Count(events, "moves"), 1) << c.Name;
    }
}

} // namespace
