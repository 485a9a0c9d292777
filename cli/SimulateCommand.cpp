/*
 * Plays one level with the chosen bot and again with random moves, then prints how hard the level
 * is. Run reads the options, loads the level, works out which run indices belong to this process
 * and gets raw totals for both bots. The chosen bot's totals are summarised in Run, where time and
 * thread count are added; the writers summarise the random bot's totals themselves. Content errors
 * end in exit code 1 with their text on `err`, while usage errors are thrown on to the caller.
 */
#include "cli/SimulateCommand.h"

#include "cli/Arguments.h"
#include "cli/ContentFolder.h"
#include "cli/LevelLocator.h"
#include "cli/UsageError.h"
#include "logic/content/ContentError.h"

#include <chrono>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// Turns the two fractions into one percentage range: 0.431 and 0.569 become "43.1-56.9%".
std::string Interval(const SimulationResult& result)
{
    return fmt::format("{0:.1f}-{1:.1f}%", 100.0 * result.WinRateLow, 100.0 * result.WinRateHigh);
}
} // namespace

// The defaults of SimulationOptions serve as fallbacks for what is not given. The bot has to be
// read before --depth and --rollouts, because whether those are allowed depends on its kind.
SimulationOptions SimulateCommand::ReadOptions(const Arguments& arguments, bool lookaheadAlways)
{
    SimulationOptions options;
    options.Runs = arguments.GetInt("runs", options.Runs, 1, Simulator::MAX_RUNS);
    options.Seed = arguments.GetUnsigned("seed", options.Seed);
    // The standard library may answer 0 when it cannot tell the number of cores; one thread is
    // used then.
    const unsigned cores = std::thread::hardware_concurrency();
    // The outer min caps the default as well, since a machine can have more cores than
    // MAX_THREADS.
    options.Threads = std::min(
        arguments.GetInt("threads", cores == 0 ? 1 : static_cast<int>(cores), 1, Simulator::MAX_THREADS),
        Simulator::MAX_THREADS);
    if (const auto bot = arguments.Get("bot"))
    {
        const auto kind = ParseBotKind(*bot);
        if (!kind)
        {
            throw UsageError("unknown bot '" + *bot + "' (expected greedy, lookahead or random)");
        }
        options.Bot.Kind = *kind;
    }
    for (const char* name : {"depth", "rollouts"})
    {
        // Refusing the option keeps a user from believing that it changed a bot which does not use
        // it.
        if (arguments.Has(name) && !lookaheadAlways && options.Bot.Kind != EBotKind::Lookahead)
        {
            throw UsageError(std::string("--") + name +
                             " is an option of the lookahead bot (--bot lookahead)");
        }
    }
    // A depth of 0 is allowed, but at least one rollout is required.
    options.Bot.Depth = arguments.GetInt("depth", options.Bot.Depth, 0, BotOptions::MAX_DEPTH);
    options.Bot.Rollouts = arguments.GetInt("rollouts", options.Bot.Rollouts, 1, BotOptions::MAX_ROLLOUTS);
    if (const auto shard = arguments.Get("shard"))
    {
        options.Shard = RunShard::Parse(*shard);
    }
    return options;
}

std::string SimulateCommand::Describe(const BotOptions& bot)
{
    if (bot.Kind != EBotKind::Lookahead)
    {
        return std::string(ToString(bot.Kind));
    }
    return fmt::format("lookahead (depth {0}, {1} rollouts)", bot.Depth, bot.Rollouts);
}

int SimulateCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(
        args, {"content", "runs", "seed", "bot", "depth", "rollouts", "threads", "shard"}, {"json"}, 1);
    if (arguments.Positionals().empty())
    {
        throw UsageError("simulate needs a LEVEL (a level id or a level file)");
    }
    const SimulationOptions options = ReadOptions(arguments);
    try
    {
        const LevelLocator locator(ContentFolder::Resolve(arguments.Get("content")),
                                   arguments.Positionals()[0]);
        // The clocks start after the level is loaded, so reading files does not lower the reported
        // throughput.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = Simulator::ProcessCpuSeconds();
        const BlockDefinitionRegistry& registry = locator.Content().Blocks().Registry();
        // Without --shard the default shard is 1 of 1, which makes the range 0 to Runs, so the
        // whole and a share take the same path.
        const RunShard shard = options.Shard.value_or(RunShard{});
        const int first = shard.First(options.Runs);
        const int last = shard.Last(options.Runs);
        SimulationReport report{locator.Level().LevelId, options, {}, {}};
        int threads = 0;
        report.Bot = Simulator(locator.Level().LogicData, registry, options.Bot)
                         .Play(first, last, options.Seed, options.Threads, &threads);
        // The throughput is the bot's own.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpuSeconds = Simulator::ProcessCpuSeconds() - cpuStart;
        // The random bot gets the same seed and range, so both bots meet the same game seeds. When
        // the chosen bot is the random one, a second pass would only repeat the same runs, so its
        // totals are reused.
        report.Autoplay = options.Bot.Kind == EBotKind::Random
                              ? report.Bot
                              : Simulator(locator.Level().LogicData, registry, BotOptions(EBotKind::Random))
                                    .Play(first, last, options.Seed, options.Threads);
        // Summarize knows only the totals; thread count and times are filled in afterwards.
        SimulationResult result = Simulator::Summarize(report.Bot);
        result.Threads = threads;
        result.Seconds = seconds;
        result.CpuSeconds = cpuSeconds;
        // A shard is printed as JSON even without --json, because its totals are there to be
        // merged.
        if (arguments.Has("json") || options.Shard)
        {
            WriteJson(report, result, out);
        }
        else
        {
            WriteText(report, result, out);
        }
        if (options.Shard)
        {
            // This goes to `err` so that `out` holds nothing but the JSON line.
            err << fmt::format("shard {0}: {1} runs in {2:.3f} s on {3} {4}\n", shard.ToString(), result.Runs,
                               result.Seconds, threads, threads == 1 ? "thread" : "threads");
        }
    }
    catch (const ContentException& e)
    {
        err << e.Error.ToString() << '\n';
        return 1;
    }
    return 0;
}

