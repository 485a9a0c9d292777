#include "cli/CommandLine.h"

#include "cli/DifficultyCommand.h"
#include "cli/ReplayCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/UsageError.h"
#include "cli/ValidateCommand.h"
#include "logic/content/ContentError.h"

namespace Vantrel::Cli
{

void CommandLine::WriteUsage(std::ostream& out)
{
    out << "Burrowburst designers' tools\n"
           "Usage:\n"
           "  match3 validate [--content DIR]\n"
           "  match3 replay [--content DIR] LEVEL --seed N --script FILE\n"
           "  match3 simulate [--content DIR] LEVEL [--runs N] [--seed S] [--bot greedy|lookahead|random]\n"
           "                  [--depth D] [--rollouts R] [--threads T] [--json]\n"
           "  match3 difficulty [--content DIR] [--runs N] [--seed S] [--depth D] [--rollouts R] [--threads "
           "T]\n"
           "                    [--markdown [--output FILE]]\n"
           "LEVEL is a level id (level_01) or the path of a level file; DIR defaults to \"content\".\n"
           "Defaults: --runs 200 (difficulty: 1000), --seed 1 (replay: 0), --bot greedy, --depth 2,\n"
           "--rollouts 3 (the lookahead bot's), --threads = the number of cores, --output "
           "docs/difficulty.md.\n";
}

int CommandLine::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h")
    {
        WriteUsage(out);
        return EXIT_OK;
    }
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try
    {
        if (command == "validate")
        {
            return ValidateCommand().Run(rest, out, err);
        }
        if (command == "replay")
        {
            return ReplayCommand().Run(rest, out, err);
        }
        if (command == "simulate")
        {
            return SimulateCommand().Run(rest, out, err);
        }
        if (command == "difficulty")
        {
            return DifficultyCommand().Run(rest, out, err);
        }
        throw UsageError("unknown command '" + command + "'");
    }
    catch (const UsageError& e)
    {
        err << "match3: " << e.what() << '\n';
        WriteUsage(err);
        return EXIT_USAGE;
    }
    catch (const Gameplay::Logic::ContentException& e)
    {
        err << e.Error.ToString() << '\n';
        return EXIT_PROBLEM;
    }
}

} // namespace Vantrel::Cli
