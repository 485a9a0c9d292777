// Whole runs of the game's persistent managers over a real store file: first start, play,
// close, start again, and the reset of all progress.

#include "EconomyTestSupport.h"
#include "economy/DailyRewardsManager.h"
#include "economy/ProgressReset.h"
#include "engine/services/Log.h"
#include "tests/support/Unprivileged.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace Vantrel;
using namespace EconomyTests;
using Engine::TimeSpan;
using Vantrel::Gameplay::Logic::EBoosterType;

namespace
{

// The fixture members outlive the sessions made by Start(), which are locals of the test bodies.
// That order matters because a session is built on references to Clock and to *Catalogue.
struct GameRuns : ::testing::Test
{
    // Tests that check log lines open a second capture of their own, so that what they count
    // begins at a chosen moment.
    Engine::ScopedLogCapture Quiet;
    TempFolder Folder;
    // The date is a day number with the time as its fraction: 46014.5 is noon on 2025-12-23. The
    // clock moves when a test advances it, so dates stored in a run can be compared exactly.
    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    // The catalogue is not const: Play() passes its levels to the progress manager, and one test
    // hangs listeners on them. It is loaded anew for each test because the fixture is.
    std::unique_ptr<GameData> Catalogue = GameData::Load(std::filesystem::path(BB_SOURCE_DIR) / "content");

    // Opens the same store file on each call, so a second call within a test is a restart of the
    // game. End the earlier session first: its close moment is written when it is destroyed, and
    // the next start works out the time away from it.
    std::unique_ptr<Session> Start()
    {
        return std::make_unique<Session>(Engine::PreferenceStore::Open(Folder.StoreFile(), Clock), Clock,
                                         *Catalogue);
    }

    // Everything the store holds for the game's keys.
    static std::vector<std::string> Snapshot(const DataManager& data)
    {
        // The tests pick entries by position: 0 is the language, 2 the coins as text, 3 the
        // progress record and 4 the inventory record. Add new keys at the end, or the checks by
        // index compare the wrong values.
        return {data.GetStringData("user_lang"), data.GetStringData("user_settings"),
                std::to_string(data.GetIntData("user_coins_amount")),
                data.GetStringData("game_progress_json"), data.GetStringData("player_inventory_json")};
    }

    // A little play: settings, language, a won level, a bought unlock, a lost level, boosters,
    // privacy, a daily reward and a wheel spin.
    void Play(Session& game)
    {
        // Only the music is switched off and sound effects keep their default, so a restart can
        // show that the two flags are restored separately.
        game.Settings->SetMusic(false);
        game.Data.StoreStringData(DataManager::USER_LANGUAGE, "de_de");
        game.Data.SavePlayerData();
        game.Inventory.SetAcceptedPrivacyPolicy(true);

        GameRegionData& first = Catalogue->Regions[0];
        GameLevelData& level1 = first.Levels[0];
        // Scoring exactly the second star's threshold matches the two-star payment made to the
        // wallet below. The progress manager does not pay the coins here; the test adds them
        // itself.
        game.Progress.SetDataForLevel(level1, level1.LogicData.StarsConditions.SecondStarScore);
        const LevelInRegion next = game.Levels.GetNextLevel(first, level1.LevelId());
        // An ASSERT in this helper leaves Play() but not the test that called it, and it needs a
        // function returning void. A failure here therefore shows up again as wrong values in the
        // caller.
        ASSERT_TRUE(next);
        game.Progress.CreateProgress(*next.Level);
        game.Progress.StoreData();
        game.Wallet.ModifyCoins(WalletManager::COINS_FOR_TWO_STARS);

        // Level 1 has a result and level 2 has just been given progress, so the first locked level
        // is now level_03.
        GameLevelData* locked = game.Levels.GetFirstLockedLevel(game.Progress, true);
        ASSERT_NE(locked, nullptr);
        // The purchase is paid from the wallet: 100000 + 20 - 1150 leaves 98870, below the 100000
        // that a start tops the balance up to.
        ASSERT_TRUE(game.Progress.TryBuyLevelUnlock(*locked, *Catalogue->FindRegionOf(*locked), nullptr));

        // The score of 17 goes into the entry that CreateProgress made for level 2. No second
        // entry appears: the restart test finds three in total.
        game.Progress.SetDataForLevel(*next.Level, 17);
        game.Progress.StoreData();
        // Two losses take the hearts from 5 to 3. The heart clock must be running before the
        // Update below, because time passing at five hearts is not counted.
        game.Inventory.LooseHeart();
        game.Inventory.LooseHeart();
        game.Inventory.Update(42.5f);
        // One block swap stays in stock, while the hammer is granted by its name and then used.
        // The restart thus has an amount of 1 and an amount of 0 to bring back.
        game.Inventory.AddItem(EBoosterType::BlockSwap);
        game.Inventory.AddItem("Booster", "Hammer");
        game.Inventory.UseBooster(EBoosterType::Hammer);
        // The claim and the spin both take their date from Clock, which has not moved, so both are
        // stored as 46014.5.
        game.Inventory.StoreDailyRewardClaim(0);
        game.Inventory.RecordWheelSpin();
        game.Inventory.SetLastSpinCost(100);
    }
};

} // namespace

