/*
 * Checks how level results are recorded, how levels are unlocked by playing or buying, and how
 * damaged progress records are handled. GameDataManager answers questions of order, such as the
 * next level or region, from a small catalogue, while GameProgressManager keeps one entry per
 * opened or played level and stores them as JSON under one key. Tests drive both and compare the
 * entries in memory, the stored text and the update events of the levels. The catalogue, store and
 * managers are built anew for each test.
 */
#include "EconomyTestSupport.h"
#include "economy/GameDataManager.h"
#include "economy/GameProgressManager.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using namespace EconomyTests;

namespace
{

// Three regions built in code: A = [a1 (open from the start), a2], B = [b1], C = [c1, c2].
struct ProgressFixture : ::testing::Test
{
    Engine::ScopedLogCapture Quiet;
    std::unique_ptr<Engine::PreferenceStore> Store = Engine::PreferenceStore::OpenInMemory();
    DataManager Data{*Store};
    GameData Catalogue;
    // Made in SetUp, once the catalogue they work on has been filled.
    std::unique_ptr<GameDataManager> Levels;
    std::unique_ptr<GameProgressManager> Progress;
    WalletManager Wallet;

    void SetUp() override
    {
        const std::vector<std::vector<std::string>> regions = {{"a1", "a2"}, {"b1"}, {"c1", "c2"}};
        // Room for all regions is taken first, so adding one doesn't move those already built.
        Catalogue.Regions.reserve(regions.size());
        for (const auto& ids : regions)
        {
            GameRegionData& region = Catalogue.Regions.emplace_back();
            region.Name = "region " + ids.front();
            for (const auto& id : ids)
            {
                GameLevelData& level = region.Levels.emplace_back(id);
                // A threshold is reached by equalling it: 99 gives no star, 250 gives two and 300
                // gives three.
                level.LogicData.StarsConditions = {100, 200, 300};
            }
        }
        // This flag alone opens a1; it has no progress entry until it is played.
        Catalogue.Regions[0].Levels[0].IsUnlockedByDefault = true;
        Levels = std::make_unique<GameDataManager>(Catalogue);
        Progress = std::make_unique<GameProgressManager>(*Levels);
        // The same order as in Session: progress is given the wallet and loads its record before
        // the wallet itself is initialized.
        Progress->Initialize(Data, Wallet);
        Progress->LoadData();
        Wallet.Initialize(Data);
    }

    GameRegionData& Region(std::size_t i) { return Catalogue.Regions[i]; }
    GameLevelData& Level(std::size_t region, std::size_t level)
    {
        return Catalogue.Regions[region].Levels[level];
    }

    // The raw text, so that tests also pin the names and order of the fields in the saved format.
    std::string StoredProgress() const { return Data.GetStringData("game_progress_json"); }

    // Recording the end of a level, as the gameplay state does.
    void FinishLevel(std::size_t region, std::size_t level, int score, bool victory)
    {
        GameLevelData& played = Level(region, level);
        // The score is recorded whether the level was won or lost, and replaces a better one.
        Progress->SetDataForLevel(played, score);
        // The next level needs both a victory and the first star: a win with 99 points unlocks
        // nothing, and so does a defeat with any score.
        if (victory && score >= played.LogicData.StarsConditions.FirstStarScore)
        {
            // Empty after the last level of the last region, where there is nothing to unlock.
            if (const LevelInRegion next = Levels->GetNextLevel(Region(region), played.LevelId()))
            {
                Progress->CreateProgress(*next.Level);
            }
        }
        // Stored once at the end, so the score and the unlock go out in the same record.
        Progress->StoreData();
    }
};

} // namespace

