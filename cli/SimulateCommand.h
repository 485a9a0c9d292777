#pragma once

#include "cli/Simulator.h"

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
};

// `match3 simulate --content DIR LEVEL --runs N --seed S --bot greedy|random --threads T [--json]`:
// bots play the level N times; prints win rate, score, stars, moves left and throughput.
class SimulateCommand
{
public:
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

    // Reads --runs, --seed, --bot, --depth, --rollouts and --threads (UsageError for impossible
    // values; --depth and --rollouts only with the lookahead bot, unless `lookaheadAlways`).
    static SimulationOptions ReadOptions(const Arguments& arguments, bool lookaheadAlways = false);
    // The bot's name, with the lookahead bot's depth and rollouts.
    static std::string Describe(const BotOptions& bot);
    static void WriteText(const std::string& levelId, const SimulationOptions& options,
                          const SimulationResult& result, std::ostream& out);
    static void WriteJson(const std::string& levelId, const SimulationOptions& options,
                          const SimulationResult& result, std::ostream& out);
};

} // namespace Vantrel::Cli
