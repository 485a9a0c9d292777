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
    BotOptions lookahead = options.Bot;
    lookahead.Kind = EBotKind::Lookahead;
    DifficultyTable table(options.Runs, options.Seed, lookahead);
    long long turns = 0;
    for (const LevelEntry& entry : content->Levels())
    {
        const GameLevelLogicDefinition& level = entry.Level.LogicData;
        const BlockDefinitionRegistry& registry = content->Blocks().Registry();
        DifficultyRow row{entry.Level.LevelId, level.Moves, {}, {}};
        row.Greedy =
            Simulator(level, registry, EBotKind::Greedy).Run(options.Runs, options.Seed, options.Threads);
        row.Lookahead =
            Simulator(level, registry, lookahead).Run(options.Runs, options.Seed, options.Threads);
        turns += row.Greedy.Turns + row.Lookahead.Turns;
        table.Add(std::move(row));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    table.WriteText(out);
    out << fmt::format("{0} levels, {1} turns played in {2:.1f} s on {3} threads\n", table.Rows().size(),
                       turns, seconds, options.Threads);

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
