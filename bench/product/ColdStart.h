#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Product
{

// One cold start of the game: `burrowburst --timings` as a fresh process (fork and exec), timed by
// this process from the spawn to the arrival of each line the game prints for a moment of its
// start ("first frame drawn: ..."), keyed by the words before the colon; then the game is sent
// SIGTERM, which its window takes as a close (SDL's quit event).
struct ColdStart
{
    std::map<std::string, double> MsToEvent;
    long PeakResidentKb = 0;
    bool ClosedCleanly = false;
};

// `lastEvent` is the line that ends a start; the player data folder is the game's store for it.
// `environment` as for ChildProcess (the video and audio drivers).
ColdStart RunColdStart(const std::filesystem::path& executable, const std::filesystem::path& playerData,
                       const std::string& lastEvent, const std::vector<std::string>& environment);

} // namespace Product
