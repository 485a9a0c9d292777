#include "cli/DifficultyCommand.h"

#include "cli/Arguments.h"
#include "cli/ContentFolder.h"
#include "cli/DifficultyTable.h"
#include "cli/SimulateCommand.h"
#include "cli/UsageError.h"
#include "logic/content/ContentSet.h"

#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

int DifficultyCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(
        args, {"content", "runs", "seed", "depth", "rollouts", "threads", "output"}, {"markdown"}, 0);
    SimulationOptions options = SimulateCommand::ReadOptions(arguments, true);
    options.Runs = arguments.GetInt("runs", DEFAULT_RUNS, 1);
    if (arguments.Has("output") && !arguments.Has("markdown"))
    {
        throw UsageError("--output names the file that --markdown writes");
    }
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(ContentFolder::Resolve(arguments.Get("content")), errors);
    for (const ContentError& error : errors)
    {
        err << error.ToString() << '\n';
    }
    if (content == nullptr)
    {
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = Simulator::ProcessCpuSeconds();
    BotOptions lookahead = options.Bot;
    lookahead.Kind = EBotKind::Lookahead;
    DifficultyTable table(options.Runs, options.Seed, lookahead);
    // Every run of every level and bot goes through one pool of threads, the lookahead bot's
    // (the longer ones) first, so that no level waits for the last runs of the one before.
    const BlockDefinitionRegistry& registry = content->Blocks().Registry();
    std::vector<Simulator> simulators;
    for (const BotOptions& bot : {lookahead, BotOptions(EBotKind::Greedy)})
    {
        for (const LevelEntry& entry : content->Levels())
        {
            simulators.emplace_back(entry.Level.LogicData, registry, bot);
        }
    }
    const auto runs = static_cast<std::size_t>(options.Runs);
    std::vector<std::vector<RunResult>> results(simulators.size(), std::vector<RunResult>(runs));
    const int jobs = static_cast<int>(simulators.size() * runs);
    const int threads =
        Simulator::ForEachRun(jobs, options.Threads,
                              [&](int job)
                              {
                                  const std::size_t which = static_cast<std::size_t>(job) / runs;
                                  const int run = static_cast<int>(static_cast<std::size_t>(job) % runs);
                                  results[which][static_cast<std::size_t>(run)] =
                                      simulators[which].PlayOne(Simulator::GameSeed(options.Seed, run),
                                                                Simulator::BotSeed(options.Seed, run));
                              });
    const std::size_t levels = content->Levels().size();
    long long turns = 0;
    for (std::size_t i = 0; i < levels; ++i)
    {
        const LevelFile& level = content->Levels()[i].Level;
        DifficultyRow row{level.LevelId, level.LogicData.Moves, Simulator::Summarize(results[levels + i]),
                          Simulator::Summarize(results[i])};
        turns += row.Greedy.Turns + row.Lookahead.Turns;
        table.Add(std::move(row));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = Simulator::ProcessCpuSeconds() - cpuStart;
    table.WriteText(out);
    const auto rate = [&](double time) { return time > 0 ? static_cast<double>(turns) / time : 0.0; };
    out << fmt::format(
        "{0} levels, {1} turns played in {2:.1f} s on {3} threads ({4:.0f} turns/s wall-clock, "
        "{5:.0f} turns per CPU-second over {6:.1f} CPU-s)\n",
        table.Rows().size(), turns, seconds, threads, rate(seconds), rate(cpuSeconds), cpuSeconds);

    if (arguments.Has("markdown"))
    {
        const std::filesystem::path path = arguments.GetString("output", DEFAULT_OUTPUT);
        std::error_code ec;
        if (path.has_parent_path())
        {
            std::filesystem::create_directories(path.parent_path(), ec);
        }
        std::ofstream file(path);
        table.WriteMarkdown(file);
        file.close();
        if (!file)
        {
            err << path.string() << ": cannot be written\n";
            return 1;
        }
        out << "wrote " << path.string() << '\n';
    }
    return errors.empty() ? 0 : 1;
}

} // namespace Vantrel::Cli
