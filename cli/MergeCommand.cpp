/*
 * Adds the results of one run that was split into shards back into a single result and prints it
 * as JSON. Run takes the files in the order given, checks each against the ones before it, and
 * folds it into either a SimulationReport or a DifficultyTable, never both. Nothing is printed
 * until the set of shard indexes is complete. A problem found in the input is thrown as
 * std::invalid_argument to the end of Run, which prints it behind the file name held in `current`.
 */
#include "cli/MergeCommand.h"

#include "cli/Arguments.h"
#include "cli/DifficultyTable.h"
#include "cli/SimulateCommand.h"
#include "cli/UsageError.h"
#include "tools/ParsedJson.h"
#include "tools/RegularFile.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace Vantrel::Cli
{

namespace
{
// Throws unless the file parses to an object with a text "shard", so Run can read that key without
// checking it again.
nlohmann::json ReadShard(const std::string& file)
{
    const Tools::FileText text = Tools::ReadRegularFile(file);
    if (!text.Ok())
    {
        throw std::invalid_argument(text.Problem);
    }
    Tools::ParsedJson parsed = Tools::ParseJson(text.Text);
    if (!parsed.Ok())
    {
        throw std::invalid_argument(Tools::LineAndColumn(text.Text, parsed.Offset) + ": " + parsed.Detail);
    }
    if (!parsed.Value.is_object() || !parsed.Value.contains("shard") || !parsed.Value["shard"].is_string())
    {
        throw std::invalid_argument("not the output of a run with --shard");
    }
    // Value is a member of a local, which a plain return would copy; the move avoids copying the
    // whole tree.
    return std::move(parsed.Value);
}

// The simulate header that every shard of one run shares.
nlohmann::json Header(const nlohmann::json& json)
{
    // Keys that are absent stay absent here, so two headers are equal only if they lack the same
    // keys too.
    nlohmann::json header;
    for (const char* key : {"command", "level", "bot", "depth", "rollouts", "seed", "runsOfWhole"})
    {
        if (json.contains(key))
        {
            header[key] = json[key];
        }
    }
    return header;
}

// Checks each type before reading it: a failed get<>() throws nlohmann's own exception, which is
// not a std::invalid_argument and would pass by the handler in Run.
SimulationReport ToReport(const nlohmann::json& json)
{
    SimulationReport report;
    // is_number_unsigned refuses a negative seed such as -1.
    if (!json.contains("level") || !json["level"].is_string() || !json.contains("bot") ||
        !json["bot"].is_string() || !json.contains("seed") || !json["seed"].is_number_unsigned() ||
        !json.contains("runsOfWhole") || !json["runsOfWhole"].is_number_integer())
    {
        throw std::invalid_argument("level, bot, seed or runsOfWhole is missing");
    }
    report.LevelId = json["level"].get<std::string>();
    const auto kind = ParseBotKind(json["bot"].get<std::string>());
    if (!kind)
    {
        throw std::invalid_argument("unknown bot");
    }
    report.Options.Bot.Kind = *kind;
    // Depth and rollouts are demanded of the lookahead bot alone; for another bot the options keep
    // their defaults.
    if (*kind == EBotKind::Lookahead)
    {
        if (!json.contains("depth") || !json["depth"].is_number_integer() || !json.contains("rollouts") ||
            !json["rollouts"].is_number_integer())
        {
            throw std::invalid_argument("the lookahead bot's depth or rollouts is missing");
        }
        report.Options.Bot.Depth = json["depth"].get<int>();
        report.Options.Bot.Rollouts = json["rollouts"].get<int>();
    }
    report.Options.Seed = json["seed"].get<std::uint64_t>();
    report.Options.Runs = json["runsOfWhole"].get<int>();
    // The part's own I/N is dropped, because the sum stands for the whole run.
    report.Options.Shard = RunShard{};
    // Missing totals reach TotalsFromJson as a JSON null.
    report.Bot = TotalsFromJson(json.value("totals", nlohmann::json()));
    report.Autoplay = TotalsFromJson(json.value("autoplayTotals", nlohmann::json()));
    return report;
}

// Returns false after naming the path on `err`, which Run turns into exit code 1.
bool WriteTo(const std::string& path, const DifficultyTable& table, bool plot, std::ostream& err)
{
    std::ofstream file(path);
    plot ? table.WritePlot(file) : table.WriteMarkdown(file);
    // Closing flushes what is still buffered, so the test below also sees an error that appears
    // only on the last write, such as a full disk.
    file.close();
    if (!file)
    {
        err << path << ": cannot be written\n";
    }
    return static_cast<bool>(file);
}
} // namespace

int MergeCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(args, {"markdown", "plot"}, {}, RunShard::MAX_SHARDS);
    const std::vector<std::string>& files = arguments.Positionals();
    if (files.empty())
    {
        throw UsageError("merge needs the FILEs that the shards printed");
    }
    // Follows the file being read, so that the handler below can name it.
    std::string current = files.front();
    try
    {
        std::set<int> indexes;
        int count = 0;
        std::optional<SimulationReport> simulation;
        std::optional<nlohmann::json> header;
        std::optional<DifficultyTable> table;
        for (const std::string& file : files)
        {
            current = file;
            const nlohmann::json json = ReadShard(file);
            const RunShard shard = RunShard::Parse(json["shard"].get<std::string>());
            // A count of 0 means that no shard has been read yet. After 1/4, a 2/3 is refused
            // here.
            if (count != 0 && shard.Count != count)
            {
                throw std::invalid_argument("shard " + shard.ToString() + " is of a run in " +
                                            std::to_string(shard.Count) + " shards, the others of " +
                                            std::to_string(count));
            }
            count = shard.Count;
            // insert reports false for an index already in the set; adding that shard again would
            // count its runs twice.
            if (!indexes.insert(shard.Index).second)
            {
                throw std::invalid_argument("shard " + shard.ToString() + " is given twice");
            }
            const std::string command = json.value("command", "");
            if (command == "simulate")
            {
                const SimulationReport report = ToReport(json);
                // A table means that a difficulty shard came earlier; otherwise the header must
                // equal that of the simulate shards so far.
                if (table || (header && *header != Header(json)))
                {
                    throw std::invalid_argument(
                        "a shard of another run (command, level, bot, seed or runs differ)");
                }
                header = Header(json);
                // The first shard supplies the level and options, and later ones add only their
                // totals, since equal headers make the rest the same.
                if (!simulation)
                {
                    simulation = report;
                }
                else
                {
                    simulation->Bot.Add(report.Bot);
                    simulation->Autoplay.Add(report.Autoplay);
                }
            }
            else if (command == "difficulty")
            {
                if (simulation)
                {
                    throw std::invalid_argument("a shard of another run (simulate and difficulty mixed)");
                }
                DifficultyTable part = DifficultyTable::FromJson(json);
                if (!table)
                {
                    table = std::move(part);
                }
                else
                {
                    table->Merge(part);
                }
            }
            else
            {
                throw std::invalid_argument("neither a simulate nor a difficulty shard");
            }
        }
        // An incomplete set is no single file's fault, so the message falls back to the first one.
        current = files.front();
        // Duplicates were refused above, so the size is the number of different shards. Given 1/4
        // and 3/4, it is 2 instead of 4 and the message lists "2, 4".
        if (static_cast<int>(indexes.size()) != count)
        {
            std::string missing;
            for (int i = 1; i <= count; ++i)
            {
                if (indexes.count(i) == 0)
                {
                    missing += (missing.empty() ? "" : ", ") + std::to_string(i);
                }
            }
            throw std::invalid_argument("shards missing of " + std::to_string(count) + ": " + missing);
        }
        if (simulation)
        {
            // Which command made the shards is known only after reading them, so these options are
            // refused here, before any output.
            if (arguments.Has("markdown") || arguments.Has("plot"))
            {
                throw UsageError("--markdown and --plot draw a merged difficulty run");
            }
            SimulateCommand::WriteJson(*simulation, Simulator::Summarize(simulation->Bot), out);
            return 0;
        }
        // Without a simulation the table has a value, because there is at least one file and each
        // one filled one of the two or threw.
        table->WriteJson(out, RunShard{});
        for (const auto& [option, plot] : {std::pair{"markdown", false}, std::pair{"plot", true}})
        {
            // The JSON is already printed when a drawing fails, and a failed markdown file ends
            // the command before the plot is tried.
            if (const auto path = arguments.Get(option); path && !WriteTo(*path, *table, plot, err))
            {
                return 1;
            }
        }
    }
    catch (const std::invalid_argument& e)
    {
        err << current << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace Vantrel::Cli
