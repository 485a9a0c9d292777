#pragma once

#include <filesystem>
#include <string>

namespace Product
{

// What the game costs sitting still: the window of the game (SdlHost, as burrowburst opens it,
// for a returning player) on one screen, left alone; after it has settled, the processor time of
// the whole process over `seconds` of wall time and the frames the window drew meanwhile.
struct IdleCost
{
    std::string Screen;
    double CpuPercent = 0.0; // of one core
    int FramesDrawn = 0;
    double Seconds = 0.0;

    std::string ToJson() const;
    static IdleCost FromJson(const std::string& text);
};

// `screen`: "title" (the title screen, its scenery drifting), "map" (the map, reached through
// the title screen's levels button) or "minimised" (the title screen, then the window minimised).
IdleCost MeasureIdle(const std::filesystem::path& contentFolder, const std::filesystem::path& playerData,
                     const std::string& screen, double seconds);

} // namespace Product
