#pragma once

#include "engine/prefs/PlayerDataLock.h"

#include <chrono>
#include <memory>
#include <ostream>

namespace Vantrel::Cli
{

// The lock on the player's data folder (Application::PersistentDataPath()) for a command that
// plays on it, so that no two copies of the game write one store.
namespace PlayerFolder
{

// How long `match3 play` waits for another copy to close the folder before it refuses.
inline constexpr std::chrono::seconds PLAY_WAIT{30};

// The game's window: another copy holding the folder is told on `err` and, where a window can
// open, in a message box; the answer is then null. A folder without locks is played unlocked.
std::unique_ptr<Engine::PlayerDataLock> LockForGame(std::ostream& err);
// A play-test: waits up to PLAY_WAIT for another copy (saying so on `err` once); null, with a
// message, when the folder is still held.
std::unique_ptr<Engine::PlayerDataLock> LockForPlay(std::ostream& err);

} // namespace PlayerFolder

} // namespace Vantrel::Cli
