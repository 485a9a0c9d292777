/*
 * Checks that bots playing levels in bulk give repeatable results and that the figures are
 * reported correctly. The fixture's tests go through the command line and read the exit code
 * together with the JSON or text report. The SimulatorTest cases load the content themselves and
 * call the simulator directly, setting single games against batches and one bot against the other.
 * Where two simulations must agree, both start from the same fixed seeds, so a difference means
 * that something besides the seeds has leaked into the outcome.
 */
#include "CliFixture.h"
#include "cli/Simulator.h"
#include "logic/content/ContentSet.h"

#include <nlohmann/json.hpp>

namespace
{
using namespace Vantrel::Gameplay::Logic;
using Vantrel::Cli::EBotKind;

class SimulateCommandTest : public CliFixture
{
protected:
    // Drops the three fields that may differ between equal simulations, the two timings and the
    // thread count, so that callers can compare the rest as a whole. A failed run is only noted by
    // EXPECT_EQ, because ASSERT_EQ cannot be used in a function that returns a value; the parse
    // then throws if the output is no JSON.
    static nlohmann::json Simulate(const std::string& level, const std::string& bot, int threads)
    {
        const Result result = Run({"simulate", "--content", Content(), level, "--runs", "12", "--seed", "42",
                                   "--bot", bot, "--threads", std::to_string(threads), "--json"});
        EXPECT_EQ(result.Code, 0) << result.Err;
        nlohmann::json json = nlohmann::json::parse(result.Out);
        json.erase("seconds");
        json.erase("cpuSeconds");
        json.erase("threads");
        return json;
    }
};

TEST_F(SimulateCommandTest, ResultsDoNotDependOnTheThreadCount)
{
    for (const char* bot : {"random", "greedy"})
    {
        const nlohmann::json one = Simulate("level_04", bot, 1);
        EXPECT_EQ(one, Simulate("level_04", bot, 3)) << bot;
        // Twelve threads for the 12 runs is the far end: as many threads as games.
        EXPECT_EQ(one, Simulate("level_04", bot, 12)) << bot;
    }
}

TEST_F(SimulateCommandTest, JsonHasTheSummaryFields)
{
    const Result result = Run({"simulate", "--content", Content(), "level_01", "--runs", "5", "--seed", "3",
                               "--bot", "random", "--threads", "2", "--json"});
    ASSERT_EQ(result.Code, 0) << result.Err;
    const nlohmann::json json = nlohmann::json::parse(result.Out);
    for (const char* field :
         {"runs", "wins", "winRate", "meanScore", "stars", "meanMovesLeft", "turns", "seconds", "cpuSeconds"})
    {
        EXPECT_TRUE(json.contains(field)) << field;
    }
    EXPECT_EQ(json["runs"], 5);
    // The four star counts must add up to the 5 runs, so a lost run has to be counted in one of
    // them too.
    ASSERT_EQ(json["stars"].size(), 4u);
    int total = 0;
    for (const auto& count : json["stars"])
    {
        total += count.get<int>();
    }
    EXPECT_EQ(total, 5);
    EXPECT_GT(json["turns"].get<int>(), 0);
    // Win scores rise through the percentiles.
    const auto& p = json["winScorePercentiles"];
    EXPECT_LE(p["p10"].get<int>(), p["p50"].get<int>());
    EXPECT_LE(p["p50"].get<int>(), p["p90"].get<int>());
    // Compares two truths, not two numbers: the median win score is above 0 exactly when some run
    // was won. The check therefore holds whether or not the random bot wins.
    EXPECT_EQ(p["p50"].get<int>() > 0, json["wins"].get<int>() > 0);
}

TEST_F(SimulateCommandTest, TextReportNamesTheFigures)
{
    const Result result = Run(
        {"simulate", "--content", Content(), "level_01", "--runs", "3", "--bot", "random", "--threads", "1"});
    ASSERT_EQ(result.Code, 0) << result.Err;
    for (const char* label : {"win rate", "mean score", "stars", "mean moves left", "stuck", "shuffles",
                              "turns/s wall-clock", "turns per CPU-second"})
    {
        EXPECT_NE(result.Out.find(label), std::string::npos) << label;
    }
}

TEST_F(SimulateCommandTest, ReportsTheThreadsItUsed)
{
    // With 64 threads asked for and 1 run, 1 is reported; with 2 threads and 3 runs, both are.
    struct Case
    {
        const char* Threads;
        const char* Runs;
        int Used; // no more threads than runs play
    } cases[] = {{"64", "1", 1}, {"2", "3", 2}};
    for (const Case& c : cases)
    {
        std::vector<std::string> args{"simulate", "--content", Content(), "level_01",  "--runs",
                                      c.Runs,     "--bot",     "random",  "--threads", c.Threads};
        const Result text = Run(args);
        ASSERT_EQ(text.Code, 0) << text.Err;
        const std::string first = Lines(text.Out).front();
        // The thread count stands after the last comma and space of the report's first line; the 2
        // skips that pair.
        EXPECT_EQ(first.substr(first.rfind(", ") + 2),
                  std::to_string(c.Used) + (c.Used == 1 ? " thread" : " threads"));
        args.emplace_back("--json");
        const Result json = Run(args);
        ASSERT_EQ(json.Code, 0) << json.Err;
        EXPECT_EQ(nlohmann::json::parse(json.Out)["threads"], c.Used);
    }
}

// A full board of four colours that starts without a single move (a 2 x 2 tile of colours):
// every run begins with a shuffle, and no run may be left on a dead board.
TEST_F(SimulateCommandTest, DeadFourColourFullBoardIsNeverStuck)
{
    const std::string level = std::string(BB_SOURCE_DIR) + "/tests/cli/levels/full_board_four_colours.json";
    for (const char* bot : {"random", "greedy"})
    {
        const Result result = Run({"simulate", "--content", Content(), level, "--runs", "100", "--seed", "1",
                                   "--bot", bot, "--threads", "4", "--json"});
        ASSERT_EQ(result.Code, 0) << result.Err;
        const nlohmann::json json = nlohmann::json::parse(result.Out);
        EXPECT_EQ(json["stuck"], 0) << bot;
        // One shuffle at the start of each of the 100 runs makes 100 the least; later shuffles may
        // add to it.
        EXPECT_GE(json["shuffles"].get<int>(), 100) << bot;
    }
}

// A run's outcome follows from its two seeds alone.
TEST(SimulatorTest, PlayOneIsRepeatable)
{
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(std::string(BB_SOURCE_DIR) + "/content", errors);
    ASSERT_NE(content, nullptr);
    const auto& level = content->FindLevel("level_05")->Level.LogicData;
    const Vantrel::Cli::Simulator simulator(level, content->Blocks().Registry(), EBotKind::Greedy);
    // The first seed is the game's and the second the bot's, the order in which GameSeed and
    // BotSeed are passed in the next test.
    const auto a = simulator.PlayOne(11, 12);
    const auto b = simulator.PlayOne(11, 12);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.Turns, b.Turns);
    EXPECT_EQ(a.MovesLeft, b.MovesLeft);
    EXPECT_EQ(a.Won, b.Won);
    EXPECT_FALSE(a.Stuck);
    // A run ends only with the level: won, or every move spent.
    EXPECT_TRUE(a.Won || a.MovesLeft == 0);
    // Two runs with equal seeds would be the same game counted twice, so the run's number must
    // change the seed.
    EXPECT_NE(Vantrel::Cli::Simulator::GameSeed(42, 0), Vantrel::Cli::Simulator::GameSeed(42, 1));
    EXPECT_NE(Vantrel::Cli::Simulator::GameSeed(42, 0), Vantrel::Cli::Simulator::BotSeed(42, 0));
}

