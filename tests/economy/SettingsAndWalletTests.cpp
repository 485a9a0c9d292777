/*
 * Checks how player data gets from the managers into the preference store and back. DataManager
 * reads and writes single keys and leaves changes pending until SavePlayerData; SettingsManager
 * and WalletManager sit on top of it, flush their own changes and announce them to listeners. Most
 * tests build only the managers they need over an in-memory store, and look at the store directly
 * to see what was written. The last one runs a whole Session over a file, because it has to close
 * and reopen the store around a damaged record.
 */
#include "EconomyTestSupport.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using namespace EconomyTests;

namespace
{
// The wallet's key, used to plant a balance before the wallet starts and to read the stored one
// without asking the wallet.
constexpr const char* COINS_KEY = "user_coins_amount";
} // namespace

TEST(DataManager, TextsAndIntegersAreReadBackAndAbsentKeysReadEmpty)
{
    auto store = Engine::PreferenceStore::OpenInMemory();
    DataManager data(*store);
    data.Initialize();
    data.LoadPlayerData();
    EXPECT_EQ(data.GetUserLanguage(), "");
    EXPECT_EQ(data.GetStringData("user_lang"), "");
    EXPECT_EQ(data.GetIntData(COINS_KEY), 0);

    data.StoreStringData(DataManager::USER_LANGUAGE, "de_de");
    data.StoreIntData(COINS_KEY, 42);
    EXPECT_EQ(data.GetStringData("user_lang"), "de_de");
    EXPECT_EQ(data.GetIntData(COINS_KEY), 42);
    // Storing a value only changes the pending state, although reads already see it;
    // SavePlayerData is what flushes.
    EXPECT_TRUE(store->HasPendingChanges());
    data.SavePlayerData();
    EXPECT_FALSE(store->HasPendingChanges());
    // GetUserLanguage was empty after the first load; loading again picks up the text stored under
    // "user_lang".
    data.LoadPlayerData();
    EXPECT_EQ(data.GetUserLanguage(), "de_de");
}

TEST(SettingsManager, SwitchesAreStoredAndAnnouncedEvenWhenUnchanged)
{
    auto store = Engine::PreferenceStore::OpenInMemory();
    DataManager data(*store);
    SettingsManager settings(data);
    EXPECT_TRUE(settings.GetMusic());
    EXPECT_TRUE(settings.GetSfx());
    // Both switches are on by default, and building the manager writes no record for that.
    EXPECT_EQ(data.GetStringData(SettingsManager::SETTINGS_KEY), "");

    Counter music, sfx;
    settings.OnMusicChanged.AddListener(&music, &Counter::Count);
    settings.OnSfxChanged.AddListener(&sfx, &Counter::Count);

    settings.SetMusic(true); // unchanged: still stored and raised
    EXPECT_EQ(music.Calls, 1);
    // The record holds both switches, whichever one was set, so the text is compared whole.
    EXPECT_EQ(data.GetStringData("user_settings"), R"({"Music":true,"Sfx":true})");
    EXPECT_FALSE(store->HasPendingChanges());

    settings.SetSfx(false);
    EXPECT_EQ(sfx.Calls, 1);
    EXPECT_FALSE(settings.GetSfx());
    EXPECT_EQ(data.GetStringData("user_settings"), R"({"Music":true,"Sfx":false})");

    // A second manager over the same data takes its switches from the stored record, as a later
    // start would.
    SettingsManager reloaded(data);
    EXPECT_FALSE(reloaded.GetSfx());

    settings.SetMusic(false);
    settings.DEBUG_ClearProgress();
    // Music stands at 2 from the two SetMusic calls. Clearing turned both switches back on and
    // stored them without raising either event, so a listener does not hear of the reset.
    EXPECT_EQ(music.Calls, 2);
    EXPECT_EQ(sfx.Calls, 1);
    EXPECT_TRUE(settings.GetMusic());
    EXPECT_TRUE(settings.GetSfx());
    EXPECT_EQ(data.GetStringData("user_settings"), R"({"Music":true,"Sfx":true})");
}

TEST(WalletManager, BalanceIsRaisedToTheFloorAtEveryStart)
{
    constexpr int DEFAULT_FLOOR = WalletManager::MINIMUM_COINS_AT_START;
    struct Case
    {
        const char* Name;
        int Floor; // the product's setting
        // False leaves the key absent, which is a different start from a stored 0, even though
        // both end at the floor.
        bool Stored;
        int StoredCoins;
        // The larger of the stored balance and the floor: 250 with a floor of 500 gives 500, and
        // 900 stays 900.
        int Expected;
    } cases[] = {
        {"first start", DEFAULT_FLOOR, false, 0, 100000},
        {"stored 0", DEFAULT_FLOOR, true, 0, 100000},
        {"stored 250", DEFAULT_FLOOR, true, 250, 100000},
        {"negative", DEFAULT_FLOOR, true, -5000, 100000},
        {"exactly the floor", DEFAULT_FLOOR, true, 100000, 100000},
        {"above", DEFAULT_FLOOR, true, 150000, 150000},
        // A build with the floor switched off starts from what is stored.
        {"no floor, first start", 0, false, 0, 0},
        {"no floor, stored 250", 0, true, 250, 250},
        {"floor 500, stored 250", 500, true, 250, 500},
        {"floor 500, stored 900", 500, true, 900, 900},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto store = Engine::PreferenceStore::OpenInMemory();
        if (c.Stored)
        {
            store->SetInt(COINS_KEY, c.StoredCoins);
            // Flushed here, so that a pending change found after Initialize can only come from the
            // wallet.
            store->Flush();
        }
        DataManager data(*store);
        WalletManager wallet(c.Floor);
        Counter changes;
        // Attached before Initialize, so that an announcement of the raise would be counted; none
        // is expected.
        wallet.OnCoinsAmountChanged.AddListener(&changes, &Counter::CountValue);
        wallet.Initialize(data);
        EXPECT_EQ(wallet.GetCoins(), c.Expected);
        EXPECT_EQ(store->GetInt(COINS_KEY), c.Expected);
        EXPECT_FALSE(store->HasPendingChanges());
        EXPECT_EQ(changes.Calls, 0);
    }
}