TEST_F(ProgressFixture, AFreshGameLocksEveryLevelButTheOpenOne)
{
    EXPECT_TRUE(Progress->GetProgressData().Data.empty());
    EXPECT_TRUE(Progress->IsLevelAvailable(Level(0, 0)));
    EXPECT_FALSE(Progress->IsLevelAvailable(Level(0, 1)));
    // The result is compared by address: it must be the catalogue's own level and not a copy. True
    // asks for a new search.
    EXPECT_EQ(Levels->GetFirstLockedLevel(*Progress, true), &Level(0, 1));
    EXPECT_EQ(Catalogue.GetTotalLevelsCount(), 5);
    EXPECT_EQ(Progress->GetStars(Level(0, 0)), 0);
    EXPECT_FALSE(Progress->GetDataForLevel("a1"));
}

// Inside a region the next level follows in the list; after its last one comes the first level of
// the next region. An id the region doesn't hold is treated like its last level, so "not here" in
// A leads to b1.
TEST_F(ProgressFixture, SuccessorsRunThroughRegionsAndEndWithTheLastLevel)
{
    struct Case
    {
        std::size_t Region;
        const char* Id;
        const char* NextId;
        // Kept apart from the level id because the result carries the region too, and it changes
        // when a successor crosses into the next one.
        int NextRegion; // -1: none
    } cases[] = {
        {0, "a1", "a2", 0}, {0, "a2", "b1", 1},     {1, "b1", "c1", 2},
        {2, "c1", "c2", 2}, {2, "c2", nullptr, -1}, {0, "not here", "b1", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Id);
        const LevelInRegion next = Levels->GetNextLevel(Region(c.Region), c.Id);
        if (!c.NextId)
        {
            EXPECT_FALSE(next);
            EXPECT_EQ(next.Region, nullptr);
            continue;
        }
        ASSERT_TRUE(next);
        EXPECT_EQ(next.Level->LevelId(), c.NextId);
        EXPECT_EQ(next.Region, &Region(static_cast<std::size_t>(c.NextRegion)));
    }
    EXPECT_EQ(Levels->GetNextRegion(Region(0)), &Region(1));
    EXPECT_EQ(Levels->GetNextRegion(Region(2)), nullptr);

    // A region that is not in the catalogue has no next region, and so no next level.
    GameRegionData stranger;
    stranger.Levels.emplace_back("x1");
    EXPECT_EQ(Levels->GetNextRegion(stranger), nullptr);
    EXPECT_FALSE(Levels->GetNextLevel(stranger, "x1"));
}

TEST_F(ProgressFixture, EndingLevelsRecordScoresAndUnlockTheNextOnAStar)
{
    // Each counts the update events of one level, to show that an unlock announces the level it
    // opens.
    Counter a2Updates, b1Updates;
    Level(0, 1).OnDataUpdated.AddListener(&a2Updates, &Counter::Count);
    Level(1, 0).OnDataUpdated.AddListener(&b1Updates, &Counter::Count);

    // Below the first star: the score is recorded, nothing is unlocked.
    FinishLevel(0, 0, 99, true);
    // Even a victory adds no entry for a2 here, as 99 is one point short of the first star.
    EXPECT_EQ(StoredProgress(), R"({"Data":[{"Id":"a1","Score":99}]})");
    EXPECT_FALSE(Progress->IsLevelAvailable(Level(0, 1)));
    EXPECT_EQ(a2Updates.Calls, 0);

    // The first star unlocks the next level with score -1.
    FinishLevel(0, 0, 250, true);
    EXPECT_EQ(StoredProgress(), R"({"Data":[{"Id":"a1","Score":250},{"Id":"a2","Score":-1}]})");
    // Still one call in all: the earlier attempt below the star announced nothing.
    EXPECT_EQ(a2Updates.Calls, 1);
    EXPECT_EQ(Progress->GetStars(Level(0, 0)), 2);
    // The -1 of an opened but unplayed level is below all thresholds, so it shows no stars.
    EXPECT_EQ(Progress->GetStars(Level(0, 1)), 0);

    // The last level of a region unlocks the first of the next region.
    FinishLevel(0, 1, 300, true);
    EXPECT_TRUE(Progress->IsLevelAvailable(Level(1, 0)));
    EXPECT_EQ(b1Updates.Calls, 1);
    EXPECT_EQ(Progress->GetStars(Level(0, 1)), 3);

    // Replaying a level whose successor is open leaves the successor's score alone.
    FinishLevel(1, 0, 180, true);
    FinishLevel(0, 1, 120, true);
    // CreateProgress on a level that already has an entry keeps its score; otherwise the replay of
    // a2 would have put b1 back to -1.
    EXPECT_EQ(Progress->GetDataForLevel("b1")->Score, 180);
    // A defeat overwrites the score with the losing score.
    FinishLevel(0, 1, 40, false);
    EXPECT_EQ(Progress->GetDataForLevel("a2")->Score, 40);
    EXPECT_EQ(Progress->GetStars(Level(0, 1)), 0);

    // Winning the last level of the game unlocks nothing.
    FinishLevel(2, 1, 500, true);
    // a1, a2, b1, c1 and c2. The last has an entry because it was played; recording a score
    // doesn't ask whether the level was open.
    EXPECT_EQ(Progress->GetProgressData().Data.size(), 5u);

    ProgressData entry;
    EXPECT_TRUE(Progress->TryGetProgressData("c2", entry));
    EXPECT_EQ(entry.Score, 500);
    EXPECT_FALSE(Progress->TryGetProgressData("C2", entry)); // ordinal comparison
}

