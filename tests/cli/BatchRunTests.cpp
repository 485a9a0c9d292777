// Runs spread over shards and threads, and the figures that summarize them.
#include "CliFixture.h"
#include "cli/DifficultyTable.h"
#include "cli/RunShard.h"
#include "cli/Simulator.h"

#include <nlohmann/json.hpp>

namespace
{
using Vantrel::Cli::BotOptions;
using Vantrel::Cli::DifficultyRow;
using Vantrel::Cli::DifficultyTable;
using Vantrel::Cli::EBotKind;
using Vantrel::Cli::RunResult;
using Vantrel::Cli::RunShard;
using Vantrel::Cli::RunTotals;
using Vantrel::Cli::Simulator;
using Vantrel::Cli::WilsonInterval;

// The expected values fit the Wilson formula at 95% (z = 1.96). For 0 wins of 10 the upper bound
// is z² / (n + z²) = 3.84 / 13.84 = 0.2775, and 10 of 10 is its mirror image, 1 - 0.2775 = 0.7225.
// With no runs at all nothing is known, so the interval is the whole range from 0 to 1 and no
// division by zero may show.
TEST(WilsonIntervalTest, MatchesTheTextbookFigures)
{
    struct Case
    {
        long long Wins;
        long long Runs;
        double Low;
        double High;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0.0, 1.0},
                                           {0, 10, 0.0, 0.2775},
                                           {10, 10, 0.7225, 1.0},
                                           {5, 10, 0.2366, 0.7634},
                                           {650, 1000, 0.6199, 0.6789}})
    {
        const auto interval = WilsonInterval(c.Wins, c.Runs);
        // The table has four decimals, so half a unit of the last one is allowed.
        EXPECT_NEAR(interval[0], c.Low, 5e-5) << c.Wins << " of " << c.Runs;
        EXPECT_NEAR(interval[1], c.High, 5e-5) << c.Wins << " of " << c.Runs;
    }
}

// Adds the same 40 results once as a whole and once in two parts, then compares the totals and
// checks the summary against figures worked out from the list itself.
TEST(RunTotalsTest, SharesAddUpToTheWhole)
{
    std::vector<RunResult> results;
    for (int i = 0; i < 40; ++i)
    {
        RunResult result;
        // Loses the 14 multiples of 3 between 0 and 39, which leaves the 26 wins expected below.
        result.Won = i % 3 != 0;
        result.Score = 100 * (i % 7);
        // A win whose index is a multiple of 4 gets 0 stars, such as run 4, so the data holds
        // starless wins as well as losses.
        result.Stars = result.Won ? i % 4 : 0;
        result.MovesLeft = i % 5;
        result.Turns = 10 + i;
        result.OwnProgress = 1000;
        // The cascade share is taken of both kinds of progress together: 250 / (1000 + 250) = 0.2.
        result.CascadeProgress = 250;
        results.push_back(result);
    }
    RunTotals whole;
    RunTotals first;
    RunTotals second;
    for (std::size_t i = 0; i < results.size(); ++i)
    {
        whole.Add(results[i]);
        (i < 13 ? first : second).Add(results[i]);
    }
    // The first 13 runs are added after the 27 later ones, so the totals must not depend on the
    // order of adding.
    second.Add(first);
    EXPECT_EQ(second, whole);
    const auto summary = Simulator::Summarize(whole);
    EXPECT_EQ(summary.Wins, 26);
    EXPECT_DOUBLE_EQ(summary.ExpectedAttempts, 40.0 / 26.0);
    EXPECT_DOUBLE_EQ(summary.CascadeShare, 0.2);
    // Wins with 0 stars are counted apart from losses.
    int starless = 0;
    for (const RunResult& result : results)
    {
        starless += result.Won && result.Stars == 0 ? 1 : 0;
    }
    EXPECT_EQ(summary.WinsWithoutStar, starless);
    // Nearest-rank percentiles of the won scores, as a sorted list gives them.
    std::vector<int> scores;
    for (const RunResult& result : results)
    {
        if (result.Won)
        {
            scores.push_back(result.Score);
        }
    }
    std::sort(scores.begin(), scores.end());
    // Adding 99 before dividing by 100 rounds the rank up, and the -1 turns it into an index. With
    // 26 won scores the 50th percentile has rank 1399 / 100 = 13, index 12, and the 90th has rank
    // 2439 / 100 = 24, index 23.
    EXPECT_EQ(summary.WinScorePercentiles[2], scores[(50 * scores.size() + 99) / 100 - 1]);
    EXPECT_EQ(summary.WinScorePercentiles[4], scores[(90 * scores.size() + 99) / 100 - 1]);
    // Shard output carries totals as JSON, so the round trip must keep every compared field.
    EXPECT_EQ(Vantrel::Cli::TotalsFromJson(Vantrel::Cli::TotalsToJson(whole)), whole);
}

