/*
 * Takes the lock on the player's data folder before play starts and decides what each lock state
 * means for the caller. Both entry points first try without a wait, return a held lock as it is,
 * and return an unavailable one after a warning on `err`. They differ when the folder is held
 * elsewhere: the window's variant gives up at once and tells the player, while the play-test's
 * variant makes a second, waiting attempt first. A null result therefore means one thing, that the
 * folder is in use and must not be played on.
 */
#include "cli/PlayerFolder.h"

#include "engine/services/Application.h"

#include <SDL.h>
#include <cstring>
#include <string>

namespace Vantrel::Cli::PlayerFolder
{

namespace
{
using Engine::PlayerDataLock;

// A folder that cannot be locked is played on as it is (the store does not write it either
// when it is read-only); a warning says so.
std::unique_ptr<PlayerDataLock> Unlocked(std::unique_ptr<PlayerDataLock> lock, const std::string& problem,
                                         std::ostream& err)
{
    err << "match3: warning: the player data cannot be locked (" << problem
        << "); make sure no other copy of the game uses it\n";
    // The lock object goes back even though it holds nothing, because callers read null as "in
    // use, do not play".
    return lock;
}

// A message box where a window could open (none with SDL's dummy video driver, as in tests).
void ShowMessageBox(const std::string& message)
{
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // An unset variable is ruled out first, since strcmp must not be given null.
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0)
    {
        return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Burrowburst", message.c_str(), nullptr);
}
} // namespace

std::unique_ptr<PlayerDataLock> LockForGame(std::ostream& err)
{
    const std::filesystem::path& folder = Engine::Application::PersistentDataPath();
    std::string problem;
    std::unique_ptr<PlayerDataLock> lock =
        PlayerDataLock::Acquire(folder, std::chrono::milliseconds(0), problem);
    switch (lock->State())
    {
    case PlayerDataLock::EState::Held:
        return lock;
    case PlayerDataLock::EState::Unavailable:
        return Unlocked(std::move(lock), problem, err);
    case PlayerDataLock::EState::HeldElsewhere:
        break;
    }
    const std::string message = "Burrowburst is already running (with the player data in " + folder.string() +
                                "). Switch to its window, or close it before starting the game again.";
    err << "match3: " << message << '\n';
    // The text is already on `err` by now, so nothing is lost where no box is shown.
    ShowMessageBox(message);
    return nullptr;
}

std::unique_ptr<PlayerDataLock> LockForPlay(std::ostream& err)
{
    const std::filesystem::path& folder = Engine::Application::PersistentDataPath();
    std::string problem;
    std::unique_ptr<PlayerDataLock> lock =
        PlayerDataLock::Acquire(folder, std::chrono::milliseconds(0), problem);
    if (lock->State() == PlayerDataLock::EState::HeldElsewhere)
    {
        // std::endl flushes, so the notice can be seen before the next call waits; a plain newline
        // could sit in the buffer until the wait is over.
        err << "match3: another copy of the game is using the player data in " << folder.string()
            << "; waiting up to " << PLAY_WAIT.count() << " s for it to close" << std::endl;
        // The new answer replaces the first one, so the switch below judges the second attempt
        // alone.
        lock = PlayerDataLock::Acquire(folder, PLAY_WAIT, problem);
    }
    switch (lock->State())
    {
    case PlayerDataLock::EState::Held:
        return lock;
    case PlayerDataLock::EState::Unavailable:
        return Unlocked(std::move(lock), problem, err);
    case PlayerDataLock::EState::HeldElsewhere:
        break;
    }
    err << "match3: the player data in " << folder.string()
        << " is still in use by another copy of the game; close it, or play on other data with "
           "--player-data DIR\n";
    return nullptr;
}

} // namespace Vantrel::Cli::PlayerFolder
