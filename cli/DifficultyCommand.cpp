#include "cli/DifficultyCommand.h"

#include "cli/Arguments.h"
#include "cli/ContentFolder.h"
#include "cli/SimulateCommand.h"
#include "logic/content/ContentSet.h"

#include <fmt/format.h>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

int DifficultyCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(args, {"content", "runs", "seed", "bot", "threads"}, {}, 0);
    const SimulationOptions options = SimulateCommand::ReadOptions(arguments);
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
    out << fmt::format("Difficulty: {0} runs per level, {1} bot, seed {2}\n", options.Runs,
                       ToString(options.Bot), options.Seed);
    out << fmt::format("{0:<10} {1:>6} {2:>6} {3:>10} {4:>7} {5:>7} {6:>7} {7:>10}\n", "level", "moves",
                       "win", "mean score", "1 star", "2 stars", "3 stars", "moves left");
    long long turns = 0;
    double seconds = 0;
    for (const LevelEntry& entry : content->Levels())
    {
        const GameLevelLogicDefinition& level = entry.Level.LogicData;
        const Simulator simulator(level, content->Blocks().Registry(), options.Bot);
        const SimulationResult result = simulator.Run(options.Runs, options.Seed, options.Threads);
        // Stars reached: the share of runs that earned at least that many.
        const auto atLeast = [&](std::size_t stars)
        {
            int count = 0;
            for (std::size_t i = stars; i < result.Stars.size(); ++i)
            {
                count += result.Stars[i];
            }
            return 100.0 * count / result.Runs;
        };
        out << fmt::format(
            "{0:<10} {1:>6} {2:>5.1f}% {3:>10.1f} {4:>6.1f}% {5:>6.1f}% {6:>6.1f}% {7:>10.2f}\n",
            entry.Level.LevelId, level.Moves, 100.0 * result.WinRate, result.MeanScore, atLeast(1),
            atLeast(2), atLeast(3), result.MeanMovesLeftOnWin);
        turns += result.Turns;
        seconds += result.Seconds;
    }
    out << fmt::format("{0} turns in {1:.2f} s; moves left is the mean over won runs\n", turns, seconds);
    return errors.empty() ? 0 : 1;
}

} // namespace Vantrel::Cli
