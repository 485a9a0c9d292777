// The process is killed at every durable step of the end of a level and of an unlock bought for
// coins, one after the other: the store then holds exactly what it held before, or the whole
// result, never a part of it (coins without the win, the price without the level).

#include "LevelEndTestSupport.h"
#include "engine/prefs/DurableSteps.h"
#include "engine/services/Log.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vantrel;
using namespace EconomyTests;
using Vantrel::Gameplay::Logic::EEndGameReason;
namespace fs = std::filesystem;

namespace
{

using Values = std::map<std::string, Engine::PreferenceStore::Value>;

int killAtStep = 0;
int stepsSeen = 0;

void KillAtStep(const char*)
{
    if (++stepsSeen == killAtStep)
    {
        ::raise(SIGKILL);
    }
}

// What the store file holds, read without the game's managers (which would write).
Values Stored(const fs::path& file)
{
    return Engine::PreferenceStore::Open(file)->Values();
}

void CopyStore(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
    {
        fs::copy(entry.path(), to / entry.path().filename());
    }
}

using Action = std::function<void(LevelEndSession&)>;

constexpr int ACTION_DONE = 7;

// Runs `action` in a session over the store of `folder` and kills the process at its durable
// step `killAt`, or right after it when `killAt` is 0. Returns whether it was killed (false: the
// action ended before reaching that step).
bool RunKilledAt(const fs::path& folder, int killAt, const Action& action)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        Engine::ScopedLogCapture quiet;
        LevelEndSession session(Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME));
        killAtStep = killAt;
        stepsSeen = 0;
        Engine::DurableSteps::SetHook(&KillAtStep);
        action(session);
        if (killAt == 0)
        {
            ::raise(SIGKILL);
        }
        ::_exit(ACTION_DONE);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
    {
        return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == ACTION_DONE)
        << "the child ended with status " << status;
    return false;
}

// Kills `action` at each of its durable steps in turn, over the same starting store; every kill
// must leave the store as it was or with the whole of the action in it.
void ExpectAllOrNothing(const std::function<void(LevelEndSession&)>& setUp, const Action& action)
{
    TempFolder root;
    const fs::path start = root.Path() / "start";
    const fs::path run = root.Path() / "run";
    fs::create_directories(start);
    {
        Engine::ScopedLogCapture quiet;
        LevelEndSession session(Engine::PreferenceStore::Open(start / Engine::PreferenceStore::FILE_NAME));
        setUp(session);
    }
    const Values before = Stored(start / Engine::PreferenceStore::FILE_NAME);
    CopyStore(start, run);
    ASSERT_TRUE(RunKilledAt(run, 0, action));
    const Values after = Stored(run / Engine::PreferenceStore::FILE_NAME);
    ASSERT_NE(before, after) << "the action changed nothing";

    int killed = 0;
    for (int step = 1;; ++step)
    {
        SCOPED_TRACE("killed at durable step " + std::to_string(step));
        CopyStore(start, run);
        if (!RunKilledAt(run, step, action))
        {
            break;
        }
        ++killed;
        const Values found = Stored(run / Engine::PreferenceStore::FILE_NAME);
        EXPECT_TRUE(found == before || found == after) << "the store holds a part of the action";
        ASSERT_LT(step, 50);
    }
    EXPECT_GT(killed, 0);
}

} // namespace

TEST(LevelEndCrash, AWinIsStoredWhollyOrNotAtAll)
{
    ExpectAllOrNothing([](LevelEndSession&) {}, [](LevelEndSession& s)
                       { s.Rules->EndLevel(s.Level(0, 0), &s.Region(0), EEndGameReason::Victory, 300); });
}

TEST(LevelEndCrash, ADefeatIsStoredWhollyOrNotAtAll)
{
    ExpectAllOrNothing([](LevelEndSession& s) { s.Game->Progress.SetDataForLevel(s.Level(0, 0), 150); },
                       [](LevelEndSession& s)
                       { s.Rules->EndLevel(s.Level(0, 0), &s.Region(0), EEndGameReason::Defeat, 20); });
}

TEST(LevelEndCrash, AnUnlockForCoinsIsStoredWhollyOrNotAtAll)
{
    ExpectAllOrNothing(
        [](LevelEndSession&) {}, [](LevelEndSession& s)
        { ASSERT_TRUE(s.Game->Progress.TryBuyLevelUnlock(s.Level(1, 0), s.Region(1), nullptr)); });
}
