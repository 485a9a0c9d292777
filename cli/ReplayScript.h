#pragma once

#include "logic/BoardEnums.h"
#include "logic/EBoosterType.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// One line of a replay script: `swap X Y up|down|left|right`, `tap X Y`, `doubletap X Y`
// or `booster hammer|blockswap|spikebomb|blockcolor`.
struct Gesture
{
    enum class EKind
    {
        Swap,
        Tap,
        DoubleTap,
        Booster
    };

    EKind Kind = EKind::Tap;
    int Line = 0;
    int X = 0;
    int Y = 0;
    Gameplay::Logic::EDirection Direction = Gameplay::Logic::EDirection::None;
    Gameplay::Logic::EBoosterType Booster = Gameplay::Logic::EBoosterType::None;
};

// Reads replay scripts; `#` starts a comment, blank lines are skipped. A line that is not a
// gesture throws ContentException naming the file and the line.
class ReplayScript
{
public:
    static std::vector<Gesture> LoadFile(const std::filesystem::path& path);
    static std::vector<Gesture> Parse(const std::string& text, const std::string& fileName);
};

} // namespace Vantrel::Cli