// A worker plays its games one after the other on one level, reset from a fresh copy before
// each: every game must end as it would on a level built for it alone.
TEST(SimulatorTest, GamesOnAReusedLevelEndAsOnFreshOnes)
{
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(std::string(BB_SOURCE_DIR) + "/content", errors);
    ASSERT_NE(content, nullptr);
    constexpr int RUNS = 6;
    constexpr std::uint64_t SEED = 9;
    for (const char* id : {"level_05", "level_19", "level_30"})
    {
        for (const EBotKind bot : {EBotKind::Random, EBotKind::Greedy})
        {
            SCOPED_TRACE(std::string(id) + (bot == EBotKind::Random ? " random" : " greedy"));
            const auto& level = content->FindLevel(id)->Level.LogicData;
            const Vantrel::Cli::Simulator simulator(level, content->Blocks().Registry(), bot);
            Vantrel::Cli::RunTotals fresh;
            for (int run = 0; run < RUNS; ++run)
            {
                // Uses the seeds that Play has to derive for runs 0 to 5. With any other
                // derivation the totals would differ even if the level were reset perfectly.
                fresh.Add(simulator.PlayOne(Vantrel::Cli::Simulator::GameSeed(SEED, run),
                                            Vantrel::Cli::Simulator::BotSeed(SEED, run)));
            }
            const Vantrel::Cli::RunTotals reused = simulator.Play(0, RUNS, SEED, 1);
            EXPECT_EQ(reused, fresh);
            // Keeps two empty totals from passing as equal.
            EXPECT_EQ(reused.Runs, RUNS);
        }
    }
}

// The greedy heuristic (chains, specials, goal blocks) must play clearly better than chance, on a
// level of the tests' own whose bubbles chance alone rarely clears.
TEST(SimulatorTest, GreedyBotBeatsRandomBot)
{
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(std::string(BB_SOURCE_DIR) + "/content", errors);
    ASSERT_NE(content, nullptr);
    const LevelFile file = LevelFile::LoadFile(
        std::string(BB_SOURCE_DIR) + "/tests/cli/levels/bubble_pairs.json", content->Blocks());
    const auto& level = file.LogicData;
    const auto greedy =
        Vantrel::Cli::Simulator(level, content->Blocks().Registry(), EBotKind::Greedy).Run(16, 5, 4);
    const auto random =
        Vantrel::Cli::Simulator(level, content->Blocks().Registry(), EBotKind::Random).Run(16, 5, 4);
    // A margin of at least five wins: if the random bot wins 3, the greedy one needs 8.
    EXPECT_GT(greedy.Wins, random.Wins + 4) << greedy.Wins << " vs " << random.Wins;
    EXPECT_EQ(greedy.Stuck, 0);
}

TEST_F(SimulateCommandTest, DifficultyPrintsOneRowPerLevel)
{
    const Result result =
        Run({"difficulty", "--content", Content(), "--runs", "2", "--depth", "0", "--rollouts", "1"});
    ASSERT_EQ(result.Code, 0) << result.Err;
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(Content(), errors);
    for (const auto& entry : content->Levels())
    {
        // The line break before the id and the space after it tie the match to the start of a row
        // and to the whole id.
        EXPECT_NE(result.Out.find("\n" + entry.Level.LevelId + " "), std::string::npos)
            << entry.Level.LevelId;
    }
}

} // namespace
