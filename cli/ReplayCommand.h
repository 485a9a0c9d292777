#pragma once

#include "cli/ReplayScript.h"
#include "logic/content/BlockLibrary.h"
#include "logic/content/LevelFile.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 replay --content DIR LEVEL --seed N --script FILE`: plays scripted gestures on a
// level headless and prints every event as one JSON line.
class ReplayCommand
{
public:
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

    // Plays `gestures` on a new game of `level` and writes the whole log, the final line included.
    static void Replay(const Gameplay::Logic::LevelFile& level, const Gameplay::Logic::BlockLibrary& blocks,
                       std::uint64_t seed, const std::vector<Gesture>& gestures, std::ostream& out);
};

} // namespace Vantrel::Cli
