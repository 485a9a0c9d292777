/*
 * Runs the game once as a child process, notes when each timing line arrives, then asks it to
 * close and records its memory peak and exit.
 */
#include "ColdStart.h"

#include "ChildProcess.h"

#include <csignal>
#include <stdexcept>
#include <sys/wait.h>

namespace Product
{

ColdStart RunColdStart(const std::filesystem::path& executable, const std::filesystem::path& playerData,
                       const std::string& lastEvent, const std::vector<std::string>& environment)
{
    ColdStart start;
    ChildProcess game({executable.string(), "--timings", "--player-data", playerData.string()}, environment);
    while (start.MsToEvent.count(lastEvent) == 0)
    {
        const auto line = game.ReadLine(std::chrono::seconds(20));
        if (!line)
        {
            // Output that ends early also leads here; the exception destroys `game`, which kills
            // the child.
            throw std::runtime_error("the game printed no '" + lastEvent + "' within 20 s of its start");
        }
        const std::string::size_type colon = line->first.find(": ");
        if (colon != std::string::npos && line->first.find(" ms after start") != std::string::npos)
        {
            // "first frame drawn: 180 ms after start" is stored under "first frame drawn", with
            // the arrival time measured here, not the printed 180.
            start.MsToEvent[line->first.substr(0, colon)] =
                std::chrono::duration<double, std::milli>(line->second - game.Started()).count();
        }
    }
    game.Signal(SIGTERM);
    game.ReadAll();
    const ChildProcess::Exit exit = game.Wait();
    start.PeakResidentKb = exit.PeakResidentKb;
    start.ClosedCleanly = WIFEXITED(exit.Status) && WEXITSTATUS(exit.Status) == 0;
    return start;
}

} // namespace Product
