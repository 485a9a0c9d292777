#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Product
{

// What one play of a level through the gameplay screen cost, frame by frame.
struct LevelPlayReport
{
    // One cascade: the frames from a gesture being taken until the board is at rest again.
    struct Cascade
    {
        int Frames = 0;
        double TotalMs = 0.0;
        double WorstMs = 0.0;
    };

    std::string Level;
    std::string Outcome;
    int Frames = 0;
    std::vector<Cascade> Cascades;
    // The time of each frame of the cascade asked for (1-based; none when 0).
    int RecordedCascade = 0;
    std::vector<double> RecordedMs;
    long PeakResidentKb = 0; // filled in by the parent, from the process's exit

    std::string ToJson() const;
    static LevelPlayReport FromJson(const std::string& text);
};

// Plays a level of the catalogue as the game does, in this process: the game's content, the
// scenes "Core" and "Gameplay" over a fresh player store, the gameplay screen of 540 x 960 drawn
// into the software surface every frame, with every effect, sound and panel, and the greedy bot
// playing by pointer drags and double taps until the level ends (at most maxFrames frames of
// 1/60 s). The same level and seed always play the same game.
LevelPlayReport PlayLevel(const std::filesystem::path& contentFolder, const std::string& levelId,
                          std::uint64_t seed, int recordCascade, int maxFrames = 20000);

} // namespace Product
