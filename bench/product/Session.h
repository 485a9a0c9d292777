#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Product
{

// A long session in one process: the game's window (SdlHost; SDL's dummy driver without a
// display) at a size, the levels of the catalogue played one after the other by the greedy bot
// through the gameplay screen, every frame drawn, the window resized between levels. Peak
// resident memory is read after every level.
struct SessionReport
{
    int Width = 0;
    int Height = 0;
    int Levels = 0;
    int Resizes = 0;
    long PeakAfterFirstKb = 0; // the process's peak once the first level is over
    long PeakKb = 0;           // its peak at the end
    std::vector<long> PeakPerLevelKb;
    std::vector<long> ResidentPerLevelKb; // resident at the end of each level

    std::string ToJson() const;
    static SessionReport FromJson(const std::string& text);
};

SessionReport PlaySession(const std::filesystem::path& contentFolder, int width, int height, int levels,
                          int resizes, std::uint64_t seed);

} // namespace Product
