/*
 * Checks how a preference store's Flush works with the write-through hook, a callback that returns
 * an empty string for success or the text of a problem. The fixture installs a hook that counts
 * its calls and returns Problem, so a test sets Problem before flushing and then compares Flush,
 * SaveProblem and Calls.
 */
#include "engine/prefs/PreferenceStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace
{

// A store in a fresh folder with a write-through hook whose answer the test chooses; the hook is
// taken away with the fixture.
class WriteThroughStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device seed;
        // Process id and random number keep test runs going on side by side out of each other's
        // folder.
        _dir = fs::temp_directory_path() /
               ("bb-write-through-" + std::to_string(::getpid()) + "-" + std::to_string(seed() % 1000000));
        fs::create_directories(_dir);
        // The hook is set on the class, not on one store, and captures this, so TearDown has to
        // remove it before the fixture is gone.
        PreferenceStore::SetWriteThrough(
            [this]
            {
                ++Calls;
                return Problem;
            });
    }
    void TearDown() override
    {
        PreferenceStore::SetWriteThrough({});
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

    fs::path File() const { return _dir / PreferenceStore::FILE_NAME; }

    std::string Problem;
    int Calls = 0;

private:
    fs::path _dir;
};

TEST_F(WriteThroughStore, EachCommitIsWrittenThroughAndARefusalIsTheFlushsSaveProblem)
{
    const auto store = PreferenceStore::Open(File());
    store->SetInt("user_coins_amount", 120);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(Calls, 1);
    EXPECT_TRUE(store->Flush()) << "nothing pending: nothing to write through";
    EXPECT_EQ(Calls, 1);

    Problem = "the browser refused to store the player's data";
    store->SetInt("user_coins_amount", 130);
    EXPECT_FALSE(store->Flush()) << "a change that may not last is not reported as saved";
    EXPECT_EQ(store->SaveProblem(), Problem);
    EXPECT_FALSE(store->HasPendingChanges()) << "the file itself has the change";

    Problem.clear();
    store->SetInt("user_coins_amount", 140);
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->SaveProblem().empty()) << "saving again clears the problem";
    // One call for each of the three changes, the refused one included.
    EXPECT_EQ(Calls, 3);

    const auto reopened = PreferenceStore::Open(File());
    EXPECT_EQ(reopened->GetInt("user_coins_amount"), 140);
}

TEST_F(WriteThroughStore, AStoreInMemoryHasNothingToWriteThrough)
{
    // A non-empty answer would show up in SaveProblem if the hook were called after all.
    Problem = "unused";
    const auto store = PreferenceStore::OpenInMemory();
    store->SetString("user_lang", "de_de");
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(Calls, 0);
    EXPECT_TRUE(store->SaveProblem().empty());
}

} // namespace