TEST(WalletManager, EveryChangeIsStoredFlushedAndAnnounced)
{
    auto store = Engine::PreferenceStore::OpenInMemory();
    DataManager data(*store);
    WalletManager wallet;
    // The wallet has no data to write to before Initialize, and a change made then throws instead
    // of being lost.
    EXPECT_THROW(wallet.ModifyCoins(1), std::logic_error);
    wallet.Initialize(data);
    Counter changes;
    wallet.OnCoinsAmountChanged.AddListener(&changes, &Counter::CountValue);

    // A change of 0 is announced like any other, with the balance as the value.
    wallet.ModifyCoins(0);
    EXPECT_EQ(changes.Calls, 1);
    EXPECT_EQ(changes.LastValue, 100000);
    EXPECT_FALSE(store->HasPendingChanges());

    wallet.ModifyCoins(-100500); // no lower bound: callers check first
    EXPECT_EQ(wallet.GetCoins(), -500);
    EXPECT_EQ(store->GetInt(COINS_KEY), -500);
    EXPECT_EQ(changes.LastValue, -500);

    // The sum saturates instead of wrapping round.
    wallet.ModifyCoins(2147483647);
    // The call before took -500 to 2147483147; this one would pass the largest int and stops at
    // it.
    wallet.ModifyCoins(2147483647);
    EXPECT_EQ(wallet.GetCoins(), 2147483647);
    wallet.ModifyCoins(-2147483647);
    wallet.ModifyCoins(-2147483647);
    // The two calls before went from 2147483647 to 0 and then to -2147483647; this one stops at
    // the smallest int, -2147483648.
    wallet.ModifyCoins(-2147483647);
    EXPECT_EQ(wallet.GetCoins(), -2147483647 - 1);
}

TEST(WalletManager, ClearingProgressWritesTheFloorButKeepsTheRunningBalance)
{
    for (const int floor : {WalletManager::MINIMUM_COINS_AT_START, 0})
    {
        SCOPED_TRACE(floor);
        auto store = Engine::PreferenceStore::OpenInMemory();
        DataManager data(*store);
        WalletManager wallet(floor);
        wallet.Initialize(data);
        wallet.ModifyCoins(2500);
        Counter changes;
        wallet.OnCoinsAmountChanged.AddListener(&changes, &Counter::CountValue);
        wallet.DEBUG_ClearProgress();
        // Only the stored balance goes back to the floor. With the default floor the store holds
        // 100000 while the running wallet still shows 102500, and no listener is called.
        EXPECT_EQ(store->GetInt(COINS_KEY), floor);
        EXPECT_FALSE(store->HasPendingChanges());
        EXPECT_EQ(wallet.GetCoins(), floor + 2500);
        EXPECT_EQ(changes.Calls, 0);
    }
}

TEST(DataManager, ABrokenRecordIsKeptAsideLoggedAndTheGameStartsFresh)
{
    struct Case
    {
        const char* Key;
        // The texts fail in different ways: cut short, an array where an object belongs, a word
        // for a number, bytes that are not UTF-8, a number out of range, and nesting too deep.
        const char* Text;
    } cases[] = {
        {"user_settings", "{\"Music\":fals"},
        {"user_settings", "[true,false]"},
        {"player_inventory_json", "{\"Hearts\":\"three\"}"},
        {"player_inventory_json", "\xff\xfe garbage"},
        // A number beyond every type escaped as another exception and stopped the start; nesting
        // deeper than any record goes is refused unparsed.
        {"player_inventory_json", "{\"LastAppPauseMoment\":1e400}"},
        {"user_settings",
         "{\"Music\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]"
         "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Text);
        TempFolder folder;
        {
            // The inner block closes this store before the session opens the same file; no Flush
            // is called, so the test relies on closing to write the text.
            auto store = Engine::PreferenceStore::Open(folder.StoreFile());
            store->SetString(c.Key, c.Text);
        }
        Engine::ManualClock clock;
        GameData catalogue;
        // Captures from before the session is built, because the error is logged while it starts.
        Engine::ScopedLogCapture log;
        {
            Session session(Engine::PreferenceStore::Open(folder.StoreFile()), clock, catalogue);
            EXPECT_TRUE(session.Settings->GetMusic());
            EXPECT_EQ(session.Inventory.GetHearts(), 5);
            // Exactly one copy is kept, with the text unchanged.
            EXPECT_EQ(KeptAside(*session.Store, c.Key), std::vector<Engine::PreferenceStore::Value>{c.Text});
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(std::string(c.Key) + ".corrupt"));
            // The game goes on and stores the record anew.
            session.Settings->SetSfx(false);
            session.Inventory.ModifyHearts(-1);
        }
        // The damaged text survives the restart beside the new record.
        auto store = Engine::PreferenceStore::Open(folder.StoreFile());
        EXPECT_EQ(KeptAside(*store, c.Key), std::vector<Engine::PreferenceStore::Value>{c.Text});
        // Both records are checked in each case, whichever was damaged: Sfx off, and 4 hearts
        // after one was taken from the default 5.
        EXPECT_EQ(store->GetString("user_settings"), R"({"Music":true,"Sfx":false})");
        EXPECT_NE(store->GetString("player_inventory_json").find("\"Hearts\":4"), std::string::npos);
    }
}