// With false the manager gives its remembered answer once it has one, and with true it searches
// again. Callers that have just unlocked something must therefore ask for a refresh.
TEST_F(ProgressFixture, FirstLockedLevelIsCachedUntilRefreshedAndKeptWhenAllAreOpen)
{
    EXPECT_EQ(Levels->GetFirstLockedLevel(*Progress, false), &Level(0, 1));
    Progress->CreateProgress(Level(0, 1));
    EXPECT_EQ(Levels->GetFirstLockedLevel(*Progress, false), &Level(0, 1)); // cached
    EXPECT_EQ(Levels->GetFirstLockedLevel(*Progress, true), &Level(1, 0));

    for (auto& region : Catalogue.Regions)
    {
        for (auto& level : region.Levels)
        {
            // Some of these levels are open already; asking again is allowed.
            Progress->CreateProgress(level);
        }
    }
    // Every level is available: the previous answer stays.
    EXPECT_EQ(Levels->GetFirstLockedLevel(*Progress, true), &Level(1, 0));

    // A new manager has no earlier answer to fall back on, so with every level open it returns
    // null.
    GameDataManager fresh(Catalogue);
    EXPECT_EQ(fresh.GetFirstLockedLevel(*Progress, true), nullptr);
}

// The price is 1150: 1149 coins are refused and left untouched, 1150 leave 0 and 5000 leave 3850.
TEST_F(ProgressFixture, BuyingAnUnlockNeedsTheFullPriceAndAnnouncesTheLevelAndItsSuccessor)
{
    struct Case
    {
        int Coins;
        bool Bought;
        int CoinsAfter;
    } cases[] = {{1149, false, 1149}, {1150, true, 0}, {5000, true, 3850}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Coins);
        // The cases share one fixture, and a2 would otherwise still be open from the last
        // purchase.
        Progress->DEBUG_ClearProgress();
        // Done before the listener is added, so that setting the balance isn't counted as a coin
        // change of the purchase.
        Wallet.ModifyCoins(c.Coins - Wallet.GetCoins());
        Counter coins, a2Updates, b1Updates;
        Wallet.OnCoinsAmountChanged.AddListener(&coins, &Counter::CountValue);
        Level(0, 1).OnDataUpdated.AddListener(&a2Updates, &Counter::Count);
        Level(1, 0).OnDataUpdated.AddListener(&b1Updates, &Counter::Count);
        const std::string storedBefore = StoredProgress();

        EXPECT_EQ(Progress->TryBuyLevelUnlock(Level(0, 1), Region(0), nullptr), c.Bought);
        EXPECT_EQ(Wallet.GetCoins(), c.CoinsAfter);
        // The stored amount must match the wallet after a refusal as well as after a purchase.
        EXPECT_EQ(Data.GetIntData("user_coins_amount"), c.CoinsAfter);
        EXPECT_EQ(Progress->IsLevelAvailable(Level(0, 1)), c.Bought);
        EXPECT_EQ(coins.Calls, c.Bought ? 1 : 0);
        EXPECT_EQ(a2Updates.Calls, c.Bought ? 1 : 0);
        EXPECT_EQ(b1Updates.Calls, c.Bought ? 1 : 0); // the successor re-evaluates the map
        if (c.Bought)
        {
            // Bought levels get the same -1 entry as levels unlocked by playing. a1 is absent
            // because it is open by its flag.
            EXPECT_EQ(StoredProgress(), R"({"Data":[{"Id":"a2","Score":-1}]})");
            // The purchase has been written out by the time the call returns, with nothing left
            // waiting in the store.
            EXPECT_FALSE(Store->HasPendingChanges());
        }
        else
        {
            EXPECT_EQ(StoredProgress(), storedBefore);
        }
        // The counters end with this pass of the loop while the wallet and the levels live on, so
        // the listeners must go first or the next change would call into dead objects.
        Wallet.OnCoinsAmountChanged.RemoveAllListeners();
        Level(0, 1).OnDataUpdated.RemoveAllListeners();
        Level(1, 0).OnDataUpdated.RemoveAllListeners();
    }
    // Buying the last level of the game raises no successor.
    Wallet.ModifyCoins(2000);
    // c2 can be bought while c1 is still locked, and having no successor to announce doesn't make
    // the purchase fail.
    EXPECT_TRUE(Progress->TryBuyLevelUnlock(Level(2, 1), Region(2), nullptr));
}

