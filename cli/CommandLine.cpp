/*
 * Takes the program's arguments, answers help and version requests, and hands the rest to one
 * command object or to the game. Run serves match3 and RunGame serves burrowburst, which knows no
 * commands. Both turn UsageError into the usage exit code and ContentException into the problem
 * exit code; other exceptions pass on to the caller. Normal output goes to out, and the messages
 * for caught errors go to err.
 */
#include "cli/CommandLine.h"

#include "cli/DifficultyCommand.h"
#include "cli/GameCommand.h"
#include "cli/MergeCommand.h"
#include "cli/PlayCommand.h"
#include "cli/ReplayCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/UsageError.h"
#include "cli/ValidateCommand.h"
#include "engine/platform/ContentFiles.h"
#include "logic/content/ContentError.h"

#include <algorithm>
#include <string_view>

namespace Vantrel::Cli
{

namespace
{
struct CommandUsage
{
    std::string_view Name;
    std::string_view Line;
};

// Kept apart from the command table because these forms have no command word to look up; just the
// full usage prints them.
constexpr std::string_view GAME_USAGE =
    "  match3 [--content DIR] [--player-data DIR] [--fail-purchases REASON] [--timings]\n"
    "                                                    the game in its window (as burrowburst)\n"
    "  match3 --version\n";

constexpr std::string_view GAME_ONLY_USAGE =
    "Burrowburst, a match-three puzzle game\n"
    "Usage:\n"
    "  burrowburst [--content DIR] [--player-data DIR] [--fail-purchases REASON] [--timings]\n"
    "  burrowburst --version\n"
    "DIR defaults to the content folder next to the program, else the installed one.\n"
    "--fail-purchases makes every purchase of the run fail, for testers: cancelled, declined,\n"
    "unavailable, pending, offline or unknown. The designers' tools are in match3.\n";

// The usage lists commands in this order, and the help of a single command is found by Name.
// Dispatch in Run compares the names separately, so a new command needs both an entry here and a
// branch there.
constexpr CommandUsage COMMANDS[] = {
    {"validate", "  match3 validate [--content DIR] [--json] [FILE...]\n"},
    {"replay", "  match3 replay [--content DIR] LEVEL --seed N --script FILE\n"},
    {"simulate",
     "  match3 simulate [--content DIR] LEVEL [--runs N] [--seed S] [--bot greedy|lookahead|random]\n"
     "                  [--depth D] [--rollouts R] [--threads T] [--json] [--shard I/N]\n"},
    {"difficulty",
     "  match3 difficulty [--content DIR] [--runs N] [--seed S] [--bots LIST | --depth D --rollouts R]\n"
     "                    [--threads T] [--json] [--shard I/N] [--markdown [--output FILE]]\n"
     "                    [--plot FILE.svg]\n"},
    {"merge", "  match3 merge FILE... [--markdown FILE.md] [--plot FILE.svg]\n"},
    {"play", "  match3 play LEVEL [--content DIR] [--seed N] [--player-data DIR]\n"
             "  match3 play LEVEL [--content DIR] [--seed N] [--player-data DIR] --headless --frames N\n"
             "                    [--screenshot FILE] [--script FILE]\n"},
};

// Printed after the full usage and after that of a single command. The defaults and bounds are
// plain text, so they have to be edited by hand when the constants change, for example
// BotOptions::MAX_DEPTH and its "at most 50".
constexpr std::string_view NOTES =
    "LEVEL is a level id (level_01) or the path of a level file. DIR defaults to the content folder\n"
    "next to the executable, else the installed one.\n"
    "Defaults: --runs 200 (difficulty: 1000), --seed 1 (replay and play --headless: 0, play: a new\n"
    "one), --bot greedy, --depth 2 and --rollouts 3 (the lookahead bot's), --threads = the number of\n"
    "cores, --output docs/difficulty.md, --bots random,greedy,lookahead:DxR (D and R from --depth and\n"
    "--rollouts; the random bot, the autoplay figure, always heads the ladder).\n"
    "Bounds: --runs at most 10000000, --depth at most 50, --rollouts at most 100, --threads at most 256.\n"
    "--shard I/N plays only the I-th of N shares of the runs and prints mergeable JSON; `match3 merge`\n"
    "adds the shards up into exactly the output of --shard 1/1 (see docs/batch.md).\n"
    "--fail-purchases makes every purchase of the run fail, for testers: cancelled, declined,\n"
    "unavailable, pending, offline or unknown.\n";

bool IsHelp(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}
} // namespace

void CommandLine::WriteUsage(std::ostream& out)
{
    out << "Burrowburst and its designers' tools\nUsage:\n" << GAME_USAGE;
    for (const CommandUsage& command : COMMANDS)
    {
        out << command.Line;
    }
    out << NOTES;
}

bool CommandLine::WriteUsage(std::ostream& out, const std::string& command)
{
    for (const CommandUsage& candidate : COMMANDS)
    {
        // The match is exact and case-sensitive, and nothing is written before it succeeds, so a
        // caller can still report an error after false.
        if (candidate.Name == command)
        {
            out << "Usage:\n" << candidate.Line << NOTES;
            return true;
        }
    }
    return false;
}

std::string CommandLine::VersionLine(const std::string& program)
{
    return program + " (Burrowburst) " + BB_VERSION;
}

int CommandLine::RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Engine::ContentFiles::Install();
    // Help is looked for in any position and before the version, so "--version --help" prints the
    // usage.
    if (std::any_of(args.begin(), args.end(), IsHelp))
    {
        out << GAME_ONLY_USAGE;
        return EXIT_OK;
    }
    if (std::find(args.begin(), args.end(), "--version") != args.end())
    {
        out << VersionLine("burrowburst") << '\n';
        return EXIT_OK;
    }
    try
    {
        return GameCommand("burrowburst").Run(args, out, err);
    }
    catch (const UsageError& e)
    {
        // Shows the game's own short usage, since the match3 commands do not exist in this
        // program.
        err << "burrowburst: " << e.what() << '\n' << GAME_ONLY_USAGE;
        return EXIT_USAGE;
    }
    catch (const Gameplay::Logic::ContentException& e)
    {
        err << e.Error.ToString() << '\n';
        return EXIT_PROBLEM;
    }
}