// Shard numbers start at 1, while runs are counted from 0 with Last exclusive. Each shard must
// begin where the one before ended, which rules out gaps and overlaps. With 1 run and 13 shards
// most shards are empty, and these must still keep the chain intact.
TEST(RunShardTest, SharesCoverEveryRunOnce)
{
    for (const int runs : {1, 7, 1000})
    {
        for (const int count : {1, 3, 8, 13})
        {
            int next = 0;
            for (int index = 1; index <= count; ++index)
            {
                const RunShard shard{index, count};
                EXPECT_EQ(shard.First(runs), next) << runs << " " << shard.ToString();
                next = shard.Last(runs);
            }
            EXPECT_EQ(next, runs);
        }
    }
}

TEST(DifficultyWarningsTest, StarsMustRewardSkillAndEveryWinEarnsAStar)
{
    // Builds totals in which every run is won, so the bots differ only in their stars. Stars is
    // indexed by the number of stars: totals(1000, 0, 4) gives {4, 0, 996, 0}.
    const auto totals = [](long long runs, long long threeStars, long long starlessWins)
    {
        RunTotals t;
        t.Runs = runs;
        t.Wins = runs;
        t.Stars = {starlessWins, 0, runs - threeStars - starlessWins, threeStars};
        t.WinsWithoutStar = starlessWins;
        return t;
    };
    const std::vector<BotOptions> bots{BotOptions(EBotKind::Random), BotOptions(EBotKind::Greedy),
                                       BotOptions(EBotKind::Lookahead)};
    DifficultyTable table(1000, 1, bots);
    struct Case
    {
        const char* Name;
        std::vector<RunTotals> Totals;
        std::vector<std::string> Warnings;
    };
    // The totals of a case stand in the order of the bots: random, greedy, lookahead. In the
    // falling case greedy has 300 of 1000 three-star results and lookahead 100, hence 30.0%
    // against 10.0%. In the close case 95 against 100 is also a drop, but too small to report.
    const std::vector<Case> cases{
        {"rising", {totals(1000, 0, 0), totals(1000, 100, 0), totals(1000, 200, 0)}, {}},
        // Within chance of each other: no warning.
        {"close", {totals(1000, 0, 0), totals(1000, 100, 0), totals(1000, 95, 0)}, {}},
        {"falling",
         {totals(1000, 0, 0), totals(1000, 300, 0), totals(1000, 100, 0)},
         {"lv: lookahead:2x3 earns fewer three-star results (10.0%) than the weaker greedy (30.0%): stars "
          "must "
          "reward skill"}},
        {"starless",
         {totals(1000, 0, 0), totals(1000, 0, 4), totals(1000, 0, 0)},
         {"lv: greedy: 4 of 1000 wins earned no star (such a win unlocks nothing and pays nothing)"}},
    };
    for (const Case& c : cases)
    {
        DifficultyRow row{"lv", 20, {}, c.Totals};
        std::vector<std::string> warnings = table.Warnings(row);
        // Every case's random bot wins every run: the level plays itself.
        ASSERT_FALSE(warnings.empty()) << c.Name;
        EXPECT_EQ(warnings.front(),
                  "lv: plays itself: the random bot wins 100.0% of its runs (more than 60%)");
        // The warning shared by all cases is taken off, so that the rest can be compared with the
        // case's own list, which may be empty.
        warnings.erase(warnings.begin());
        EXPECT_EQ(warnings, c.Warnings) << c.Name;
    }
}

// Adds the steps the tests below share: a small content folder, the shard files of a command, and
// their merge. All files go into the scratch folder of the running test.
class BatchRunTest : public CliFixture
{
protected:
    // A content folder of two levels of the frozen content.
    std::string TwoLevels() const
    {
        const std::string frozen = std::string(BB_SOURCE_DIR) + "/tests/cli/pinned_content";
        // copy_file does not create folders, so they are made first. It also fails when the target
        // exists, so call this once per test.
        std::filesystem::create_directories(_scratch / "content/levels");
        std::filesystem::copy_file(frozen + "/blocks.json", _scratch / "content/blocks.json");
        for (const char* level : {"level_01", "level_04"})
        {
            std::filesystem::copy_file(frozen + "/levels/" + level + ".json",
                                       _scratch / "content/levels" / (std::string(level) + ".json"));
        }
        return (_scratch / "content").string();
    }

