#pragma once

#include "cli/ABot.h"
#include "cli/GestureDriver.h"

#include <cstdint>
#include <memory>

namespace Engine
{
class IHost;
}

namespace Vantrel::Cli
{

// A bot playing the level of the gameplay screen as a player would: each time the board comes to
// rest, the bot picks one of its possible interactions and it is given as pointer input (a swap as
// a drag, a special block as a double tap) through a GestureDriver, which also closes the goal
// panel and messages first. A pick that does not spend a move is followed by another pick of the
// bot (as in the simulator). Call BeforeFrame before each frame of the host.
class BotPlayer
{
public:
    BotPlayer(Engine::IHost& host, const BotOptions& options, std::uint64_t seed);

    void BeforeFrame() { _driver.BeforeFrame(); }
    // Gestures given so far, over every level the screen played.
    int Gestures() const { return _gestures; }

private:
    std::optional<Gesture> Next();

    GestureDriver _driver;
    std::unique_ptr<ABot> _bot;
    const Gameplay::Logic::GameInstance* _game = nullptr; // compared only
    int _movesAtPick = -1;
    int _attempt = 0;
    int _gestures = 0;
};

} // namespace Vantrel::Cli