int CommandLine::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Engine::ContentFiles::Install();
    // Only the first word is tested here; help asked for after a command is handled further down,
    // where the command is known.
    if (!args.empty() && (args[0] == "help" || IsHelp(args[0])))
    {
        WriteUsage(out);
        return EXIT_OK;
    }
    if (!args.empty() && args[0] == "--version")
    {
        out << VersionLine("match3") << '\n';
        return EXIT_OK;
    }
    // No command (at most options): the game itself.
    if (args.empty() || args[0].starts_with("--"))
    {
        // The arguments are passed on whole because there is no command word to remove. A word
        // with a single dash, such as "-x", does not come this way and ends as an unknown command.
        try
        {
            return GameCommand().Run(args, out, err);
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
    // args cannot be empty here, because the branch above has taken that case.
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // WriteUsage runs only if help was asked for, and its false for an unknown name lets "match3
    // foo --help" go on to the unknown command error and exit code 2 instead of reporting success.
    if (std::any_of(rest.begin(), rest.end(), IsHelp) && WriteUsage(out, command))
    {
        return EXIT_OK;
    }
    try
    {
        // Each command gets only the words after its name, and its return value becomes the exit
        // code unchanged.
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
        if (command == "merge")
        {
            return MergeCommand().Run(rest, out, err);
        }
        if (command == "play")
        {
            return PlayCommand().Run(rest, out, err);
        }
        // Thrown inside the try so that an unknown command gets the same message, usage and exit
        // code as a bad option.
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
        // The command line itself was valid, so the error is printed without the usage.
        err << e.Error.ToString() << '\n';
        return EXIT_PROBLEM;
    }
}

} // namespace Vantrel::Cli
