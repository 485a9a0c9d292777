#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine
{

// An exclusive lock on the player's data folder, held while the object lives, so that two copies
// of the game never write one store (each would lose the other's changes). It is an advisory
// lock (flock) on the file FILE_NAME in the folder, which the system releases when the process
// ends, also by a crash: a lock is never left behind.
//
//     std::string problem;
//     auto lock = PlayerDataLock::Acquire(folder, std::chrono::seconds(0), problem);
//     if (lock->State() == PlayerDataLock::EState::HeldElsewhere) { ... already running ... }
class PlayerDataLock
{
public:
    static constexpr const char* FILE_NAME = "burrowburst.lock";

    enum class EState
    {
        // This process holds the folder.
        Held,
        // Another process holds it.
        HeldElsewhere,
        // No lock can be taken there (a folder that cannot be written, a file system without
        // locks): nothing is held, and the store will not be written there either.
        Unavailable
    };

    // Takes the lock, waiting up to `wait` while another process holds it (checked every 50 ms;
    // 0: asked once). Never fails: the answer says what was found, `problem` why when not Held.
    static std::unique_ptr<PlayerDataLock> Acquire(const std::filesystem::path& folder,
                                                   std::chrono::milliseconds wait, std::string& problem);

    ~PlayerDataLock();
    PlayerDataLock(const PlayerDataLock&) = delete;
    PlayerDataLock& operator=(const PlayerDataLock&) = delete;

    EState State() const { return _state; }
    const std::filesystem::path& Folder() const { return _folder; }

private:
    PlayerDataLock(std::filesystem::path folder, int fd, EState state)
        : _folder(std::move(folder)), _fd(fd), _state(state)
    {
    }

    std::filesystem::path _folder;
    int _fd = -1;
    EState _state = EState::Unavailable;
};

} // namespace Engine
