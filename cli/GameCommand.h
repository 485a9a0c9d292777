#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 [--content DIR] [--player-data DIR] [--fail-purchases REASON] [--timings]`: the game in
// its window, from the scene "Intro", until the window is closed. With no display it says so in
// one line (and how to run without a window) instead of opening one. --player-data plays on
// another store than the player's own; --fail-purchases makes every purchase fail with the reason
// (testers); --timings prints how long the first frame, the title screen and the map took from
// the start of the process (StartTimings: it presses the title screen's levels button).
class GameCommand
{
public:
    // The program's name in its messages ("burrowburst", or "match3" opening the game).
    explicit GameCommand(std::string program = "match3") : _program(std::move(program)) {}

    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

private:
    std::string _program;
};

} // namespace Vantrel::Cli
