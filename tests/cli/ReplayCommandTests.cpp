/*
 * The tests play scripts through the `replay` command and check its exit code, its error text and
 * its log, which has one JSON object per line and ends with the final board. Where a test needs a
 * legal move, it first starts the same level with the same seed in a GameInstance of its own and
 * takes a swap from that board. Such a script is good only while the command builds the same board
 * from that level and seed. BadScriptTest and the last test call the script parser directly,
 * without a game.
 */
#include "CliFixture.h"
#include "cli/ReplayCommand.h"
#include "cli/ReplayScript.h"
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/content/ContentError.h"
#include "logic/content/ContentSet.h"
#include "logic/content/LevelFile.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace
{
using namespace Vantrel::Gameplay::Logic;

class ReplayCommandTest : public CliFixture
{
protected:
    // Read from the content, so the expected counts follow the level when its number of moves is
    // edited.
    static int Moves(const std::string& levelId)
    {
        std::vector<ContentError> errors;
        return ContentSet::Load(Content(), errors)->FindLevel(levelId)->Level.LogicData.Moves;
    }

    // A swap that the level's board, for this seed, accepts as its first move.
    static std::string FirstGoodSwap(const std::string& levelId, std::uint64_t seed)
    {
        std::vector<ContentError> errors;
        const auto content = ContentSet::Load(Content(), errors);
        const LevelEntry* entry = content->FindLevel(levelId);
        // The seed must be the one later given to `--seed`; with another the board differs and the
        // swap may be refused.
        GameInstance game(entry->Level.LogicData, content->Blocks().Registry(), seed);
        game.Start();
        for (const AnyInteraction& interaction : game.Board->PossibleInteractions)
        {
            // The list mixes kinds of interaction; get_if gives null for those that are not swaps,
            // and they are passed over.
            if (const auto* swap = std::get_if<SwapInteraction>(&interaction))
            {
                const Position a = swap->Source->Position();
                const Position b = swap->Target->Position();
                // Y grows downwards: from (3, 4) to (3, 5) is "down". The two cells are
                // neighbours, so what is neither right, left nor down is "up".
                const char* direction = b.X > a.X ? "right" : b.X < a.X ? "left" : b.Y > a.Y ? "down" : "up";
                return "swap " + std::to_string(a.X) + " " + std::to_string(a.Y) + " " + direction;
            }
        }
        // This marks the test as failed but does not stop it; the caller then gets an empty
        // string, which leaves a blank line in its script.
        ADD_FAILURE() << "no possible swap";
        return "";
    }
};

TEST_F(ReplayCommandTest, SameLevelSeedAndScriptPrintTheSameLog)
{
    const std::string script = Write("script.txt", "# opening\n" + FirstGoodSwap("level_02", 7) +
                                                       "\n\ntap 4 4   # a tap alone is not a move\n"
                                                       "swap 1 1 left\n"
                                                       "booster hammer\n"
                                                       "tap 4 5\n");
    const std::vector<std::string> args = {"replay", "--content", Content(),  "level_02",
                                           "--seed", "7",         "--script", script};
    const Result first = Run(args);
    const Result second = Run(args);
    ASSERT_EQ(first.Code, 0) << first.Err;
    EXPECT_EQ(first.Out, second.Out);
    EXPECT_TRUE(first.Err.empty());

    const auto lines = Lines(first.Out);
    ASSERT_GT(lines.size(), 100u);
    std::vector<nlohmann::json> events;
    for (const std::string& line : lines)
    {
        events.push_back(nlohmann::json::parse(line)); // every line is one JSON object
    }
    EXPECT_EQ(events.front(), nlohmann::json::parse(R"({"e":"state","new":"BoardSetup","old":null})"));
    // Whole objects are compared, so an event with one more or one fewer field is not counted.
    const auto count = [&](const nlohmann::json& wanted)
    { return std::count(events.begin(), events.end(), wanted); };
    // The tap (line 4) and the drag off the board (line 5) are not taken.
    EXPECT_EQ(count({{"e", "refused"}, {"line", 4}}), 1);
    EXPECT_EQ(count({{"e", "refused"}, {"line", 5}}), 1);
    // The good swap and the hammer each cost a move, the two refused gestures none. With 20 moves
    // the log would hold 20 to 19 and 19 to 18 once each, and the final board would show 18.
    const int moves = Moves("level_02");
    EXPECT_EQ(count({{"e", "moves"}, {"new", moves - 1}, {"old", moves}}), 1);
    EXPECT_EQ(count({{"e", "booster"}, {"type", "Hammer"}}), 1);
    EXPECT_EQ(count({{"e", "moves"}, {"new", moves - 2}, {"old", moves - 1}}), 1);

    const nlohmann::json& final = events.back();
    EXPECT_EQ(final["e"], "final");
    EXPECT_EQ(final["moves"], moves - 2);
    EXPECT_EQ(final["status"], "InProgress");
    // A layer is an array of ten rows of ten cells; a cell holds a block's name, or null where
    // there is no block.
    ASSERT_EQ(final["main"].size(), 10u);
    EXPECT_EQ(final["main"][0].size(), 10u);
    EXPECT_TRUE(final["main"][0][0].is_null()); // a hole of this level
    EXPECT_TRUE(final["main"][5][5].is_string());
    EXPECT_EQ(final["over"].size(), 10u);
    EXPECT_EQ(final["back"].size(), 10u);
}

// With an empty script no gesture is played, so a difference between the logs can come only from
// the seed.
TEST_F(ReplayCommandTest, DifferentSeedsGiveDifferentBoards)
{
    const std::string script = Write("empty.txt", "");
    const Result a = Run({"replay", "--content", Content(), "level_01", "--seed", "1", "--script", script});
    const Result b = Run({"replay", "--content", Content(), "level_01", "--seed", "2", "--script", script});
    ASSERT_EQ(a.Code, 0);
    EXPECT_NE(a.Out, b.Out);
}

// The logs are compared whole, so nothing in them may depend on how the level was named on the
// command line.
TEST_F(ReplayCommandTest, LevelCanBeGivenAsAFile)
{
    const std::string script = Write("empty.txt", "");
    const Result byId =
        Run({"replay", "--content", Content(), "level_03", "--seed", "5", "--script", script});
    const Result byPath = Run({"replay", "--content", Content(), Content() + "/levels/level_03.json",
                               "--seed", "5", "--script", script});
    ASSERT_EQ(byId.Code, 0);
    EXPECT_EQ(byId.Out, byPath.Out);
}

// One faulty line and a part of the message it must give. Text is a std::string because one case
// holds a NUL byte, at which a C string would end.
struct BadScript
{
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char* Name;
    std::string Text;
    std::string Message;
};

// GoogleTest finds this by argument lookup and prints the case's name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const BadScript& value, std::ostream* os)
{
    *os << value.Name;
}

class BadScriptTest : public testing::TestWithParam<BadScript>
{
};

TEST_P(BadScriptTest, NamesTheLine)
{
    try
    {
        Vantrel::Cli::ReplayScript::Parse("swap 1 1 up\n# fine\n" + GetParam().Text + "\n", "s.txt");
        ADD_FAILURE() << "accepted";
    }
    catch (const ContentException& e)
    {
        EXPECT_EQ(e.Error.File, "s.txt");
        EXPECT_EQ(e.Error.Where, "line 3");
        EXPECT_NE(e.Error.Message.find(GetParam().Message), std::string::npos) << e.Error.Message;
    }
}

// The NUL case gives its length, 12, because a string built from the bare literal would stop after
// "sw". The last two cases expect the raw byte spelled out in the message, as \x00 or \x1b, so
// that it does not reach the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptTest,
    testing::Values(BadScript{"UnknownGesture", "swipe 1 2 up", "unknown gesture 'swipe'"},
                    BadScript{"UnknownDirection", "swap 1 2 north", "unknown direction 'north'"},
                    BadScript{"MissingDirection", "swap 1 2", "expected 'swap X Y up|down|left|right'"},
                    BadScript{"CellNotANumber", "tap a 2", "two whole numbers"},
                    BadScript{"ExtraWord", "doubletap 1 2 3", "expected 'doubletap X Y'"},
                    BadScript{"UnknownBooster", "booster rocket", "unknown booster 'rocket'"},
                    BadScript{"NulByteInGesture", std::string("sw\0ap 1 2 up", 12),
                              "unknown gesture 'sw\\x00ap'"},
                    BadScript{"ControlByteInDirection", "swap 1 2 u\x1bp", "unknown direction 'u\\x1bp'"}),
    [](const testing::TestParamInfo<BadScript>& test) { return std::string(test.param.Name); });

