#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 play LEVEL [--content DIR] [--seed N]`: the designers' play-test of one level in the
// window (R restarts with a new seed, Esc quits, F11 full screen; the outcome is printed at the
// end). With `--headless --frames N [--screenshot FILE] [--script FILE]` the same without a
// window: the script's gestures are played as pointer input, each once the board is at rest,
// for at most N frames (with a script, until it is played and the board is at rest, or the level
// has ended); then the last frame is saved and replay's "final" line printed.
class PlayCommand
{
public:
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
};

} // namespace Vantrel::Cli
