/*
 * Plays the end of a level over a small two-region catalogue and checks what it does to coins,
 * scores, hearts and unlocks. LevelEndSession wires the managers over a store, EndLevel is the
 * call under test, and its LevelEndResult is compared with what the managers report afterwards.
 * The two table tests open a new in-memory store for each row, so rows cannot affect one another,
 * and count flushes through a listener. The last test needs a real file, because it locks the
 * store from a second connection. A score of -1 means an entry without a score, -2 no entry.
 */
#include "LevelEndTestSupport.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Vantrel;
using namespace EconomyTests;
using Vantrel::Gameplay::Logic::EEndGameReason;

namespace
{

// Counts the flushes that write something.
struct FlushCounter
{
    int Flushes = 0;
    void OnFlushing(const Engine::PreferenceStore&) { ++Flushes; }
};

} // namespace

TEST(LevelEndRules, AWinPaysByStarsKeepsTheBetterScoreAndUnlocksTheNextLevelFromTheFirstStar)
{
    // The wallet is lifted to this floor at start, so the expected balance is the floor plus the
    // coins won.
    const int floor = WalletManager::MINIMUM_COINS_AT_START;
    const struct Case
    {
        const char* Name;
        std::size_t Region, Level;
        int StoredBefore; // -2: no entry
        // The score of this play. Coins follow it alone, while Stored is the better of it and
        // StoredBefore: 150 over a stored 280 pays 10 for one star and leaves 280.
        int Score;
        int Coins, Stored;
        const char* Unlocked; // nullptr: none
    } cases[] = {
        {"below the first star", 0, 0, -2, 99, 0, 99, nullptr},
        {"one star", 0, 0, -2, 100, 10, 100, "a2"},
        {"two stars", 0, 0, -2, 250, 20, 250, "a2"},
        {"three stars", 0, 0, -2, 300, 30, 300, "a2"},
        {"a lower score keeps the better one, and still pays", 0, 0, 280, 150, 10, 280, "a2"},
        {"the last level of a region opens the next region", 0, 1, -1, 120, 10, 120, "b1"},
        {"the last level of all unlocks nothing", 1, 0, -1, 300, 30, 300, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Engine::ScopedLogCapture quiet;
        LevelEndSession session(Engine::PreferenceStore::OpenInMemory());
        GameLevelData& level = session.Level(c.Region, c.Level);
        // Rows with -2 skip this, so the level really has no entry when it ends.
        if (c.StoredBefore != -2)
        {
            session.Game->Progress.SetDataForLevel(level, c.StoredBefore);
            session.Game->Progress.StoreData();
        }
        FlushCounter counter;
        // Attached after the set-up, so that the set-up's own StoreData is not counted.
        session.Game->Store->OnFlushing.AddListener(&counter, &FlushCounter::OnFlushing);

        const LevelEndResult result =
            session.Rules->EndLevel(level, &session.Region(c.Region), EEndGameReason::Victory, c.Score);

        EXPECT_EQ(counter.Flushes, 1) << "the end of a level is one flush";
        EXPECT_EQ(result.Coins, c.Coins);
        EXPECT_EQ(result.StoredScore, c.Stored);
        EXPECT_EQ(session.Score(level.LevelId()), c.Stored);
        EXPECT_EQ(session.Game->Wallet.GetCoins(), floor + c.Coins);
        EXPECT_EQ(session.Game->Inventory.GetHearts(), 5);
        EXPECT_FALSE(result.HeartTaken);
        EXPECT_TRUE(result.Saved);
        if (c.Unlocked != nullptr)
        {
            ASSERT_NE(result.UnlockedLevel, nullptr);
            EXPECT_EQ(result.UnlockedLevel->LevelId(), c.Unlocked);
            // The unlock shows as a new entry with -1; without it the score would read -2.
            EXPECT_EQ(session.Score(c.Unlocked), -1);
        }
        else
        {
            EXPECT_EQ(result.UnlockedLevel, nullptr);
        }
        EXPECT_EQ(LevelEndRules::CoinsForScore(c.Score, level.LogicData.StarsConditions), c.Coins);
    }
}

TEST(LevelEndRules, ADefeatTakesAHeartAndNeverLowersAStoredScore)
{
    const struct Case
    {
        const char* Name;
        int StoredBefore; // -2: no entry
        int Hearts;
        int Stored;
        bool HeartTaken;
    } cases[] = {
        {"first play", -2, 5, -1, true},
        {"a better score stays", 250, 3, 250, true},
        {"no heart left to take", 40, 0, 40, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Engine::ScopedLogCapture quiet;
        LevelEndSession session(Engine::PreferenceStore::OpenInMemory());
        GameLevelData& level = session.Level(0, 1);
        if (c.StoredBefore != -2)
        {
            session.Game->Progress.SetDataForLevel(level, c.StoredBefore);
        }
        // ModifyHearts takes a change, not a total: from the starting 5, a row with 3 hearts
        // passes -2.
        session.Game->Inventory.ModifyHearts(c.Hearts - session.Game->Inventory.GetHearts());
        FlushCounter counter;
        session.Game->Store->OnFlushing.AddListener(&counter, &FlushCounter::OnFlushing);

        // 500 is above all three star limits, so coins, an unlock or a stored 500 would show a
        // defeat handled as a win.
        const LevelEndResult result =
            session.Rules->EndLevel(level, &session.Region(0), EEndGameReason::Defeat, 500);

        EXPECT_EQ(counter.Flushes, 1);
        EXPECT_EQ(result.StoredScore, c.Stored);
        EXPECT_EQ(session.Score("a2"), c.Stored);
        EXPECT_EQ(result.HeartTaken, c.HeartTaken);
        // With no hearts the count stays at 0 instead of going to -1, and HeartTaken is false.
        EXPECT_EQ(session.Game->Inventory.GetHearts(), std::max(c.Hearts - 1, 0));
        EXPECT_EQ(result.Coins, 0);
        EXPECT_EQ(result.UnlockedLevel, nullptr);
        EXPECT_EQ(session.Score("b1"), -2) << "a defeat unlocks nothing";
    }
}

TEST(LevelEndRules, AnEndTheStoreCannotTakeNowIsKeptInMemoryAndSavedLater)
{
    Engine::ScopedLogCapture quiet;
    EconomyTests::TempFolder folder;
    LevelEndSession session(Engine::PreferenceStore::Open(folder.StoreFile()));
    // Another connection holds the store for writing.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(folder.StoreFile().c_str(), &holder), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would not lock until its first
    // statement.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const LevelEndResult result =
        session.Rules->EndLevel(session.Level(0, 0), &session.Region(0), EEndGameReason::Victory, 300);
    EXPECT_FALSE(result.Saved);
    EXPECT_EQ(session.Game->Wallet.GetCoins(), WalletManager::MINIMUM_COINS_AT_START + 30);
    EXPECT_EQ(session.Score("a2"), -1);
    // A full interval brings a retry, which fails as the lock is still held, and the wait starts
    // over.
    session.Game->Data.Update(DataManager::RETRY_SECONDS);
    EXPECT_FALSE(session.Game->Data.IsPlayerDataDurable());

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The store is free now, but only half of the new interval has passed; the second half below
    // brings the retry that succeeds.
    session.Game->Data.Update(DataManager::RETRY_SECONDS / 2);
    EXPECT_FALSE(session.Game->Data.IsPlayerDataDurable()) << "retried once a second, not every frame";
    session.Game->Data.Update(DataManager::RETRY_SECONDS / 2);
    EXPECT_TRUE(session.Game->Data.IsPlayerDataDurable());
    EXPECT_TRUE(session.Game->Data.IsSavingPlayerData());

    // A new connection reads what reached the file, not what the session holds in memory.
    auto reopened = Engine::PreferenceStore::Open(folder.StoreFile());
    EXPECT_EQ(reopened->GetInt("user_coins_amount"), WalletManager::MINIMUM_COINS_AT_START + 30);
    EXPECT_NE(reopened->GetString("game_progress_json").find("\"a2\""), std::string::npos);
}
