#pragma once

#include "cli/ABot.h"
#include "cli/RunShard.h"
#include "cli/Simulator.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

class Arguments;

// The options that simulate and difficulty share.
struct SimulationOptions
{
    int Runs = 200;
    std::uint64_t Seed = 1;
    BotOptions Bot;
    int Threads = 1;
    // Only this share of the runs, printed as mergeable JSON.
    std::optional<RunShard> Shard;
};

// What simulate found: the bot's runs and the random bot's over the same seeds (the level's
// "autoplay" figure; the same runs when the bot is the random one).
struct SimulationReport
{
    std::string LevelId;
    SimulationOptions Options;
    RunTotals Bot;
    RunTotals Autoplay;
};

// `match3 simulate --content DIR LEVEL --runs N --seed S --bot greedy|random --threads T [--json]`:
// bots play the level N times; prints win rate, score, stars, moves left and throughput.
class SimulateCommand
{
public:
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

    // Reads --runs, --seed, --bot, --depth, --rollouts, --threads and --shard (UsageError for
    // impossible values; --depth and --rollouts only with the lookahead bot, unless
    // `lookaheadAlways`).
    static SimulationOptions ReadOptions(const Arguments& arguments, bool lookaheadAlways = false);
    // The bot's name, with the lookahead bot's depth and rollouts.
    static std::string Describe(const BotOptions& bot);
    // `result` holds the figures of report.Bot with the time and threads of this process.
    static void WriteText(const SimulationReport& report, const SimulationResult& result, std::ostream& out);
    // The report as JSON: with a shard, the mergeable form (totals, no time nor threads).
    static void WriteJson(const SimulationReport& report, const SimulationResult& result, std::ostream& out);

    // A random player that wins more often than this plays the level by itself.
    static constexpr double AUTOPLAY_LIMIT = 0.6;
};

} // namespace Vantrel::Cli
