/*
 * Plays every level of the loaded content with a ladder of bots and reports how often each one
 * wins. Run settles the options, the bots and the output paths first, then loads the content, so
 * that bad input stops it before any game starts. The games become numbered jobs for one pool of
 * threads, where each worker adds to totals of its own. Once the pool is done, those totals are
 * summed into one row per level, and DifficultyTable turns the rows into text, JSON, Markdown or a
 * picture.
 */
#include "cli/DifficultyCommand.h"

#include "cli/Arguments.h"
#include "cli/ContentFolder.h"
#include "cli/DifficultyTable.h"
#include "cli/SimulateCommand.h"
#include "cli/UsageError.h"
#include "logic/content/ContentSet.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <numeric>
#include <set>
#include <unistd.h>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// Keeps the bots in the order the user wrote them, because DifficultyTable::Warnings takes a later
// position to mean a stronger player. A bad or repeated name throws UsageError.
std::vector<BotOptions> ReadBots(const Arguments& arguments, const BotOptions& lookahead)
{
    std::vector<BotOptions> bots;
    const auto list = arguments.Get("bots");
    if (!list)
    {
        return {BotOptions(EBotKind::Random), BotOptions(EBotKind::Greedy), lookahead};
    }
    if (arguments.Has("depth") || arguments.Has("rollouts"))
    {
        throw UsageError("--depth and --rollouts set the default ladder's lookahead bot; with --bots, name "
                         "each as lookahead:DxR");
    }
    std::size_t start = 0;
    // With "random,greedy" (13 characters) the first pass takes 0 to 6 and the second 7 to 13, as
    // a missing comma counts as the end; start is then 14 and the loop stops. The <= lets a
    // trailing comma yield one more, empty name for Parse to judge.
    while (start <= list->size())
    {
        const std::size_t comma = std::min(list->find(',', start), list->size());
        const std::string name = list->substr(start, comma - start);
        const auto bot = BotOptions::Parse(name);
        if (!bot)
        {
            throw UsageError(fmt::format("--bots: unknown bot '{0}' (expected random, greedy, lookahead or "
                                         "lookahead:DxR with D from 0 to {1} and R from 1 to {2})",
                                         name, BotOptions::MAX_DEPTH, BotOptions::MAX_ROLLOUTS));
        }
        // Compares the parsed bots, not their text, so two spellings of the same settings would
        // count as a repeat.
        if (std::find(bots.begin(), bots.end(), *bot) != bots.end())
        {
            throw UsageError("--bots names " + bot->Name() + " twice");
        }
        bots.push_back(*bot);
        start = comma + 1;
    }
    // The random bot's figure is every level's autoplay check: it always heads the ladder.
    if (std::none_of(bots.begin(), bots.end(),
                     [](const BotOptions& bot) { return bot.Kind == EBotKind::Random; }))
    {
        // "greedy" alone becomes random, greedy. A list that already names the random bot is left
        // in its own order.
        bots.insert(bots.begin(), BotOptions(EBotKind::Random));
    }
    return bots;
}

// Why `path` cannot take a file written later, or "" when it can (its folder is made if missing).
std::string WriteProblem(const std::filesystem::path& path)
{
    // Passing an error code makes these queries answer false on trouble instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
    {
        return "is a folder";
    }
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
    {
        return "is not a regular file";
    }
    // A bare file name has an empty parent path, so the current folder stands in for it.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // The result is not looked at here: the next check asks whether the folder exists, whoever
    // made it.
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec))
    {
        return "cannot be written (" + folder.string() + " is not a folder)";
    }
    // An existing file must itself be writable, while a new one needs a writable folder to be
    // created in.
    if (std::filesystem::exists(path, ec) ? ::access(path.c_str(), W_OK) != 0
                                          : ::access(folder.c_str(), W_OK) != 0)
    {
        return "cannot be written (no permission)";
    }
    return "";
}

bool WriteFile(const std::filesystem::path& path, const DifficultyTable& table, bool plot, std::ostream& err)
{
    std::ofstream file(path);
    if (plot)
    {
        table.WritePlot(file);
    }
    else
    {
        table.WriteMarkdown(file);
    }
    // Closing flushes the last buffered text, so the test below also catches a disk that fills up
    // at the end, as well as a file that never opened.
    file.close();
    if (!file)
    {
        err << path.string() << ": cannot be written\n";
        return false;
    }
    return true;
}