TEST_F(GameRuns, FirstStartGivesTheDefaultsAndWritesTheCoinFloor)
{
    auto game = Start();
    EXPECT_EQ(game->Data.GetUserLanguage(), "");
    EXPECT_TRUE(game->Settings->GetMusic());
    EXPECT_TRUE(game->Settings->GetSfx());
    EXPECT_TRUE(game->Progress.GetProgressData().Data.empty());
    // These values come from defaults held in code, since the checks at the end show that neither
    // settings nor progress has a key in the store yet.
    EXPECT_EQ(game->Inventory.GetHearts(), 5);
    EXPECT_EQ(game->Inventory.GetTimeToHeartRestoration(), 0.0f);
    EXPECT_EQ(game->Inventory.GetLastSpinCost(), 50);
    EXPECT_FALSE(game->Inventory.GetAcceptedPrivacyPolicy());
    EXPECT_EQ(game->Wallet.GetCoins(), 100000);
    // Compares addresses, so the result must be the catalogue's own level object and not a copy.
    // The first level is open without any progress, which makes the second the first locked one.
    EXPECT_EQ(game->Levels.GetFirstLockedLevel(game->Progress, true), &Catalogue->Regions[0].Levels[1]);
    // The coin balance is the only thing written at a first start, and it is flushed.
    EXPECT_EQ(game->Store->GetInt("user_coins_amount"), 100000);
    // With no pending changes the floor is already on its way out of memory, and a game stopped
    // right after its first start does not depend on a later save.
    EXPECT_FALSE(game->Store->HasPendingChanges());
    EXPECT_FALSE(game->Store->HasKey("user_settings"));
    EXPECT_FALSE(game->Store->HasKey("game_progress_json"));
}

