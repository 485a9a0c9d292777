#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// The designers' tools of the match3 executable: dispatches to one command. Exit codes:
// 0 success, 1 a content or input problem, 2 an impossible command line.
class CommandLine
{
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_PROBLEM = 1;
    static constexpr int EXIT_USAGE = 2;

    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    // The burrowburst program: the game only (--help, --version and the game's options).
    static int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static void WriteUsage(std::ostream& out);
    // "<program> (Burrowburst) <version of the project>".
    static std::string VersionLine(const std::string& program);
    // The usage of one command; false (nothing written) for an unknown command.
    static bool WriteUsage(std::ostream& out, const std::string& command);
};

} // namespace Vantrel::Cli
