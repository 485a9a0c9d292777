#pragma once

#include "cli/ReplayScript.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
}

namespace EndToEnd
{

// A player who plays the level of the gameplay screen to a defeat: each turn the swap that does
// least for the goals (then scores least), found by playing every possible swap on a copy of the
// running level. A gesture source for the gesture driver.
class ReluctantPlayer
{
public:
    ReluctantPlayer();
    ~ReluctantPlayer();
    ReluctantPlayer(const ReluctantPlayer&) = delete;
    ReluctantPlayer& operator=(const ReluctantPlayer&) = delete;

    // The next swap, or none when the level does not wait for one.
    std::optional<Vantrel::Cli::Gesture> Next();

private:
    std::unique_ptr<Vantrel::Gameplay::Logic::GameInstance> _copy;
    std::vector<int> _before;
    std::vector<int> _after;
};

} // namespace EndToEnd
