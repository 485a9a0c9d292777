#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 play LEVEL [--content DIR] [--seed N] [--player-data DIR]`: the designers' play-test of
// one level in the window, through the game's own gameplay screen (display, pause, win and lose
// panels; coins, hearts, boosters and progress from the player's store, or from the store in DIR
// so that a play-test leaves the designer's own progress alone). Esc quits; the outcome is printed
// at the end. With `--headless --frames N [--screenshot FILE] [--script FILE]` the same without a
// window: the script's gestures are played as pointer input (a booster is armed with its button on
// the display, as a player would), each once the board is at rest, for at most N frames (with a
// script, until it is played and the board is at rest, or the level has ended and its end panel
// is up); then the last frame is saved and replay's "final" line printed. The end of a level is
// stored, paid and charged as in the game.
class PlayCommand
{
public:
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
};

} // namespace Vantrel::Cli