void SimulateCommand::WriteText(const SimulationReport& report, const SimulationResult& result,
                                std::ostream& out)
{
    const SimulationOptions& options = report.Options;
    out << fmt::format("{0}: {1} runs, {2} bot, seed {3}, {4} {5}\n", report.LevelId, result.Runs,
                       Describe(options.Bot), options.Seed, result.Threads,
                       result.Threads == 1 ? "thread" : "threads");
    out << fmt::format("  win rate         {0:.1f}% ({1} of {2}; 95% interval {3})\n", 100.0 * result.WinRate,
                       result.Wins, result.Runs, Interval(result));
    // Without a win the expected number of attempts has no value, and Summarize leaves the field
    // untouched.
    out << fmt::format("  attempts         {0}\n",
                       result.Wins == 0 ? std::string("- (never won)")
                                        : fmt::format("{0:.2f} expected for a player of this strength",
                                                      result.ExpectedAttempts));
    out << fmt::format(
        "  cascades         {0:.1f}% of the goal progress came from cascades the bot did not make\n",
        100.0 * result.CascadeShare);
    const SimulationResult autoplay = Simulator::Summarize(report.Autoplay);
    // The comparison is strict: 120 wins in 200 runs is exactly the limit and gets no remark, 121
    // does.
    out << fmt::format("  autoplay         {0:.1f}% won by random moves (95% interval {1}){2}\n",
                       100.0 * autoplay.WinRate, Interval(autoplay),
                       autoplay.WinRate > AUTOPLAY_LIMIT ? ": the level plays itself" : "");
    out << fmt::format("  mean score       {0:.1f}\n", result.MeanScore);
    // The labels below are fixed text, so they must be kept in step with the order and values of
    // Simulator::PERCENTILES.
    const auto& p = result.WinScorePercentiles;
    out << fmt::format("  scores of wins   p10 {0}  p25 {1}  median {2}  p75 {3}  p90 {4}\n", p[0], p[1],
                       p[2], p[3], p[4]);
    // The count for 0 stars includes the lost runs, since PlayGame gives a loss no stars.
    out << fmt::format("  stars            0: {0}  1: {1}  2: {2}  3: {3}\n", result.Stars[0],
                       result.Stars[1], result.Stars[2], result.Stars[3]);
    // Wins without a star are hidden among the losses in the line above, so they are reported on
    // their own.
    if (result.WinsWithoutStar > 0)
    {
        out << fmt::format(
            "  warning          {0} wins earned no star (such a win unlocks nothing and pays nothing)\n",
            result.WinsWithoutStar);
    }
    out << fmt::format("  mean moves left  {0:.2f} ({1:.2f} on wins)\n", result.MeanMovesLeft,
                       result.MeanMovesLeftOnWin);
    out << fmt::format("  stuck            {0} runs could not end (no playable move)\n", result.Stuck);
    out << fmt::format("  shuffles         {0} boards without a move were shuffled\n", result.Shuffles);
    // Gives 0 instead of dividing by a time of zero. 5000 turns in 2.5 s make 2000 turns/s.
    const auto rate = [&](double seconds)
    { return seconds > 0 ? static_cast<double>(result.Turns) / seconds : 0.0; };
    out << fmt::format(
        "  throughput       {0} turns in {1:.3f} s ({2:.0f} turns/s wall-clock, {3:.0f} turns per "
        "CPU-second over {4:.3f} CPU-s)\n",
        result.Turns, result.Seconds, rate(result.Seconds), rate(result.CpuSeconds), result.CpuSeconds);
}

// Builds one object and prints it on a single line. The keys appear in the order they are set
// here, so moving a statement changes the output.
void SimulateCommand::WriteJson(const SimulationReport& report, const SimulationResult& result,
                                std::ostream& out)
{
    const SimulationOptions& options = report.Options;
    nlohmann::ordered_json json;
    if (options.Shard)
    {
        json["command"] = "simulate";
    }
    json["level"] = report.LevelId;
    json["bot"] = ToString(options.Bot.Kind);
    // The other bots take no depth or rollouts, so the keys are left out rather than shown with
    // values that had no effect.
    if (options.Bot.Kind == EBotKind::Lookahead)
    {
        json["depth"] = options.Bot.Depth;
        json["rollouts"] = options.Bot.Rollouts;
    }
    json["seed"] = options.Seed;
    if (options.Shard)
    {
        json["shard"] = options.Shard->ToString();
        // "runs", written by WriteFigures, is the shard's own number. Shard 1/4 of 200 runs has
        // runs 50 and runsOfWhole 200.
        json["runsOfWhole"] = options.Runs;
    }
    else
    {
        json["threads"] = result.Threads;
    }
    WriteFigures(result, json);
    const SimulationResult autoplay = Simulator::Summarize(report.Autoplay);
    // The JSON library makes an object of a list of pairs that each start with a string, and an
    // array of the two bare numbers.
    json["autoplay"] = {{"winRate", autoplay.WinRate},
                        {"winRateInterval", {autoplay.WinRateLow, autoplay.WinRateHigh}},
                        {"playsItself", autoplay.WinRate > AUTOPLAY_LIMIT}};
    if (options.Shard)
    {
        // The raw totals of both bots are needed because rates, intervals and percentiles of
        // shards cannot simply be added.
        json["totals"] = TotalsToJson(report.Bot);
        json["autoplayTotals"] = TotalsToJson(report.Autoplay);
    }
    else
    {
        json["seconds"] = result.Seconds;
        json["cpuSeconds"] = result.CpuSeconds;
    }
    out << json.dump() << '\n';
}

} // namespace Vantrel::Cli