TEST_F(GameRuns, ARestartThroughTheStoreFileBringsBackExactlyWhatWasStored)
{
    std::vector<std::string> stored;
    InventoryData inventoryBefore;
    {
        auto game = Start();
        Play(*game);
        // This is a copy by value, needed because the session and the record inside it are gone
        // when the items are compared after the restart.
        inventoryBefore = *game->Inventory.GetInventoryData();
        // Closing has to come before the reader is opened, otherwise the snapshot would miss what
        // the close writes. The reader and its DataManager end with this block, before the game
        // starts again.
        game.reset(); // the application closes: the close moment is stored
        auto reader = Engine::PreferenceStore::Open(Folder.StoreFile());
        DataManager data(*reader);
        stored = Snapshot(data);
    }
    // The time passes between the two sessions, so the heart clock can learn of it only through
    // the stored close moment.
    Clock.Advance(TimeSpan(100.0));
    auto game = Start();
    EXPECT_EQ(Snapshot(game->Data)[0], stored[0]);
    EXPECT_EQ(game->Data.GetUserLanguage(), "de_de");
    EXPECT_FALSE(game->Settings->GetMusic());
    EXPECT_TRUE(game->Settings->GetSfx());
    // Encoding the loaded progress again must give the stored text, which covers every encoded
    // field at once, including those not checked singly below.
    EXPECT_EQ(EncodeRecord(game->Progress.GetProgressData()), stored[3]);
    // 100000 + 20 for the stars - 1150 for the unlock was stored; the next start raises it to the floor.
    EXPECT_EQ(stored[2], "98870");
    // The snapshot was taken before this start, so it still shows 98870 while the wallet has
    // already been raised.
    EXPECT_EQ(game->Wallet.GetCoins(), 100000);

    const GameProgressData& progress = game->Progress.GetProgressData();
    // One entry each for the won level, the lost one and the bought one. The bought level has not
    // been played and carries the score -1.
    ASSERT_EQ(progress.Data.size(), 3u);
    EXPECT_EQ(progress.Data[0].Id, "level_01");
    EXPECT_EQ(progress.Data[1].Id, "level_02");
    EXPECT_EQ(progress.Data[1].Score, 17);
    EXPECT_EQ(progress.Data[2].Id, "level_03");
    EXPECT_EQ(progress.Data[2].Score, -1);

    // The inventory is what was stored, with the 100 s away credited to the heart clock.
    const InventoryData& inventory = *game->Inventory.GetInventoryData();
    EXPECT_EQ(inventory.Hearts, 3);
    // 42.5 s were on the heart clock at the close and 100 s passed outside the game. The sum stays
    // below the 300 s that a heart takes, so the hearts remain at 3. The tolerance allows for
    // dates stored as fractions of a day.
    EXPECT_NEAR(inventory.HeartRestorationSeconds, 142.5f, 0.01f);
    // The value -1 means that no pause is waiting to be credited. Were the old moment kept, the
    // same 100 s could be credited again.
    EXPECT_EQ(inventory.LastAppPauseMoment, -1.0);
    EXPECT_EQ(inventory.LastDailyRewardClaimDate, 46014.5);
    EXPECT_EQ(inventory.LastDailyRewardClaimIndex, 0);
    EXPECT_EQ(inventory.LastWheelSpinDate, 46014.5);
    EXPECT_EQ(inventory.LastWheelSpinCost, 100);
    EXPECT_TRUE(inventory.AcceptedPrivacyPolicy);
    ASSERT_EQ(inventory.Items().size(), inventoryBefore.Items().size());
    // Items are compared by position, so their order has to survive the store as well as their
    // contents.
    for (std::size_t i = 0; i < inventory.Items().size(); ++i)
    {
        EXPECT_EQ(inventory.Items()[i].Amount, inventoryBefore.Items()[i].Amount);
        EXPECT_EQ(inventory.Items()[i].BoosterType, inventoryBefore.Items()[i].BoosterType);
    }
    EXPECT_EQ(game->Inventory.GetExistingInventoryBoosterItem(EBoosterType::BlockSwap)->Amount, 1);
    EXPECT_EQ(game->Inventory.GetExistingInventoryBoosterItem(EBoosterType::Hammer)->Amount, 0);
}

TEST_F(GameRuns, ResettingAllProgressClearsEverythingButTheRunningBalanceUntilTheNextStart)
{
    int runningCoins = 0;
    {
        auto game = Start();
        Play(*game);
        // 98870 + 60000 gives 158870. A balance above the floor is needed here: at 100000 or
        // below, the running and the reset balance could not be told apart.
        game->Wallet.ModifyCoins(60000);
        runningCoins = game->Wallet.GetCoins();
        Counter coinEvents;
        game->Wallet.OnCoinsAmountChanged.AddListener(&coinEvents, &Counter::CountValue);

        // A view bound to a booster item before the reset (the item must stay valid).
        InventoryItem* viewed = game->Inventory.GetExistingInventoryBoosterItem(EBoosterType::BlockSwap);
        // The pointer is held across the reset on purpose, the way a view would hold it.
        ASSERT_NE(viewed, nullptr);
        Counter viewUpdates;
        viewed->OnAmountChanged.AddListener(&viewUpdates, &Counter::Count);

        // Three separate calls clear the three managers. The inventory's call also takes the
        // wallet, and the checks below show that the stored coins change while the wallet's own
        // balance does not.
        game->Progress.DEBUG_ClearProgress();
        game->Inventory.DEBUG_ClearProgress(game->Wallet);
        // Removing the listener succeeds only if the item still has its listener list, so the
        // reset has to clear the item in place and not replace it.
        EXPECT_TRUE(viewed->OnAmountChanged.RemoveListener(&viewUpdates, &Counter::Count));
        EXPECT_EQ(game->Inventory.GetExistingInventoryBoosterItem(EBoosterType::BlockSwap)->Amount, 0);
        game->Settings->DEBUG_ClearProgress();

        EXPECT_EQ(game->Data.GetStringData("game_progress_json"), R"({"Data":[]})");
        EXPECT_EQ(game->Data.GetStringData("player_inventory_json"), EncodeRecord(InventoryData()));
        EXPECT_EQ(game->Inventory.GetHearts(), 5);
        // Store and memory differ from here on: the store holds 100000 and the wallet still
        // 158870, with no coin event raised. The next start reads the store, which ends the
        // difference.
        EXPECT_EQ(game->Data.GetIntData("user_coins_amount"), 100000);
        EXPECT_EQ(game->Wallet.GetCoins(), runningCoins);
        EXPECT_EQ(coinEvents.Calls, 0);
        EXPECT_EQ(game->Data.GetStringData("user_settings"), R"({"Music":true,"Sfx":true})");
        EXPECT_FALSE(game->Store->HasPendingChanges());
        EXPECT_EQ(game->Levels.GetFirstLockedLevel(game->Progress, true), &Catalogue->Regions[0].Levels[1]);
    }
    // The first session ended with its block. Its close must not write old progress or settings
    // back over the cleared records, which the following checks would reveal.
    auto game = Start();
    EXPECT_EQ(game->Wallet.GetCoins(), 100000);
    EXPECT_TRUE(game->Progress.GetProgressData().Data.empty());
    EXPECT_EQ(game->Inventory.GetHearts(), 5);
    EXPECT_FALSE(game->Inventory.GetAcceptedPrivacyPolicy());
    EXPECT_TRUE(game->Settings->GetMusic());
    EXPECT_EQ(game->Data.GetUserLanguage(), "de_de"); // the language is not part of the reset
}

