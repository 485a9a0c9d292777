/*
 * Runs the match3 command line in-process and checks its exit code and what it writes to the
 * output and error streams. Three outcomes are kept apart: 0 for help, 2 with the usage on the
 * error stream for a command line that is malformed, and 1 for a well-formed command that cannot
 * go on, such as one with an unknown level. The malformed command lines form a table that drives
 * one parameterized test, so a new case needs only a new row.
 */
#include "CliFixture.h"

#include <algorithm>
#include <cstdlib>

namespace
{

using CommandLineTest = CliFixture;

TEST_F(CommandLineTest, HelpPrintsUsage)
{
    const Result result = Run({"help"});
    EXPECT_EQ(result.Code, 0);
    EXPECT_NE(result.Out.find("match3 simulate"), std::string::npos);
    EXPECT_NE(result.Out.find("the game in its window"), std::string::npos);
}

TEST_F(CommandLineTest, WithoutADisplayTheGameSaysSoInOneLineAndHowToRunHeadless)
{
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because setenv may invalidate the memory that getenv points to.
    const std::string kept = previous != nullptr ? previous : "";
    // With a driver name SDL does not know, opening the window fails even on a machine that has a
    // display.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    const Result result = Run({"--content", Content()});
    // Tests the pointer and not the copy, since a variable that was set but empty must be told
    // apart from one that was not set. Without restoring it, later tests in the same process would
    // inherit the bogus driver.
    if (previous != nullptr)
    {
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    }
    else
    {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(result.Code, 1);
    // One newline in all: the message is a single finished line with no usage text after it.
    EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
    EXPECT_NE(result.Err.find("no display"), std::string::npos) << result.Err;
    EXPECT_NE(result.Err.find("--headless"), std::string::npos) << result.Err;
}

TEST_F(CommandLineTest, HelpPrintsTheUsageOnStandardOutput)
{
    // Help wins wherever it stands. The replay case lacks its required --seed and --script and
    // still succeeds, and the validate case names a folder x that never has to exist.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--help"}, "match3 difficulty"},
        {{"-h"}, "match3 validate"},
        {{"simulate", "--help"}, "match3 simulate [--content DIR] LEVEL"},
        {{"replay", "level_01", "-h"}, "match3 replay [--content DIR] LEVEL --seed N --script FILE"},
        {{"validate", "--content", "x", "--help"}, "match3 validate [--content DIR]"},
        {{"difficulty", "--help"}, "match3 difficulty [--content DIR]"},
    };
    for (const auto& [args, usage] : cases)
    {
        const Result result = Run(args);
        EXPECT_EQ(result.Code, 0) << args.front();
        EXPECT_NE(result.Out.find("Usage:"), std::string::npos) << result.Out;
        EXPECT_NE(result.Out.find(usage), std::string::npos) << result.Out;
        EXPECT_TRUE(result.Err.empty()) << result.Err;
    }
    // A command's own help names that command only.
    EXPECT_EQ(Run({"simulate", "--help"}).Out.find("match3 replay"), std::string::npos);
    // An unknown command stays an error even when help is asked for.
    EXPECT_EQ(Run({"frobnicate", "--help"}).Code, 2);
}

// One malformed command line and the error it must cause. Message is the text right after "match3:
// " and may be just its beginning, as in "--threads must be".
struct BadCommandLine
{
    // Becomes part of the test's name, so it must be unique within the table and made of letters,
    // digits and underscores.
    const char* Name;
    std::vector<std::string> Args;
    std::string Message;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct.
// Without it, failures would show the parameter as raw bytes.
void PrintTo(const BadCommandLine& value, std::ostream* os)
{
    *os << value.Name;
}

// Uses WithParamInterface because CliFixture already derives from testing::Test, and TestWithParam
// would bring in a second Test base.
class BadCommandLineTest : public CliFixture, public testing::WithParamInterface<BadCommandLine>
{
};

TEST_P(BadCommandLineTest, PrintsUsageAndExitsWith2)
{
    const Result result = Run(GetParam().Args);
    EXPECT_EQ(result.Code, 2);
    EXPECT_NE(result.Err.find("match3: " + GetParam().Message), std::string::npos) << result.Err;
    EXPECT_NE(result.Err.find("Usage:"), std::string::npos);
    EXPECT_TRUE(result.Out.empty());
}

// Several rows mark an edge. A depth of 51 and 257 threads lie one past their limits, and shards
// 0/4 and 5/4 lie just outside 1 to 4. 99999999999999999999 does not fit in 64 bits, yet must be
// reported as above the bound and not as something other than a number. "--content --x" shows that
// a word starting with two dashes is not taken as a value, whereas the -1 after --seed is taken
// and then refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLineTest,
    testing::Values(
        BadCommandLine{"UnknownCommand", {"frobnicate"}, "unknown command 'frobnicate'"},
        BadCommandLine{"UnknownBot", {"simulate", "level_01", "--bot", "smart"}, "unknown bot 'smart'"},
        BadCommandLine{"ZeroRuns",
                       {"simulate", "level_01", "--runs", "0"},
                       "--runs must be a whole number of at least 1"},
        BadCommandLine{
            "NegativeRuns", {"difficulty", "--runs=-3"}, "--runs must be a whole number of at least 1"},
        BadCommandLine{
            "RunsNotANumber", {"simulate", "level_01", "--runs", "many"}, "--runs must be a whole number"},
        BadCommandLine{"ZeroThreads", {"simulate", "level_01", "--threads", "0"}, "--threads must be"},
        BadCommandLine{
            "SeedNotANumber", {"simulate", "level_01", "--seed", "-1"}, "--seed must be a whole number"},
        BadCommandLine{"MissingValueAtEnd",
                       {"replay", "level_01", "--script", "s.txt", "--seed"},
                       "--seed needs a value"},
        BadCommandLine{
            "MissingValueBeforeOption", {"validate", "--content", "--x"}, "--content needs a value"},
        BadCommandLine{"MissingScript", {"replay", "level_01", "--seed", "1"}, "--script is required"},
        BadCommandLine{"MissingLevel", {"simulate", "--runs", "3"}, "simulate needs a LEVEL"},
        BadCommandLine{"TwoLevels", {"simulate", "level_01", "level_02"}, "unexpected argument 'level_02'"},
        BadCommandLine{"UnknownOption", {"validate", "--contents", "x"}, "unknown option --contents"},
        BadCommandLine{"RepeatedOption",
                       {"simulate", "level_01", "--runs", "1", "--runs", "2"},
                       "--runs is given twice"},
        BadCommandLine{"FlagWithValue", {"simulate", "level_01", "--json=yes"}, "--json takes no value"},
        BadCommandLine{"DepthWithoutLookahead",
                       {"simulate", "level_01", "--bot", "greedy", "--depth", "2"},
                       "--depth is an option of the lookahead bot"},
        BadCommandLine{"ZeroRollouts",
                       {"simulate", "level_01", "--bot", "lookahead", "--rollouts", "0"},
                       "--rollouts must be a whole number of at least 1"},
        BadCommandLine{
            "NegativeDepth", {"difficulty", "--depth", "-1"}, "--depth must be a whole number of at least 0"},
        BadCommandLine{"BotOfDifficulty", {"difficulty", "--bot", "greedy"}, "unknown option --bot"},
        BadCommandLine{"UnknownPurchaseFailure",
                       {"--fail-purchases", "sometimes"},
                       "--fail-purchases takes cancelled|declined|unavailable|pending|offline|unknown"},
        // Every count of work has a documented bound, refused before anything is played.
        BadCommandLine{"RunsAboveTheirBound",
                       {"simulate", "level_01", "--runs", "2147483647"},
                       "--runs must be at most 10000000, not '2147483647'"},
        BadCommandLine{"RunsBeyondAnyInteger",
                       {"difficulty", "--runs", "99999999999999999999"},
                       "--runs must be at most 10000000"},
        BadCommandLine{"RolloutsAboveTheirBound",
                       {"simulate", "level_01", "--bot", "lookahead", "--rollouts", "2147483647"},
                       "--rollouts must be at most 100"},
        BadCommandLine{"DepthAboveItsBound", {"difficulty", "--depth", "51"}, "--depth must be at most 50"},
        BadCommandLine{"ThreadsAboveTheirBound",
                       {"simulate", "level_01", "--threads", "257"},
                       "--threads must be at most 256"},
        BadCommandLine{"ShardZero", {"simulate", "level_01", "--shard", "0/4"}, "--shard must be I/N"},
        BadCommandLine{"ShardPastTheCount", {"difficulty", "--shard", "5/4"}, "--shard must be I/N"},
        BadCommandLine{"ShardWithoutCount", {"difficulty", "--shard", "3"}, "--shard must be I/N"},
        BadCommandLine{
            "UnknownBotOfLadder", {"difficulty", "--bots", "greedy,smart"}, "--bots: unknown bot 'smart'"},
        BadCommandLine{"LadderRolloutsOutOfBounds",
                       {"difficulty", "--bots", "lookahead:2x0"},
                       "--bots: unknown bot 'lookahead:2x0'"},
        BadCommandLine{"LadderTwice", {"difficulty", "--bots", "greedy,greedy"}, "--bots names greedy twice"},
        BadCommandLine{"LadderAndDepth",
                       {"difficulty", "--bots", "greedy", "--depth", "3"},
                       "--depth and --rollouts set the default ladder's lookahead bot"},
        BadCommandLine{"ShardWithMarkdown",
                       {"difficulty", "--shard", "1/2", "--markdown"},
                       "a shard prints mergeable JSON"},
        BadCommandLine{"MergeWithoutFiles", {"merge"}, "merge needs the FILEs"},
        BadCommandLine{"OutputWithoutMarkdown",
                       {"difficulty", "--output", "x.md"},
                       "--output names the file that --markdown writes"}),
    [](const testing::TestParamInfo<BadCommandLine>& test) { return std::string(test.param.Name); });

// The command line itself is well formed and only the content lacks the level, hence exit code 1
// and not 2.
TEST_F(CommandLineTest, UnknownLevelIsAContentProblem)
{
    const Result result = Run({"simulate", "--content", Content(), "level_99", "--runs", "1"});
    EXPECT_EQ(result.Code, 1);
    EXPECT_NE(result.Err.find("no level with the id 'level_99'"), std::string::npos) << result.Err;
}

TEST_F(CommandLineTest, MissingLevelFileIsNamed)
{
    const Result result = Run({"simulate", "--content", Content(), "nowhere/level.json", "--runs", "1"});
    EXPECT_EQ(result.Code, 1);
    // A path to a .json file is reported as a missing file, not as an unknown level id. Comparing
    // the whole text also rules out a usage text after it.
    EXPECT_EQ(result.Err, "nowhere/level.json: file not found\n");
}

} // namespace