    // Runs every shard of a command, writes each output to a file and answers the files.
    std::vector<std::string> Shards(std::vector<std::string> args, int count, const std::string& threads)
    {
        std::vector<std::string> files;
        for (int index = 1; index <= count; ++index)
        {
            // A fresh copy for each shard, since options left over from the previous one would be
            // given twice.
            std::vector<std::string> shardArgs = args;
            shardArgs.insert(shardArgs.end(),
                             {"--threads", threads, "--shard", RunShard{index, count}.ToString()});
            const Result result = Run(shardArgs);
            // An EXPECT, because the ASSERT macros cannot be used in a function that returns a
            // value. A failed shard is reported and still gets its file.
            EXPECT_EQ(result.Code, 0) << result.Err;
            files.push_back(Write("shard_" + std::to_string(_written++) + ".json", result.Out));
        }
        return files;
    }

    // Does not check the exit code, because some callers expect the merge to fail.
    Result Merge(const std::vector<std::string>& files)
    {
        std::vector<std::string> args{"merge"};
        args.insert(args.end(), files.begin(), files.end());
        return Run(args);
    }

    // Goes on counting across calls of Shards, so a second set of shards in one test does not
    // overwrite the first.
    int _written = 0;
};

// The merge of any split of the runs prints, byte for byte, what one process playing all of them
// prints; and its figures are those of the plain run.
TEST_F(BatchRunTest, MergedShardsEqualTheWholeRun)
{
    const std::string content = TwoLevels();
    const std::vector<std::vector<std::string>> commands{
        {"simulate", "--content", content, "level_04", "--runs", "23", "--seed", "9", "--bot", "greedy"},
        {"difficulty", "--content", content, "--runs", "11", "--seed", "4", "--bots",
         "greedy,lookahead:0x1"}};
    for (const auto& command : commands)
    {
        // The reference is the whole run as the single shard 1/1, which prints the same mergeable
        // form as a merge does.
        const std::vector<std::string> whole = Shards(command, 1, "2");
        std::ifstream file(whole.front());
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Shard and thread counts vary together, as neither may show in the output. With 23 shards
        // the simulate command has one run for each, while the difficulty command, with --runs 11,
        // has more shards than runs.
        for (const auto& [count, threads] : {std::pair{2, "1"}, std::pair{5, "3"}, std::pair{23, "1"}})
        {
            std::vector<std::string> files = Shards(command, count, threads);
            // Handing the files over backwards shows that the merge does not rely on their order.
            std::reverse(files.begin(), files.end());
            const Result merged = Merge(files);
            ASSERT_EQ(merged.Code, 0) << merged.Err;
            EXPECT_EQ(merged.Out, expected) << command.front() << " in " << count << " shards";
        }
        std::vector<std::string> plain = command;
        plain.insert(plain.end(), {"--json", "--threads", "4"});
        const Result result = Run(plain);
        ASSERT_EQ(result.Code, 0) << result.Err;
        nlohmann::json figures = nlohmann::json::parse(result.Out);
        nlohmann::json sharded = nlohmann::json::parse(expected);
        // Drops from both sides what describes how the runs were made, such as time and threads,
        // and the raw totals that serve merging. Erasing a key that is absent does nothing, so one
        // list serves both commands. What remains are the figures, which must be equal.
        for (const char* key : {"seconds", "cpuSeconds", "threads", "command", "shard", "runsOfWhole",
                                "totals", "autoplayTotals"})
        {
            figures.erase(key);
            sharded.erase(key);
        }
        // The totals of each bot lie deeper than the erase above reaches. The check for the key
        // matters because operator[] would otherwise insert an empty "levels" into the simulate
        // result.
        if (sharded.contains("levels"))
        {
            for (auto& level : sharded["levels"])
            {
                for (auto& bot : level["bots"])
                {
                    bot.erase("totals");
                }
            }
        }
        EXPECT_EQ(figures, sharded) << command.front();
    }
}