// The game's reset (the settings panel's): the same reset, then what the game holds in memory is
// the fresh store, announced, so that nothing from before is shown or written back.
TEST_F(GameRuns, TheGamesResetLeavesTheFreshRecordsInMemoryAndAnnouncesThem)
{
    auto game = Start();
    Play(*game);
    // The balance is now 158870 and the hearts go from 3 to 2 below, so that both have something
    // to return from.
    game->Wallet.ModifyCoins(60000);
    game->Inventory.LooseHeart();
    DailyRewardsData rewards = DailyRewardsData::Load(std::filesystem::path(BB_SOURCE_DIR) / "content");
    DailyRewardsManager daily(rewards, Clock);
    daily.Initialize(game->Inventory, game->Wallet); // day 1 was claimed in the play
    // The clock has not moved since the claim in Play(), so the next day's reward is not open yet.
    // This is the state that the reset has to undo.
    ASSERT_FALSE(daily.IsClaimable(daily.GetNextDayIndex()));

    Counter coins, hearts, music, sfx;
    game->Wallet.OnCoinsAmountChanged.AddListener(&coins, &Counter::CountValue);
    game->Inventory.OnHeartsChanged.AddListener(&hearts, &Counter::Count);
    game->Settings->OnMusicChanged.AddListener(&music, &Counter::Count);
    game->Settings->OnSfxChanged.AddListener(&sfx, &Counter::Count);
    // The vector gets its full size here and must not grow afterwards: the levels keep pointers to
    // its elements, and a reallocation would leave them dangling.
    std::vector<Counter> levels(static_cast<std::size_t>(Catalogue->GetTotalLevelsCount()));
    std::size_t next = 0;
    for (GameRegionData& region : Catalogue->Regions)
    {
        for (GameLevelData& level : region.Levels)
        {
            level.OnDataUpdated.AddListener(&levels[next++], &Counter::Count);
        }
    }

    // The five managers go in as pointers, and a null among them is refused with
    // std::invalid_argument, as the last check shows.
    ResetAllProgress({&game->Progress, &game->Inventory, game->Settings.get(), &game->Wallet, &daily});

    EXPECT_EQ(game->Wallet.GetCoins(), 100000);
    // One call with the final value means that listeners see no balance in between, such as 0 or a
    // first step down from 158870.
    EXPECT_EQ(coins.Calls, 1);
    EXPECT_EQ(coins.LastValue, 100000);
    EXPECT_EQ(game->Inventory.GetHearts(), 5);
    EXPECT_EQ(hearts.Calls, 1);
    EXPECT_TRUE(game->Progress.GetProgressData().Data.empty());
    // Each level of the catalogue reports once, whether or not it had progress, so level views
    // need not know which entries were removed.
    for (const Counter& level : levels)
    {
        EXPECT_EQ(level.Calls, 1);
    }
    EXPECT_TRUE(game->Settings->GetMusic());
    EXPECT_TRUE(game->Settings->GetSfx());
    EXPECT_EQ(music.Calls, 1);
    // Sound effects were on before the reset and are on after it, yet the event is raised.
    // Listeners must not take it as proof of a changed value.
    EXPECT_EQ(sfx.Calls, 1);
    EXPECT_EQ(daily.GetNextDayIndex(), 0); // the streak starts again
    // The claim made earlier at this same clock time no longer blocks the first day.
    EXPECT_TRUE(daily.IsClaimable(0));
    EXPECT_FALSE(game->Store->HasPendingChanges());
    // A later change starts from the fresh balance.
    game->Wallet.ModifyCoins(7);
    // Had the wallet kept its old balance in memory, this change would have stored 158877 and
    // undone the reset.
    EXPECT_EQ(game->Data.GetIntData("user_coins_amount"), 100007);
    EXPECT_THROW(ResetAllProgress({&game->Progress, nullptr, game->Settings.get(), &game->Wallet, &daily}),
                 std::invalid_argument);
}

