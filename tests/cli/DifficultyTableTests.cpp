/*
 * Checks the star percentages of the difficulty table, then the difficulty command that prints
 * such a table as a Markdown page. The command tests run on a small content folder built in the
 * scratch folder. Each figure on the page is compared with a separate simulate run of the same
 * level and bot, so both commands must be given the same runs, depth and rollouts. A last test
 * covers a page that cannot be written.
 */
#include "CliFixture.h"
#include "cli/DifficultyTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace
{
using Vantrel::Cli::DifficultyTable;
using Vantrel::Cli::SimulationResult;

TEST(DifficultyTableTest, StarSharesCountRunsWithAtLeastSoManyStars)
{
    struct Case
    {
        // Stars[n] is the number of runs that ended with n stars, so the four entries add up to
        // the runs. Shares holds the percentages with at least one, two and three stars: {5, 2, 2,
        // 1} is ten runs, of which 5, 3 and 1 qualify, giving 50, 30 and 10.
        std::array<int, 4> Stars;
        std::array<double, 3> Shares;
    };
    for (const Case& c : std::vector<Case>{{{10, 0, 0, 0}, {0, 0, 0}},
                                           {{5, 2, 2, 1}, {50, 30, 10}},
                                           {{0, 0, 0, 4}, {100, 100, 100}},
                                           {{1, 3, 0, 0}, {75, 0, 0}}})
    {
        SimulationResult result;
        result.Stars = c.Stars;
        result.Runs = c.Stars[0] + c.Stars[1] + c.Stars[2] + c.Stars[3];
        EXPECT_EQ(DifficultyTable::StarShares(result), c.Shares) << result.Runs;
    }
    // An empty result must give zeros; a NaN from dividing zero by zero would not compare equal.
    EXPECT_EQ(DifficultyTable::StarShares(SimulationResult()), (std::array<double, 3>{}));
}

class DifficultyCommandTest : public CliFixture
{
protected:
    // A content folder of two levels of the frozen content.
    std::string TwoLevels() const
    {
        // Frozen copies keep the figures expected below unchanged when the bundled levels are
        // retuned.
        const std::string frozen = std::string(BB_SOURCE_DIR) + "/tests/cli/pinned_content";
        std::filesystem::create_directories(_scratch / "content/levels");
        std::filesystem::copy_file(frozen + "/blocks.json", _scratch / "content/blocks.json");
        for (const char* level : {"level_01", "level_04"})
        {
            std::filesystem::copy_file(frozen + "/levels/" + level + ".json",
                                       _scratch / "content/levels" / (std::string(level) + ".json"));
        }
        return (_scratch / "content").string();
    }

    // Returns a fraction from 0 to 1, which the caller turns into a percentage.
    static double WinRate(const std::string& content, const std::string& level, const std::string& bot)
    {
        std::vector<std::string> args = {"simulate", "--content", content, level,   "--runs",
                                         "4",        "--bot",     bot,     "--json"};
        // These must equal the depth and rollouts passed to the difficulty command, or the two win
        // rates would come from different bots.
        if (bot == "lookahead")
        {
            args.insert(args.end(), {"--depth", "0", "--rollouts", "1"});
        }
        const Result result = Run(args);
        EXPECT_EQ(result.Code, 0) << result.Err;
        return nlohmann::json::parse(result.Out)["winRate"].get<double>();
    }
};

// The Markdown page holds a row per level and bot of the ladder with the same figures as simulate
// gives each bot.
TEST_F(DifficultyCommandTest, MarkdownRowsMatchTheSimulations)
{
    const std::string content = TwoLevels();
    const std::string page = (_scratch / "docs/difficulty.md").string();
    const Result result = Run({"difficulty", "--content", content, "--runs", "4", "--depth", "0",
                               "--rollouts", "1", "--markdown", "--output", page});
    ASSERT_EQ(result.Code, 0) << result.Err;
    EXPECT_NE(result.Out.find("wrote " + page), std::string::npos);
    std::ifstream file(page);
    std::vector<std::string> rows;
    for (std::string line; std::getline(file, line);)
    {
        if (line.rfind("| level_", 0) == 0)
        {
            rows.push_back(line);
        }
    }
    // The bot as simulate takes it, and its name on the page, where 0x1 stands for depth 0 and one
    // rollout.
    const std::vector<std::pair<std::string, std::string>> bots = {
        {"random", "random"}, {"greedy", "greedy"}, {"lookahead", "lookahead:0x1"}};
    // Without this check a page with no rows would skip the loop and pass.
    ASSERT_EQ(rows.size(), 2 * bots.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // Rows are grouped by level, then ordered by bot: row 4 is level_04 (4 is not below 3)
        // with greedy (4 % 3 = 1).
        const std::string level = i < bots.size() ? "level_01" : "level_04";
        const auto& [bot, name] = bots[i % bots.size()];
        const std::string expected =
            fmt::format("| {0} | {1} | {2} | {3:.1f}% |", level, i < bots.size() ? 15 : 25, name,
                        100 * WinRate(content, level, bot));
        // Only the first four columns are compared, such as "| level_04 | 25 | greedy | 75.0% |"
        // for three wins in four runs.
        EXPECT_EQ(rows[i].substr(0, expected.size()), expected);
        // Nine columns.
        EXPECT_EQ(std::count(rows[i].begin(), rows[i].end(), '|'), 10) << rows[i];
    }
}

TEST_F(DifficultyCommandTest, UnwritablePageIsReported)
{
    const std::string content = TwoLevels();
    // A plain file stands where the page's folder would be, so the folder cannot be created
    // whatever the user's permissions.
    Write("blocker", "a file where a folder should be");
    const std::string page = (_scratch / "blocker/difficulty.md").string();
    const Result result = Run({"difficulty", "--content", content, "--runs", "1", "--depth", "0",
                               "--rollouts", "1", "--markdown", "--output", page});
    EXPECT_EQ(result.Code, 1);
    EXPECT_NE(result.Err.find(page + ": cannot be written"), std::string::npos) << result.Err;
}

} // namespace
