// Two copies of the game on one player's data lost each other's writes. The game holds a lock
// on the folder while it runs: a second game refuses with a message, and a play-test on the same
// folder waits for the first copy to close.

#include "CliFixture.h"
#include "engine/prefs/PlayerDataLock.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

// These tests check that one folder of player data serves one copy of the game at a time. The
// fixture forks a child that takes the folder's lock, and two pipes keep the sides in step: the
// child reports over the first that it has the lock, and the second tells it to go. A test calls
// HoldInAnotherProcess before it starts the command under test; Release, called by the test or by
// TearDown, ends the child. The last test needs no fixture and works on the lock class directly.
class PlayerFolderTest : public CliFixture
{
protected:
    // Another process holding the lock of `folder` until Release (or the fixture's end).
    void HoldInAnotherProcess(const std::filesystem::path& folder)
    {
        // Both pipes must exist before the fork, so that parent and child share their ends.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(_release), 0);
        // The child gets a copy of the stdio buffers, so pending output is written out first and
        // cannot appear twice.
        std::fflush(nullptr);
        _holder = ::fork();
        ASSERT_GE(_holder, 0);
        if (_holder == 0)
        {
            std::string problem;
            const auto lock = Engine::PlayerDataLock::Acquire(folder, std::chrono::milliseconds(0), problem);
            const char held = lock->State() == Engine::PlayerDataLock::EState::Held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            // Blocks until Release sends its byte. _exit then skips the destructor of `lock`, so
            // the lock goes with the process.
            char go = 0;
            (void)!::read(_release[0], &go, 1);
            ::_exit(0);
        }
        char held = 0;
        // Waits for the child's answer; without it the test could look at the folder before the
        // child has the lock.
        ASSERT_EQ(::read(ready[0], &held, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ASSERT_EQ(held, 'y');
    }
    // Returns after the child is reaped, so its lock is gone by then. Resetting _holder makes a
    // second call, such as TearDown's, do nothing.
    void Release()
    {
        if (_holder > 0)
        {
            const char go = 1;
            (void)!::write(_release[1], &go, 1);
            ::waitpid(_holder, nullptr, 0);
            _holder = -1;
        }
    }
    void TearDown() override
    {
        Release();
        CliFixture::TearDown();
    }

private:
    pid_t _holder = -1;
    int _release[2] = {-1, -1};
};

TEST_F(PlayerFolderTest, ASecondGameOnTheSameDataSaysTheGameIsAlreadyRunning)
{
    const std::filesystem::path data = _scratch / "player";
    HoldInAnotherProcess(data);
    std::string problem;
    // A wait of 0 ms asks once, to show that the folder is taken before the game is tried on it.
    EXPECT_EQ(Engine::PlayerDataLock::Acquire(data, std::chrono::milliseconds(0), problem)->State(),
              Engine::PlayerDataLock::EState::HeldElsewhere);

    const Result game = Run({"--content", Content(), "--player-data", data.string()});
    EXPECT_EQ(game.Code, 1);
    EXPECT_NE(game.Err.find("Burrowburst is already running (with the player data in " + data.string() + ")"),
              std::string::npos)
        << game.Err;
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.db")) << "the second copy opened the store";
}

TEST_F(PlayerFolderTest, APlayTestOnTheDataOfARunningGameWaitsForItToClose)
{
    const std::filesystem::path data = _scratch / "player";
    HoldInAnotherProcess(data);
    // Run blocks this thread until the play test ends, so the release has to come from another.
    // Its 3 s lie well inside the 30 s the play test waits.
    std::thread closing(
        [this]
        {
            // Long enough for the play test to start and find the data held on a loaded machine.
            std::this_thread::sleep_for(std::chrono::seconds(3));
            Release();
        });
    const Result play = Run({"play", "level_01", "--content", Content(), "--player-data", data.string(),
                             "--headless", "--frames", "10"});
    // A thread still joinable when destroyed ends the whole program, so the join comes before the
    // checks.
    closing.join();
    EXPECT_EQ(play.Code, 0) << play.Err;
    EXPECT_NE(play.Err.find("another copy of the game is using the player data in " + data.string() +
                            "; waiting up to 30 s for it to close"),
              std::string::npos)
        << play.Err;
    EXPECT_TRUE(std::filesystem::exists(data / "preferences.db"));
}

TEST(PlayerDataLock, ALockDiesWithItsProcessAndIsExclusiveWithinOneToo)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bb_lock_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::string problem;
    {
        // `first` lives to the end of this block: the second Acquire meets it in the same process,
        // and the child forked below finds it gone.
        const auto first = Engine::PlayerDataLock::Acquire(folder, std::chrono::milliseconds(0), problem);
        ASSERT_EQ(first->State(), Engine::PlayerDataLock::EState::Held) << problem;
        EXPECT_EQ(Engine::PlayerDataLock::Acquire(folder, std::chrono::milliseconds(100), problem)->State(),
                  Engine::PlayerDataLock::EState::HeldElsewhere);
        EXPECT_NE(problem.find(folder.string()), std::string::npos);
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::string childProblem;
        const auto held = Engine::PlayerDataLock::Acquire(folder, std::chrono::milliseconds(0), childProblem);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Death by signal proves that no destructor ran in the child, so only the system can have
    // freed its lock.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Engine::PlayerDataLock::Acquire(folder, std::chrono::milliseconds(0), problem)->State(),
              Engine::PlayerDataLock::EState::Held)
        << "a killed copy left its lock behind";
    std::filesystem::remove_all(folder);
}

} // namespace
