/*
 * Takes an exclusive flock on a file in the given folder, retrying until a deadline. Acquire
 * returns an object in each case: its state tells the outcome, and only a held lock carries a
 * descriptor, which the destructor closes to release it.
 */
#include "engine/prefs/PlayerDataLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace Engine
{

std::unique_ptr<PlayerDataLock> PlayerDataLock::Acquire(const std::filesystem::path& folder,
                                                        std::chrono::milliseconds wait, std::string& problem)
{
    problem.clear();
    std::error_code ec;
    // The error is not read: if the folder is missing, opening the file fails and reports it.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / FILE_NAME;
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, and with it the
    // lock.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
    {
        // A folder that cannot be written may still hold the lock file.
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0)
    {
        problem = file.string() + ": " + std::strerror(errno);
        return std::unique_ptr<PlayerDataLock>(new PlayerDataLock(folder, -1, EState::Unavailable));
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    // Tries at least once, even with no wait. With 120 ms it tries at about 0, 50, 100 and 150 ms,
    // then gives up.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno == EINTR)
        {
            continue;
        }
        if (errno != EWOULDBLOCK)
        {
            problem = file.string() + ": " + std::strerror(errno);
            ::close(fd);
            return std::unique_ptr<PlayerDataLock>(new PlayerDataLock(folder, -1, EState::Unavailable));
        }
        if (std::chrono::steady_clock::now() >= until)
        {
            problem = "another copy of the game is using " + folder.string();
            ::close(fd);
            return std::unique_ptr<PlayerDataLock>(new PlayerDataLock(folder, -1, EState::HeldElsewhere));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::unique_ptr<PlayerDataLock>(new PlayerDataLock(folder, fd, EState::Held));
}

PlayerDataLock::~PlayerDataLock()
{
    if (_fd >= 0)
    {
        ::close(_fd);
    }
}

} // namespace Engine
