// Outcomes of the turn logic, pinned: simulations of every bot and replay logs over a frozen copy
// of the content (tests/cli/pinned_content), so that a faster or restructured turn can be shown
// to play exactly the same games. A change of the rules changes these on purpose; the test then
// prints what it got, to be checked and pinned again.
#include "CliFixture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace
{

std::string PinnedContent()
{
    return std::string(BB_SOURCE_DIR) + "/tests/cli/pinned_content";
}

std::string Outcomes()
{
    return std::string(BB_SOURCE_DIR) + "/tests/cli/pinned_outcomes";
}

nlohmann::json Expected()
{
    std::ifstream file(Outcomes() + "/expected.json");
    return nlohmann::json::parse(file);
}

std::string Fnv1a(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text)
    {
        hash = (hash ^ c) * 0x100000001b3ull;
    }
    return fmt::format("{0:016x}", hash);
}

class PinnedOutcomeTest : public CliFixture
{
};

TEST_F(PinnedOutcomeTest, SimulationsPlayTheSameGames)
{
    const nlohmann::json expected = Expected();
    for (const nlohmann::json& pin : expected["simulate"])
    {
        std::vector<std::string> args = {"simulate",  "--content", PinnedContent(),
                                         "--threads", "4",         "--json"};
        for (const auto& arg : pin["args"])
        {
            args.push_back(arg.get<std::string>());
        }
        const Result result = Run(args);
        ASSERT_EQ(result.Code, 0) << result.Err;
        nlohmann::json actual = nlohmann::json::parse(result.Out);
        actual.erase("seconds");
        actual.erase("cpuSeconds");
        actual.erase("threads");
        // Figures that these pins predate.
        for (const char* derived :
             {"winRateInterval", "expectedAttempts", "cascadeShare", "winsWithoutStar", "autoplay"})
        {
            actual.erase(derived);
        }
        EXPECT_EQ(actual, pin["result"]) << pin["args"].dump() << "\nnow gives " << actual.dump();
    }
}

TEST_F(PinnedOutcomeTest, ReplaysPrintTheSameLogs)
{
    const nlohmann::json expected = Expected();
    for (const nlohmann::json& pin : expected["replay"])
    {
        const std::string level = pin["level"];
        const Result result =
            Run({"replay", "--content", PinnedContent(), level, "--seed",
                 std::to_string(pin["seed"].get<int>()), "--script", Outcomes() + "/" + level + ".txt"});
        ASSERT_EQ(result.Code, 0) << result.Err;
        const std::vector<std::string> lines = Lines(result.Out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), pin["final"].get<std::string>()) << level;
        EXPECT_EQ(lines.size(), pin["lines"].get<std::size_t>()) << level;
        EXPECT_EQ(Fnv1a(result.Out), pin["fnv1a"].get<std::string>()) << level;
    }
}

} // namespace
