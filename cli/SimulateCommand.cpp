#include "cli/SimulateCommand.h"

#include "cli/Arguments.h"
#include "cli/ContentFolder.h"
#include "cli/LevelLocator.h"
#include "cli/UsageError.h"
#include "logic/content/ContentError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

SimulationOptions SimulateCommand::ReadOptions(const Arguments& arguments, bool lookaheadAlways)
{
    SimulationOptions options;
    options.Runs = arguments.GetInt("runs", options.Runs, 1);
    options.Seed = arguments.GetUnsigned("seed", options.Seed);
    const unsigned cores = std::thread::hardware_concurrency();
    options.Threads = arguments.GetInt("threads", cores == 0 ? 1 : static_cast<int>(cores), 1);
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
        if (arguments.Has(name) && !lookaheadAlways && options.Bot.Kind != EBotKind::Lookahead)
        {
            throw UsageError(std::string("--") + name +
                             " is an option of the lookahead bot (--bot lookahead)");
        }
    }
    options.Bot.Depth = arguments.GetInt("depth", options.Bot.Depth, 0);
    options.Bot.Rollouts = arguments.GetInt("rollouts", options.Bot.Rollouts, 1);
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
        args, {"content", "runs", "seed", "bot", "depth", "rollouts", "threads"}, {"json"}, 1);
    if (arguments.Positionals().empty())
    {
        throw UsageError("simulate needs a LEVEL (a level id or a level file)");
    }
    const SimulationOptions options = ReadOptions(arguments);
    try
    {
        const LevelLocator locator(ContentFolder::Resolve(arguments.Get("content")),
                                   arguments.Positionals()[0]);
        const Simulator simulator(locator.Level().LogicData, locator.Content().Blocks().Registry(),
                                  options.Bot);
        const SimulationResult result = simulator.Run(options.Runs, options.Seed, options.Threads);
        if (arguments.Has("json"))
        {
            WriteJson(locator.Level().LevelId, options, result, out);
        }
        else
        {
            WriteText(locator.Level().LevelId, options, result, out);
        }
    }
    catch (const ContentException& e)
    {
        err << e.Error.ToString() << '\n';
        return 1;
    }
    return 0;
}

void SimulateCommand::WriteText(const std::string& levelId, const SimulationOptions& options,
                                const SimulationResult& result, std::ostream& out)
{
    out << fmt::format("{0}: {1} runs, {2} bot, seed {3}, {4} {5}\n", levelId, result.Runs,
                       Describe(options.Bot), options.Seed, result.Threads,
                       result.Threads == 1 ? "thread" : "threads");
    out << fmt::format("  win rate         {0:.1f}% ({1} of {2})\n", 100.0 * result.WinRate, result.Wins,
                       result.Runs);
    out << fmt::format("  mean score       {0:.1f}\n", result.MeanScore);
    const auto& p = result.WinScorePercentiles;
    out << fmt::format("  scores of wins   p10 {0}  p25 {1}  median {2}  p75 {3}  p90 {4}\n", p[0], p[1],
                       p[2], p[3], p[4]);
    out << fmt::format("  stars            0: {0}  1: {1}  2: {2}  3: {3}\n", result.Stars[0],
                       result.Stars[1], result.Stars[2], result.Stars[3]);
    out << fmt::format("  mean moves left  {0:.2f} ({1:.2f} on wins)\n", result.MeanMovesLeft,
                       result.MeanMovesLeftOnWin);
    out << fmt::format("  stuck            {0} runs could not end (no playable move)\n", result.Stuck);
    out << fmt::format("  shuffles         {0} boards without a move were shuffled\n", result.Shuffles);
    const auto rate = [&](double seconds)
    { return seconds > 0 ? static_cast<double>(result.Turns) / seconds : 0.0; };
    out << fmt::format(
        "  throughput       {0} turns in {1:.3f} s ({2:.0f} turns/s wall-clock, {3:.0f} turns per "
        "CPU-second over {4:.3f} CPU-s)\n",
        result.Turns, result.Seconds, rate(result.Seconds), rate(result.CpuSeconds), result.CpuSeconds);
}

void SimulateCommand::WriteJson(const std::string& levelId, const SimulationOptions& options,
                                const SimulationResult& result, std::ostream& out)
{
    nlohmann::ordered_json json;
    json["level"] = levelId;
    json["bot"] = ToString(options.Bot.Kind);
    if (options.Bot.Kind == EBotKind::Lookahead)
    {
        json["depth"] = options.Bot.Depth;
        json["rollouts"] = options.Bot.Rollouts;
    }
    json["seed"] = options.Seed;
    json["threads"] = result.Threads;
    json["runs"] = result.Runs;
    json["wins"] = result.Wins;
    json["winRate"] = result.WinRate;
    json["meanScore"] = result.MeanScore;
    json["winScorePercentiles"] = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < Simulator::PERCENTILES.size(); ++i)
    {
        json["winScorePercentiles"]["p" + std::to_string(Simulator::PERCENTILES[i])] =
            result.WinScorePercentiles[i];
    }
    json["stars"] = result.Stars;
    json["meanMovesLeft"] = result.MeanMovesLeft;
    json["meanMovesLeftOnWin"] = result.MeanMovesLeftOnWin;
    json["stuck"] = result.Stuck;
    json["shuffles"] = result.Shuffles;
    json["turns"] = result.Turns;
    json["seconds"] = result.Seconds;
    json["cpuSeconds"] = result.CpuSeconds;
    out << json.dump() << '\n';
}

} // namespace Vantrel::Cli
