// A writer process flushes a long series of changes and is killed without warning at random
// moments; after every kill the store must hold exactly a prefix of the flushed series.

#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace
{

constexpr int SLOTS = 13;
constexpr int LAST_STEP = 1000000;

// The text written at step i: a few kilobytes (so a record spans several pages), different
// at every step, so that a torn or mixed record cannot pass for a whole one.
std::string RecordText(int step)
{
    const std::size_t length = 900 + static_cast<std::size_t>(step % 7) * 1100;
    std::string text = "step " + std::to_string(step) + ":";
    std::uint32_t x = static_cast<std::uint32_t>(step) * 2654435761u;
    while (text.size() < length)
    {
        x = x * 1664525u + 1013904223u;
        text += static_cast<char>('a' + (x >> 27) % 26);
    }
    return text;
}

std::string SlotKey(int slot)
{
    return "slot_" + std::to_string(slot);
}

// Step i: the counter, the record, one slot of a ring, and a key that exists on odd steps only.
void WriteStep(PreferenceStore& store, int step)
{
    store.SetInt("counter", step);
    store.SetString("record", RecordText(step));
    store.SetInt(SlotKey(step % SLOTS), step);
    if (step % 2)
    {
        store.SetString("odd", std::to_string(step));
    }
    else
    {
        store.DeleteKey("odd");
    }
    store.SetInt("counter_again", step);
}

// The child: continues the series from what the store holds, reports every flushed step.
[[noreturn]] void RunWriter(const fs::path& file, int reportFd)
{
    auto store = PreferenceStore::Open(file);
    for (int step = store->GetInt("counter") + 1; step <= LAST_STEP; ++step)
    {
        WriteStep(*store, step);
        if (!store->Flush())
        {
            ::_exit(3);
        }
        if (::write(reportFd, &step, sizeof(step)) != static_cast<ssize_t>(sizeof(step)))
        {
            ::_exit(4);
        }
    }
    ::_exit(0);
}

// Checks that the store holds exactly the state after step k; returns k.
int ExpectWholeStep(const PreferenceStore& store)
{
    const int k = store.GetInt("counter");
    EXPECT_EQ(store.GetInt("counter_again"), k);
    if (k == 0)
    {
        EXPECT_FALSE(store.HasKey("record"));
        return k;
    }
    EXPECT_EQ(store.GetString("record"), RecordText(k)) << "torn record at step " << k;
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        // The last step at or before k that wrote this slot.
        const int expected = k - ((k - slot) % SLOTS + SLOTS) % SLOTS;
        if (expected >= 1)
        {
            EXPECT_EQ(store.GetInt(SlotKey(slot), -1), expected) << "slot " << slot << " at step " << k;
        }
        else
        {
            EXPECT_FALSE(store.HasKey(SlotKey(slot)));
        }
    }
    if (k % 2)
    {
        EXPECT_EQ(store.GetString("odd"), std::to_string(k));
    }
    else
    {
        EXPECT_FALSE(store.HasKey("odd"));
    }
    return k;
}

// Reads every step reported so far; waits up to timeoutMs for the first one when asked.
int DrainReports(int fd, int last, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, timeoutMs) > 0)
    {
        int step = 0;
        const ssize_t n = ::read(fd, &step, sizeof(step));
        if (n != static_cast<ssize_t>(sizeof(step)))
        {
            break;
        }
        last = step;
        timeoutMs = 0;
    }
    return last;
}

} // namespace

TEST(PreferenceStoreCrash, KilledWriterLeavesExactlyAPrefixOfItsFlushes)
{
    std::mt19937 random(20261223);
    const fs::path dir = fs::temp_directory_path() / ("bb-prefs-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / PreferenceStore::FILE_NAME;

    int known = 0; // the step the store held after the previous kill
    int advanced = 0;
    constexpr int ROUNDS = 24;
    for (int round = 0; round < ROUNDS; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            ::close(fds[0]);
            RunWriter(file, fds[1]);
        }
        ::close(fds[1]);

        // Most rounds let the writer get going first; some kill it while it opens the store.
        int reported = 0;
        if (round % 4 != 3)
        {
            reported = DrainReports(fds[0], reported, 5000);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        }
        else
        {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
        reported = DrainReports(fds[0], reported, 0);
        ::close(fds[0]);

        auto store = PreferenceStore::Open(file);
        const int k = ExpectWholeStep(*store);
        // Every reported flush is there; at most one more flush finished before its report.
        const int low = std::max(known, reported);
        const int high = (reported > 0 ? reported : known) + 1;
        EXPECT_GE(k, low);
        EXPECT_LE(k, high);
        EXPECT_FALSE(store->HasPendingChanges());
        if (k > known)
        {
            ++advanced;
        }
        known = k;
        if (HasFailure())
        {
            break;
        }
    }
    EXPECT_GT(advanced, ROUNDS / 2);
    EXPECT_GT(known, ROUNDS);

    // Nothing was ever treated as damaged.
    for (const auto& entry : fs::directory_iterator(dir))
    {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