TEST_F(ProgressFixture, ABrokenProgressRecordIsKeptAsideAndTheGameStartsFresh)
{
    // Valid JSON with text where the score should be a number, so it is the decoding of the field
    // that fails.
    Data.StoreStringData("game_progress_json", R"({"Data":[{"Id":"a1","Score":"high"}]})");
    Engine::ScopedLogCapture log;
    // The fixture's manager loaded before the record was damaged, so a new one is needed to read
    // it.
    GameProgressManager progress(*Levels);
    progress.Initialize(Data, Wallet);
    progress.LoadData();
    EXPECT_TRUE(progress.GetProgressData().Data.empty());
    // The copy holds the damaged text exactly as it was, so nothing of the player's record is
    // lost.
    EXPECT_EQ(KeptAside(*Store, "game_progress_json"),
              std::vector<Engine::PreferenceStore::Value>{R"({"Data":[{"Id":"a1","Score":"high"}]})"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    // The message names the place inside the record, down to the entry and field.
    EXPECT_TRUE(log.Contains("Data[0].Score"));
}

// A second damaged record (in the same second, too) gets a copy of its own: none is overwritten.
TEST_F(ProgressFixture, EachDamagedRecordKeepsACopyOfItsOwn)
{
    Engine::ManualClock clock(Engine::FromOADate(46014.5));
    // The names of the copies carry the time. With the clock standing still all three fall in the
    // same second, and only a number can tell them apart.
    Engine::ScopedClock scoped(clock);
    // Damage at three depths: the list is a number, an entry of the list is a number, and the text
    // isn't JSON at all.
    const std::vector<std::string> texts = {R"({"Data":7})", R"({"Data":[1]})", "not json"};
    std::vector<Engine::PreferenceStore::Value> expected;
    for (const std::string& text : texts)
    {
        Data.StoreStringData("game_progress_json", text);
        GameProgressManager progress(*Levels);
        progress.Initialize(Data, Wallet);
        progress.LoadData();
        expected.push_back(text);
    }
    // KeptAside returns the copies in the order of their names, which here must also be the order
    // in which they were made.
    EXPECT_EQ(KeptAside(*Store, "game_progress_json"), expected);
    // The third copy gets the number 3 after the shared time, 23 December 2025 at 12:00 UTC, which
    // is the clock's 46014.5.
    EXPECT_TRUE(Store->HasKey("game_progress_json.corrupt-20251223T120000Z-3"));
}
