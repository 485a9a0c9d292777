#pragma once

// A change of the player's store killed at each of its durable steps in turn: a forked child
// starts a session over a copy of the same store, runs the change and is killed right after its
// n-th durable step (Engine::DurableSteps), for n = 1, 2, ... until the change ends before it.
// After every kill the file must hold exactly what it held before the change or the whole change,
// and the game started again on it must show exactly the same.

#include "EconomyTestSupport.h"
#include "engine/prefs/DurableSteps.h"
#include "engine/services/Log.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace EconomyTests
{

using StoredValues = std::map<std::string, Engine::PreferenceStore::Value>;

// What the store file of a folder holds, read without the game's managers (which would write).
inline StoredValues StoredIn(const std::filesystem::path& folder)
{
    return Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME)->Values();
}

inline void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
    {
        std::filesystem::copy(entry.path(), to / entry.path().filename());
    }
}

namespace Crash
{
inline int killAtStep = 0;
inline int stepsSeen = 0;

inline void KillAtStep(const char*)
{
    if (++stepsSeen == killAtStep)
    {
        ::raise(SIGKILL);
    }
}

constexpr int ACTION_DONE = 7;

// Starts a TSession over `folder` in a forked child, runs `action` on it and kills the child
// right after the action's durable step `killAt`, or once the action is done when `killAt` is 0.
// Whether the child was killed (false: the action ended before that step).
template <typename TSession>
bool RunKilledAt(const std::filesystem::path& folder, int killAt,
                 const std::function<void(TSession&)>& action)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        Engine::ScopedLogCapture quiet;
        TSession session(folder);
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

// What the game started again on a copy of `folder` shows (the folder itself is left alone).
template <typename TSession>
std::string NextStart(const std::filesystem::path& folder, const std::filesystem::path& scratch,
                      const std::function<std::string(TSession&)>& shows)
{
    CopyFolder(folder, scratch);
    Engine::ScopedLogCapture quiet;
    TSession session(scratch);
    return shows(session);
}
} // namespace Crash

// TSession: one start of the game's managers over the store of the folder it is made with.
// `setUp` prepares the starting store; `action` is the change; `shows` describes what a start
// shows of everything the change touches ("coins 99950, hammers 1").
template <typename TSession>
void ExpectWhollyOrNotAtAll(const std::function<void(TSession&)>& setUp,
                            const std::function<void(TSession&)>& action,
                            const std::function<std::string(TSession&)>& shows)
{
    TempFolder root;
    const std::filesystem::path start = root.Path() / "start";
    const std::filesystem::path run = root.Path() / "run";
    const std::filesystem::path scratch = root.Path() / "scratch";
    std::filesystem::create_directories(start);
    {
        Engine::ScopedLogCapture quiet;
        TSession session(start);
        setUp(session);
    }
    // Before: what the start itself stores (a pause credited, the coin floor), then no change.
    CopyFolder(start, run);
    ASSERT_TRUE(Crash::RunKilledAt<TSession>(run, 0, [](TSession&) {}));
    const StoredValues before = StoredIn(run);
    const std::string beforeShown = Crash::NextStart<TSession>(run, scratch, shows);
    CopyFolder(start, run);
    ASSERT_TRUE(Crash::RunKilledAt<TSession>(run, 0, action));
    const StoredValues after = StoredIn(run);
    const std::string afterShown = Crash::NextStart<TSession>(run, scratch, shows);
    ASSERT_NE(before, after) << "the change stored nothing";
    ASSERT_NE(beforeShown, afterShown) << "a start shows nothing of the change";

    int killed = 0;
    for (int step = 1;; ++step)
    {
        SCOPED_TRACE("killed at durable step " + std::to_string(step));
        CopyFolder(start, run);
        if (!Crash::RunKilledAt<TSession>(run, step, action))
        {
            break;
        }
        ++killed;
        const StoredValues found = StoredIn(run);
        EXPECT_TRUE(found == before || found == after) << "the store holds a part of the change";
        EXPECT_EQ(Crash::NextStart<TSession>(run, scratch, shows),
                  found == before ? beforeShown : afterShown);
        ASSERT_LT(step, 50);
    }
    EXPECT_GT(killed, 0);
}

} // namespace EconomyTests