TEST_F(BatchRunTest, MergeRefusesAnIncompleteOrMixedSet)
{
    const std::string content = TwoLevels();
    const std::vector<std::string> simulate{"simulate", "--content", content, "level_01",
                                            "--runs",   "6",         "--bot", "random"};
    const std::vector<std::string> three = Shards(simulate, 3, "1");
    // The same command and shard count with another seed, so its shards differ from the first set
    // only in the run they belong to.
    std::vector<std::string> otherSeed = simulate;
    otherSeed.insert(otherSeed.end(), {"--seed", "2"});
    const std::vector<std::string> other = Shards(otherSeed, 3, "1");
    const std::string plain = Write(
        "plain.json",
        Run({"simulate", "--content", content, "level_01", "--runs", "2", "--bot", "random", "--json"}).Out);
    struct Case
    {
        const char* Name;
        std::vector<std::string> Files;
        std::string Message;
    };
    // Each set has one thing wrong. The "other run" case still holds shards 1, 2 and 3 of 3, so
    // counting the shards alone would accept it.
    const std::vector<Case> cases{
        {"missing", {three[0], three[2]}, "shards missing of 3: 2"},
        {"twice", {three[0], three[0], three[1], three[2]}, "shard 1/3 is given twice"},
        {"other run", {three[0], other[1], three[2]}, "a shard of another run"},
        {"not a shard", {plain}, plain + ": not the output of a run with --shard"},
        {"no file", {(_scratch / "none.json").string()}, "none.json"},
    };
    for (const Case& c : cases)
    {
        const Result result = Merge(c.Files);
        EXPECT_EQ(result.Code, 1) << c.Name;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << c.Name << ": " << result.Err;
        // A refused merge must not leave partial figures on standard output, where a caller could
        // take them for a result.
        EXPECT_TRUE(result.Out.empty()) << c.Name;
    }
}

// The files difficulty writes are checked before anything is played.
TEST_F(BatchRunTest, DifficultyChecksItsOutputsFirst)
{
    // A folder whose name looks like a file, to be refused as a target of both --output and
    // --plot.
    std::filesystem::create_directories(_scratch / "folder.md");
    // A plain file where the last case needs a folder, so that file/curve.svg cannot be created.
    Write("file", "not a folder");
    // Does not exist, so a command that read the content first would fail with a different
    // message.
    const std::string missingContent = (_scratch / "no_content").string();
    struct Case
    {
        std::vector<std::string> Output;
        std::string Message;
    };
    const std::vector<Case> cases{
        {{"--markdown", "--output", (_scratch / "folder.md").string()}, "folder.md: is a folder"},
        {{"--plot", (_scratch / "folder.md").string()}, "folder.md: is a folder"},
        {{"--plot", (_scratch / "file/curve.svg").string()}, "curve.svg: cannot be written"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> args{"difficulty", "--content", missingContent, "--runs", "1"};
        args.insert(args.end(), c.Output.begin(), c.Output.end());
        const Result result = Run(args);
        EXPECT_EQ(result.Code, 1);
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        // Reported before the content is even read.
        EXPECT_EQ(result.Err.find("content folder not found"), std::string::npos) << result.Err;
    }
}

// The ladder: every bot of --bots on every level, the random one first (the autoplay figure), as
// JSON with one object per level and bot, and as the season's curve.
TEST_F(BatchRunTest, LadderPlaysEveryBotOnEveryLevel)
{
    const std::string content = TwoLevels();
    // The docs folder does not exist yet, so the command has to create it for the plot.
    const std::string plot = (_scratch / "docs/curve.svg").string();
    const Result result = Run({"difficulty", "--content", content, "--runs", "6", "--bots",
                               "greedy,lookahead:0x1,lookahead:1x2", "--json", "--plot", plot});
    ASSERT_EQ(result.Code, 0) << result.Err;
    const nlohmann::json json = nlohmann::json::parse(result.Out);
    // The random bot is not named in --bots, yet it comes first; the others keep the order given.
    EXPECT_EQ(json["bots"], nlohmann::json({"random", "greedy", "lookahead:0x1", "lookahead:1x2"}));
    ASSERT_EQ(json["levels"].size(), 2u);
    for (const auto& level : json["levels"])
    {
        ASSERT_EQ(level["bots"].size(), 4u);
        EXPECT_EQ(level["autoplay"]["winRate"], level["bots"][0]["winRate"]);
        for (const auto& bot : level["bots"])
        {
            EXPECT_EQ(bot["runs"], 6);
            EXPECT_LE(bot["winRateInterval"][0].get<double>(), bot["winRate"].get<double>());
            EXPECT_GE(bot["winRateInterval"][1].get<double>(), bot["winRate"].get<double>());
        }
    }
    std::ifstream file(plot);
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // rfind with position 0 can only match at the very start, so this tests a prefix without
    // searching the whole text.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // A curve per bot, a point and an interval per level and bot.
    const auto count = [&](const std::string& what)
    {
        std::size_t n = 0;
        for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
        {
            ++n;
        }
        return n;
    };
    // Three named bots and the random one make 4 curves, and 2 levels times 4 bots make 8 points.
    // An extra circle elsewhere in the drawing, for instance in a legend, would break the second
    // count.
    EXPECT_EQ(count("<polyline"), 4u);
    EXPECT_EQ(count("<circle"), 8u);
    EXPECT_NE(svg.find("lookahead:1x2"), std::string::npos);
}

} // namespace