// What each level brings that none before it had: block kinds and goal kinds.
std::vector<std::vector<std::string>> Introductions(const ContentSet& content)
{
    // Shared by all levels, so a name counts as new only in the first level that has it. The
    // result has one entry per level, in the order of content.Levels(), and Run relies on that
    // index.
    std::set<std::string> seen;
    std::vector<std::vector<std::string>> introductions;
    bool first = true;
    for (const LevelEntry& entry : content.Levels())
    {
        const GameLevelLogicDefinition& level = entry.Level.LogicData;
        std::vector<std::string> names;
        const auto note = [&](const std::string& name)
        {
            if (seen.insert(name).second && std::find(names.begin(), names.end(), name) == names.end())
            {
                names.push_back(name);
            }
        };
        for (const auto& chance : level.BlockSheet.SpawnChances)
        {
            note(chance.Block->Name);
        }
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            for (int x = 0; x < GameplayConsts::WIDTH; ++x)
            {
                const CellDefinition& cell = *level.Board.GetCell(x, y);
                // Blocks placed on the board count too, even if they never spawn; an empty layer
                // is null.
                for (const BlockDefinition* preset : {cell.BackLayer, cell.MainLayer, cell.OverLayer})
                {
                    if (preset != nullptr)
                    {
                        note(preset->Name);
                    }
                }
            }
        }
        for (const Condition& condition : level.VictoryConditions.Conditions)
        {
            if (condition.Type != EConditionType::Remove)
            {
                // The suffix keeps a goal kind apart from a block of the same name in the shared
                // set.
                note(std::string(ToString(condition.Type)) + " goal");
            }
        }
        // The first level's blocks are the basics, not news.
        introductions.push_back(first ? std::vector<std::string>{} : names);
        first = false;
    }
    return introductions;
}
} // namespace