// The first line is good, yet the output is empty: the whole script is parsed before the game logs
// its first event.
TEST_F(ReplayCommandTest, BadScriptExitsWith1)
{
    const std::string script = Write("bad.txt", "tap 1 1\nfly 2 2\n");
    const Result result = Run({"replay", "--content", Content(), "level_01", "--script", script});
    EXPECT_EQ(result.Code, 1);
    EXPECT_EQ(result.Err,
              script + ": line 2: unknown gesture 'fly' (expected swap, tap, doubletap or booster)\n");
    EXPECT_TRUE(result.Out.empty());
}

TEST_F(ReplayCommandTest, MissingScriptExitsWith1)
{
    const Result result = Run({"replay", "--content", Content(), "level_01", "--script", "none.txt"});
    EXPECT_EQ(result.Code, 1);
    EXPECT_EQ(result.Err, "none.txt: file not found\n");
}

// The kind of file has to be found out before reading: the two devices supply bytes without end,
// and opening a pipe that has no writer blocks. If that check is lost, this test hangs instead of
// failing.
TEST_F(ReplayCommandTest, ScriptsWithoutAnEndAreRefusedByName)
{
    const std::string fifo = (_scratch / "script.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Named like a script, so the extension alone cannot tell it from a file.
    std::filesystem::create_directory(_scratch / "folder.txt");
    const std::string folder = (_scratch / "folder.txt").string();
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "is a device, not a file"},
        {"/dev/urandom", "is a device, not a file"},
        {fifo, "is a pipe, not a file"},
        {folder, "is a folder, not a file"},
    };
    for (const auto& [script, problem] : cases)
    {
        const Result result = Run({"replay", "--content", Content(), "level_01", "--script", script});
        EXPECT_EQ(result.Code, 1) << script;
        EXPECT_EQ(result.Err, script + ": " + problem + '\n');
        EXPECT_TRUE(result.Out.empty());
    }
}