TEST_F(GameRuns, ADamagedStoreFileIsKeptAsideAndTheGameStartsFresh)
{
    {
        auto game = Start();
        Play(*game);
    }
    {
        // Damage the main file of the store (a checkpoint has moved everything into it).
        std::fstream file(Folder.StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
        // Opening for both reading and writing keeps the length of the file, so just its first 28
        // bytes are replaced and the rest stays as it was.
        file.seekp(0);
        file << "this is no longer a database";
    }
    // The write-ahead log goes too, so that the store cannot recover contents from it. Removing a
    // file that does not exist is no error here.
    std::filesystem::remove(Folder.StoreFile().string() + "-wal");
    // Opened after the damage is done, so the errors counted belong to the second start.
    Engine::ScopedLogCapture log;
    auto game = Start();
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(".damaged-"));
    EXPECT_TRUE(game->Progress.GetProgressData().Data.empty());
    EXPECT_EQ(game->Wallet.GetCoins(), 100000);
    bool kept = false;
    // The name continues after the marker, so the folder is searched for it instead of testing for
    // one fixed path.
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path()))
    {
        kept = kept || entry.path().filename().string().find(".damaged-") != std::string::npos;
    }
    EXPECT_TRUE(kept);
}

// A player folder that cannot be written: the game plays from what is stored, keeps what the
// player earns in memory, tells the player once, and never writes fresh values over the store.
TEST_F(GameRuns, AStoreThatCannotBeWrittenIsPlayedFromAndNeverOverwritten)
{
    {
        auto game = Start();
        // This gives 250000, well above the floor. A start that fell back to fresh values would
        // show 100000 and be noticed.
        game->Wallet.ModifyCoins(150000);
        game->Inventory.LooseHeart();
        game->Inventory.LooseHeart();
        game->Inventory.AddItem(EBoosterType::Hammer);
    }
    // The text is read through a store of its own, which closes when the lambda returns and before
    // the permissions change.
    const std::string stored = [&]
    {
        auto reader = Engine::PreferenceStore::Open(Folder.StoreFile());
        return std::to_string(reader->GetInt("user_coins_amount")) + " " +
               reader->GetString("player_inventory_json");
    }();
    namespace fs = std::filesystem;
    // Read and execute rights let the folder be listed and its files opened, but nothing can be
    // created, renamed or deleted in it.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(Folder.StoreFile(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(Folder.Path(), readOnly);

    // Permission bits do not hold back a superuser, so the checks run through this helper; as root
    // the store would otherwise stay writable.
    TestSupport::RunUnprivileged(
        [&]
        {
            // The capture stands before Start() because the one notice expected below is logged
            // during the start-up.
            Engine::ScopedLogCapture log;
            auto game = Start();
            struct Listener
            {
                int Count = 0;
                void Tell() { ++Count; }
            } listener;
            // The listener can be added only once the session exists, after the first failed save.
            // It therefore expects 0 calls, and the log serves to show that the notice was given.
            game->Data.OnProgressNotSaved.AddListener(&listener, &Listener::Tell);
            EXPECT_FALSE(game->Data.IsSavingPlayerData());
            EXPECT_EQ(game->Wallet.GetCoins(), 250000);
            EXPECT_EQ(game->Inventory.GetHearts(), 3);
            EXPECT_EQ(game->Inventory.GetExistingInventoryBoosterItem(EBoosterType::Hammer)->Amount, 1);
            // Play goes on from the stored values. The start-up's first save found the problem and
            // announced it; later saves do not announce it again.
            game->Wallet.ModifyCoins(30);
            game->Inventory.LooseHeart();
            game->Inventory.UseBooster(EBoosterType::Hammer);
            // 250000 + 30, kept in memory although saving has stopped.
            EXPECT_EQ(game->Wallet.GetCoins(), 250030);
            EXPECT_EQ(game->Inventory.GetHearts(), 2);
            EXPECT_EQ(listener.Count, 0);
            int notices = 0;
            // The lines are counted because a plain search would also pass if the notice were
            // repeated.
            for (const auto& line : log.Lines())
            {
                notices += line.Text.find("Progress cannot be saved") != std::string::npos ? 1 : 0;
            }
            EXPECT_EQ(notices, 1);
        });

    // The write permissions come back before the store is opened again and before the temporary
    // folder is cleaned up. The add option leaves the other bits alone.
    fs::permissions(Folder.Path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(Folder.StoreFile(), fs::perms::owner_write, fs::perm_options::add);
    auto reader = Engine::PreferenceStore::Open(Folder.StoreFile());
    // Built in the same form as the text taken before, so one comparison covers both the coins and
    // the inventory. The 250030 coins held in memory must not appear here.
    EXPECT_EQ(std::to_string(reader->GetInt("user_coins_amount")) + " " +
                  reader->GetString("player_inventory_json"),
              stored);
}

TEST_F(GameRuns, AStoredValueOfTheWrongKindIsKeptAsideAndLogged)
{
    {
        // The values are written through the store itself, since the game's managers would write
        // the right kinds. The block closes this store before the game opens the file.
        auto store = Engine::PreferenceStore::Open(Folder.StoreFile());
        store->SetString("user_coins_amount", "two hundred thousand");
        store->SetInt("user_settings", 7);
    }
    Engine::ScopedLogCapture log;
    {
        auto game = Start();
        EXPECT_EQ(game->Wallet.GetCoins(), 100000);
        EXPECT_TRUE(game->Settings->GetMusic());
        // One error for each of the two keys; the absent progress and inventory records are not
        // errors.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
        EXPECT_TRUE(
            log.Contains("\"user_coins_amount\" holds \"two hundred thousand\" where an integer belongs"));
        EXPECT_TRUE(log.Contains("\"user_settings\" holds 7 where a text belongs"));
    }
    // The values survive the restart beside the fresh ones.
    auto store = Engine::PreferenceStore::Open(Folder.StoreFile());
    using Kept = std::vector<Engine::PreferenceStore::Value>;
    // The old values keep their own kinds: the text stays a text and 7 stays an integer. There is
    // one entry per key, so nothing was set aside twice.
    EXPECT_EQ(KeptAside(*store, "user_coins_amount"), Kept{std::string("two hundred thousand")});
    EXPECT_EQ(KeptAside(*store, "user_settings"), Kept{7});
    // The fresh floor takes over the key itself, so the value set aside does not stand in the way
    // of later saves.
    EXPECT_EQ(store->GetInt("user_coins_amount"), 100000);
}

TEST_F(GameRuns, AStoreThatCannotBeCreatedStartsFreshAndTellsThePlayerOnce)
{
    namespace fs = std::filesystem;
    // The permissions are taken away before any store was opened, so unlike the test above there
    // is no file to read from.
    fs::permissions(Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    TestSupport::RunUnprivileged(
        [&]
        {
            struct Listener
            {
                int Count = 0;
                void Tell() { ++Count; }
            } listener;
            Engine::ScopedLogCapture log;
            // The parts are put together by hand instead of through Start(), so that the listener
            // is in place before the first save is tried.
            auto store = Engine::PreferenceStore::Open(Folder.StoreFile(), Clock);
            DataManager data(*store);
            data.OnProgressNotSaved.AddListener(&listener, &Listener::Tell);
            WalletManager wallet;
            wallet.Initialize(data); // writes the coin floor
            // This save cannot succeed either, but the count below stays at 1 because the failure
            // was already announced by the floor.
            wallet.ModifyCoins(5);
            EXPECT_EQ(wallet.GetCoins(), 100005);
            EXPECT_FALSE(data.IsSavingPlayerData());
            EXPECT_EQ(listener.Count, 1);
        });
    fs::permissions(Folder.Path(), fs::perms::owner_all, fs::perm_options::add);
    // Checked after the permissions are back, so a missing file means that none was made and not
    // that the folder could not be searched.
    EXPECT_FALSE(fs::exists(Folder.StoreFile()));
}