// Returns 0 on success and 1 when a file cannot be written or the content has errors; wrong
// options throw UsageError.
int DifficultyCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(
        args, {"content", "runs", "seed", "depth", "rollouts", "threads", "output", "bots", "shard", "plot"},
        {"markdown", "json"}, 0);
    SimulationOptions options = SimulateCommand::ReadOptions(arguments, true);
    options.Runs = arguments.GetInt("runs", DEFAULT_RUNS, 1, Simulator::MAX_RUNS);
    if (arguments.Has("output") && !arguments.Has("markdown"))
    {
        throw UsageError("--output names the file that --markdown writes");
    }
    if (options.Shard && (arguments.Has("markdown") || arguments.Has("plot")))
    {
        throw UsageError(
            "a shard prints mergeable JSON; write the page and the picture from `match3 merge`'s "
            "output instead");
    }
    // Keeps the depth and rollouts that were read from the options, but forces the kind, so this
    // is the ladder's lookahead bot whatever kind the options gave.
    BotOptions lookahead = options.Bot;
    lookahead.Kind = EBotKind::Lookahead;
    const std::vector<BotOptions> bots = ReadBots(arguments, lookahead);

    // The files to write are checked before hours of play, not after.
    std::vector<std::pair<std::filesystem::path, bool>> files;
    if (arguments.Has("markdown"))
    {
        files.emplace_back(arguments.GetString("output", DEFAULT_OUTPUT), false);
    }
    if (const auto plot = arguments.Get("plot"))
    {
        files.emplace_back(*plot, true);
    }
    for (const auto& [path, plot] : files)
    {
        if (const std::string problem = WriteProblem(path); !problem.empty())
        {
            err << path.string() << ": " << problem << '\n';
            return 1;
        }
    }

    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(ContentFolder::Resolve(arguments.Get("content")), errors);
    for (const ContentError& error : errors)
    {
        err << error.ToString() << '\n';
    }
    // Errors alone do not stop the command: if a content set came back, its levels are still
    // played and the exit code is 1.
    if (content == nullptr)
    {
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = Simulator::ProcessCpuSeconds();
    const RunShard shard = options.Shard.value_or(RunShard{});
    // A shard plays the runs from first up to, but not including, Last. The table below still gets
    // the full number of runs, because Merge demands that all shards agree on it.
    const int first = shard.First(options.Runs);
    const int runs = shard.Last(options.Runs) - first;
    DifficultyTable table(options.Runs, options.Seed, bots);
    const BlockDefinitionRegistry& registry = content->Blocks().Registry();
    const std::size_t levels = content->Levels().size();
    std::vector<Simulator> simulators;
    for (const BotOptions& bot : bots)
    {
        // Simulators lie bot by bot: with 10 levels, index 25 is bot 2 on level 5. The cost
        // function and the summing loop below both count on this layout.
        for (const LevelEntry& entry : content->Levels())
        {
            simulators.emplace_back(entry.Level.LogicData, registry, bot);
        }
    }
    // Every run of every level and bot goes through one pool of threads, the strongest bots' (the
    // longer runs) first, so that no level waits for the last runs of the one before.
    std::vector<std::size_t> order(simulators.size());
    std::iota(order.begin(), order.end(), 0);
    const auto cost = [&](std::size_t which)
    {
        const BotOptions& bot = bots[which / std::max<std::size_t>(levels, 1)];
        // Depth 3 with 10 rollouts costs 2 + 4 * 10 = 42, against 1 for greedy and 0 for random.
        // The cast widens the product before it can overflow.
        return bot.Kind == EBotKind::Lookahead ? 2 + static_cast<long long>(bot.Depth + 1) * bot.Rollouts
                                               : (bot.Kind == EBotKind::Greedy ? 1 : 0);
    };
    // Being stable, the sort keeps levels of equal cost in content order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cost(a) > cost(b); });
    const int workers = std::clamp(options.Threads, 1, Simulator::MAX_THREADS);
    // One slot per simulator and worker, so threads add without a lock.
    std::vector<RunTotals> totals(simulators.size() * static_cast<std::size_t>(workers));
    const std::int64_t jobs = static_cast<std::int64_t>(simulators.size()) * runs;
    const int threads = Simulator::ForEachRun(
        jobs, workers,
        [&](std::int64_t job, int worker)
        {
            // With 1000 runs, job 2345 is run 345 of the third simulator in order. The max guards
            // the division when a shard has no runs.
            const std::size_t which = order[static_cast<std::size_t>(job / std::max(runs, 1))];
            const int run = first + static_cast<int>(job % std::max(runs, 1));
            // Seeds come from the base seed and the overall run number alone, so every bot meets
            // the same games and the split into threads or shards does not change them.
            totals[which * static_cast<std::size_t>(workers) + static_cast<std::size_t>(worker)].Add(
                simulators[which].PlayOne(Simulator::GameSeed(options.Seed, run),
                                          Simulator::BotSeed(options.Seed, run)));
        });
    const std::vector<std::vector<std::string>> introductions = Introductions(*content);
    long long turns = 0;
    for (std::size_t i = 0; i < levels; ++i)
    {
        const LevelFile& level = content->Levels()[i].Level;
        DifficultyRow row{level.LevelId, level.LogicData.Moves, introductions[i], {}};
        for (std::size_t bot = 0; bot < bots.size(); ++bot)
        {
            RunTotals sum;
            const std::size_t which = bot * levels + i;
            for (int worker = 0; worker < workers; ++worker)
            {
                sum.Add(totals[which * static_cast<std::size_t>(workers) + static_cast<std::size_t>(worker)]);
            }
            turns += sum.Turns;
            row.Totals.push_back(std::move(sum));
        }
        table.Add(std::move(row));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = Simulator::ProcessCpuSeconds() - cpuStart;
    const auto rate = [&](double time) { return time > 0 ? static_cast<double>(turns) / time : 0.0; };
    const std::string timing = fmt::format(
        "{0} levels, {1} turns played in {2:.1f} s on {3} threads ({4:.0f} turns/s wall-clock, "
        "{5:.0f} turns per CPU-second over {6:.1f} CPU-s)\n",
        table.Rows().size(), turns, seconds, threads, rate(seconds), rate(cpuSeconds), cpuSeconds);
    // In JSON mode the timing goes to err, so that out holds nothing but JSON.
    if (arguments.Has("json") || options.Shard)
    {
        table.WriteJson(out, options.Shard);
        err << timing;
    }
    else
    {
        table.WriteText(out);
        out << timing;
    }
    for (const auto& [path, plot] : files)
    {
        if (!WriteFile(path, table, plot, err))
        {
            return 1;
        }
        (arguments.Has("json") ? err : out) << "wrote " << path.string() << '\n';
    }
    return errors.empty() ? 0 : 1;
}

} // namespace Vantrel::Cli