// level_01 with one colour weighing a thousand times the others: refills kept matching, the
// cascade never ended and the score wrapped.
TEST_F(ReplayCommandTest, ACascadeOfADominantColourEnds)
{
    std::ifstream in(Content() + "/levels/level_01.json");
    std::string level((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string weight = R"("blue", "Weight": 10})";
    // If the level file is reformatted the text is not found, and replace would throw on npos; the
    // assert gives a clear failure first. The closing brace in the pattern keeps it from matching
    // a weight such as 100.
    ASSERT_NE(level.find(weight), std::string::npos);
    level.replace(level.find(weight), weight.size(), R"("blue", "Weight": 10000})");
    const std::string file = Write("levels/dominant.json", level);
    const std::string script = Write("s.txt", "swap 4 4 up\n");
    const Result replay = Run({"replay", "--content", Content(), file, "--seed", "3", "--script", script});
    ASSERT_EQ(replay.Code, 0) << replay.Err;
    // The deepest pass of the swap's cascade.
    const std::string combo = R"({"e":"combo","new":)";
    // Searches the raw log: after `{"e":"combo","new":` atoi reads the digits and stops at the
    // next character, so `7,` gives 7. Each search starts one character past the last hit, so that
    // it moves on.
    int deepest = 0;
    for (std::size_t at = replay.Out.find(combo); at != std::string::npos;
         at = replay.Out.find(combo, at + 1))
    {
        deepest = std::max(deepest, std::atoi(replay.Out.c_str() + at + combo.size()));
    }
    // Shows that the cascade really went past the free passes; a short one would meet the upper
    // limit below without testing it.
    EXPECT_GT(deepest, GameplayConsts::MAX_FREE_CASCADE_PASSES);
    EXPECT_LE(deepest, GameplayConsts::MAX_CASCADE_PASSES + 1);
    const nlohmann::json final = nlohmann::json::parse(Lines(replay.Out).back());
    EXPECT_EQ(final["e"], "final");
    // A score that had wrapped round could come out negative.
    EXPECT_GT(final["score"].get<int>(), 0);

    // The same level must also come to an end under `simulate`, which plays it without a script.
    const Result simulate = Run({"simulate", "--content", Content(), file, "--runs", "1", "--json"});
    ASSERT_EQ(simulate.Code, 0) << simulate.Err;
    EXPECT_GT(nlohmann::json::parse(simulate.Out)["meanScore"].get<double>(), 0);
}

// The final score is what the log's score events added up, and so is the sum of the removals'
// scores: no score is added without being told, none is told twice. Over the pinned replays,
// which play boosters, combinations and long cascades.
TEST_F(ReplayCommandTest, FinalScoreIsTheSumOfTheScoreEvents)
{
    // Scripts and content both come from the test folder, not from Content(), so editing the
    // game's levels does not make the scripts' moves invalid.
    const std::string pinned = std::string(BB_SOURCE_DIR) + "/tests/cli/pinned_outcomes";
    for (const char* level : {"level_02", "level_05", "level_06", "level_08", "level_09"})
    {
        const Result result =
            Run({"replay", "--content", std::string(BB_SOURCE_DIR) + "/tests/cli/pinned_content", level,
                 "--seed", "3", "--script", pinned + "/" + level + ".txt"});
        ASSERT_EQ(result.Code, 0) << result.Err;
        // Two independent sums: `told` from the steps of the score events, `removed` from the
        // scores of the removals. With the events 0 to 30 and 30 to 90, `told` is 90, and the
        // removals must add up to 90 as well.
        long long told = 0;
        long long removed = 0;
        int last = 0;
        for (const std::string& line : Lines(result.Out))
        {
            const nlohmann::json e = nlohmann::json::parse(line);
            if (e["e"] == "score")
            {
                // Each event must start where the last one ended, the first at 0, so a change of
                // score that was not logged shows up as a gap.
                EXPECT_EQ(e["old"].get<int>(), last) << level;
                last = e["new"].get<int>();
                told += e["new"].get<int>() - e["old"].get<int>();
            }
            else if (e["e"] == "remove")
            {
                removed += e["score"].get<int>();
            }
            else if (e["e"] == "final")
            {
                // Without this a replay that scored nothing would pass, as all three numbers would
                // be 0.
                EXPECT_GT(e["score"].get<int>(), 0) << level;
                EXPECT_EQ(e["score"].get<long long>(), told) << level;
                EXPECT_EQ(e["score"].get<long long>(), removed) << level;
            }
        }
    }
}

// A win with moves left: the log tells the bonus before the end, and the final score is the
// removals' scores plus that bonus.
TEST_F(ReplayCommandTest, AWinWithMovesLeftLogsItsBonus)
{
    // The goal is three blocks of any of the four colours on the sheet, so the first match wins.
    // One of the 12 moves is spent on it, and the 11 left earn 25 each: 275 points.
    const std::string level = Write("first_match.json", R"({"LevelId": "first_match", "LogicData": {
        "Moves": 12, "MovesLeftBonus": 25, "BlockSheet": [{"Block": "red", "Weight": 1},
        {"Block": "blue", "Weight": 1}, {"Block": "green", "Weight": 1}, {"Block": "yellow", "Weight": 1}],
        "VictoryConditions": [{"Type": "Remove", "Value": 3, "Definitions": ["red", "blue", "green", "yellow"]}]}})");
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(Content(), errors);
    const LevelFile file = LevelFile::LoadFile(level, content->Blocks());
    // The seed 4 is also the one given to `replay` below, so that the swap found here is legal
    // there.
    GameInstance game(file.LogicData, content->Blocks().Registry(), 4);
    game.Start();
    const auto* swap = std::get_if<SwapInteraction>(&game.Board->PossibleInteractions.front());
    // The first interaction on the list has to be a swap; for another kind get_if returns null and
    // the test stops here.
    ASSERT_NE(swap, nullptr);
    const Position a = swap->Source->Position();
    const Position b = swap->Target->Position();
    const char* direction = b.X > a.X ? "right" : b.X < a.X ? "left" : b.Y > a.Y ? "down" : "up";
    const std::string script = Write("script.txt", "swap " + std::to_string(a.X) + " " + std::to_string(a.Y) +
                                                       " " + direction + "\n");

    const Result result = Run({"replay", "--content", Content(), level, "--seed", "4", "--script", script});
    ASSERT_EQ(result.Code, 0) << result.Err;
    long long removed = 0;
    int bonusLines = 0;
    // Set by the "end" event; a bonus line that is read after it fails the test.
    bool ended = false;
    for (const std::string& line : Lines(result.Out))
    {
        const nlohmann::json e = nlohmann::json::parse(line);
        if (e["e"] == "remove")
        {
            removed += e["score"].get<int>();
        }
        else if (e["e"] == "bonus")
        {
            EXPECT_FALSE(ended) << "the bonus comes before the end";
            EXPECT_EQ(e["moves"], 11);
            EXPECT_EQ(e["each"], 25);
            EXPECT_EQ(e["points"], 275);
            ++bonusLines;
        }
        else if (e["e"] == "end")
        {
            ended = true;
        }
        else if (e["e"] == "final")
        {
            EXPECT_EQ(e["status"], "Victory");
            EXPECT_EQ(e["moves"], 11);
            // The bonus does not appear among the removals, so it is added once to their sum.
            EXPECT_EQ(e["score"].get<long long>(), removed + 275);
        }
    }
    // The checks on the bonus run only when such a line turns up; the count makes sure that there
    // was one, and not two.
    EXPECT_EQ(bonusLines, 1);
}

TEST_F(ReplayCommandTest, ScriptParsesEveryGesture)
{
    using Vantrel::Cli::Gesture;
    const auto gestures = Vantrel::Cli::ReplayScript::Parse(
        "swap 3 4 down\n  tap 1 2\n#x\ndoubletap 5 6 # special\nbooster blockcolor\n", "s.txt");
    ASSERT_EQ(gestures.size(), 4u);
    EXPECT_EQ(gestures[0].Kind, Gesture::EKind::Swap);
    EXPECT_EQ(gestures[0].X, 3);
    EXPECT_EQ(gestures[0].Y, 4);
    EXPECT_EQ(gestures[0].Direction, EDirection::Down);
    EXPECT_EQ(gestures[1].Kind, Gesture::EKind::Tap);
    EXPECT_EQ(gestures[1].Line, 2);
    EXPECT_EQ(gestures[2].Kind, Gesture::EKind::DoubleTap);
    EXPECT_EQ(gestures[2].Line, 4);
    EXPECT_EQ(gestures[3].Booster, EBoosterType::BlockColor);
}

} // namespace
