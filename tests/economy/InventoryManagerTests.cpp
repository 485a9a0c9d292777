/*
 * Checks hearts, boosters, wheel spins, daily claims and pauses on an inventory manager that saves
 * to memory and reads a clock moved by hand. The manager is given its store with Initialize, reads
 * its record with LoadData and can then be changed; Start() does these steps in that order. Time
 * reaches the heart timer in two ways, through the seconds passed to Update and through the clock
 * time between a pause or close and the next resume or load. Update turns each 300 s on that timer
 * into a heart. Tests compare Record(), the live data, with Stored(), which decodes what was last
 * written, to tell a change in memory from a saved one.
 */
#include "EconomyTestSupport.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using namespace EconomyTests;
using Engine::TimeSpan;
using Vantrel::Gameplay::Logic::EBoosterType;

namespace
{

// An inventory over an in-memory store, on a clock the test moves.
struct InventoryFixture : ::testing::Test
{
    Engine::ScopedLogCapture Quiet;
    // Members are built in the order they are declared, and Data takes a reference to *Store just
    // as Inventory takes one to Clock. Keep each source above its user.
    std::unique_ptr<Engine::PreferenceStore> Store = Engine::PreferenceStore::OpenInMemory();
    DataManager Data{*Store};
    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    InventoryManager Inventory{Clock};
    Counter Hearts;

    // The record has to be in the store before LoadData reads it. Without an argument nothing is
    // written and the manager starts as on a first run. The listener comes last, so Hearts counts
    // just what the test does afterwards.
    void Start(const std::string& storedRecord = {})
    {
        if (!storedRecord.empty())
        {
            Data.StoreStringData("player_inventory_json", storedRecord);
        }
        Inventory.Initialize(Data);
        Inventory.LoadData();
        Inventory.OnHeartsChanged.AddListener(&Hearts, &Counter::Count);
    }

    // Decodes the text anew on each call. Tests that overwrite the record with "marker" to detect
    // a save compare the raw text until a new record has been written.
    InventoryData Stored() const
    {
        return DecodeRecord<InventoryData>(Data.GetStringData("player_inventory_json"));
    }

    // Gives the live record for reading and for direct changes, which are not saved by themselves.
    // Call it after Start(), when a record has been loaded.
    InventoryData& Record() { return *Inventory.GetInventoryData(); }
};

} // namespace

TEST_F(InventoryFixture, FirstStartHasFiveHeartsFourEmptyBoostersAndNoAcceptance)
{
    // Before loading, the getters answer with defaults and do not throw. There are no hearts yet,
    // so nothing could be played on the strength of an inventory that is not there.
    EXPECT_FALSE(Inventory.HasHearts());
    EXPECT_EQ(Inventory.GetTimeToHeartRestoration(), 0.0f);
    EXPECT_EQ(Inventory.GetLastClaimDate(), InventoryManager::DEFAULT_INITIAL_CLAIM_DATE);
    EXPECT_EQ(Inventory.GetLastClaimedIndex(), -1);
    EXPECT_FALSE(Inventory.GetAcceptedPrivacyPolicy());
    Inventory.Update(1.0f); // no record yet: nothing happens

    Start();
    EXPECT_EQ(Inventory.GetHearts(), 5);
    EXPECT_TRUE(Inventory.HasHearts());
    EXPECT_EQ(Inventory.GetTimeToHeartRestoration(), 0.0f);
    EXPECT_EQ(Inventory.GetLastSpinCost(), 50);
    EXPECT_FALSE(Inventory.GetBoughtWheelSpin());
    EXPECT_FALSE(Inventory.GetAcceptedPrivacyPolicy());
    // The order of the default items is part of the check, because other tests reach the hammer as
    // Items()[0] and block colour as the last item.
    const EBoosterType order[] = {EBoosterType::Hammer, EBoosterType::SpikeBomb, EBoosterType::BlockSwap,
                                  EBoosterType::BlockColor};
    ASSERT_EQ(Record().Items().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Record().Items()[i].BoosterType, order[i]);
        EXPECT_EQ(Record().Items()[i].Amount, 0);
        EXPECT_EQ(Record().Items()[i].InventoryItemType, EInventoryItemType::Booster);
    }
    // Loading stores nothing when there was nothing to credit.
    EXPECT_EQ(Data.GetStringData("player_inventory_json"), "");
    // The 1980 mark, read back as a date.
    EXPECT_EQ(Engine::ToOADate(InventoryManager::DEFAULT_INITIAL_SPIN_DATE), 29221.0);
}

TEST_F(InventoryFixture, HeartsStayWithinZeroToFive)
{
    Start();
    // Adding at five hearts leaves the number unchanged but still raises the event.
    Inventory.ModifyHearts(3);
    EXPECT_EQ(Inventory.GetHearts(), 5);
    EXPECT_EQ(Hearts.Calls, 1);
    // 5 - 7 would be -2 and is held at 0, in memory and in the stored record alike.
    Inventory.ModifyHearts(-7);
    EXPECT_EQ(Inventory.GetHearts(), 0);
    EXPECT_EQ(Stored().Hearts, 0);

    // Losing at 0 changes nothing and raises nothing; ModifyHearts(-1) at 0 stores and raises.
    Data.StoreStringData("player_inventory_json", "marker");
    // The marker in the store proves that nothing was saved: any save would have replaced it with
    // a record.
    Inventory.LooseHeart();
    EXPECT_EQ(Hearts.Calls, 2);
    EXPECT_EQ(Data.GetStringData("player_inventory_json"), "marker");
    Inventory.ModifyHearts(-1);
    EXPECT_EQ(Hearts.Calls, 3);
    EXPECT_EQ(Stored().Hearts, 0);

    // From 0 hearts the sum is exactly the largest int, so it is held at 5 without overflowing on
    // the way.
    Inventory.ModifyHearts(2147483647);
    EXPECT_EQ(Inventory.GetHearts(), 5);
    Inventory.LooseHeart();
    EXPECT_EQ(Inventory.GetHearts(), 4);
    EXPECT_EQ(Stored().Hearts, 4);
    // Five events: the changes by 3, -7, -1 and the largest int, and the last loss. The loss at 0
    // is the one call that raised none.
    EXPECT_EQ(Hearts.Calls, 5);
}

TEST_F(InventoryFixture, BoostersAreGrantedSpentAndAnnouncedOnTheirItems)
{
    Start();
    // This pointer is used to the end of the test, so it also checks that granting, using and
    // appending leave the item where it is.
    InventoryItem* hammer = Inventory.GetExistingInventoryBoosterItem(EBoosterType::Hammer);
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(Inventory.GetExistingInventoryBoosterItem(EBoosterType::None), nullptr);
    Counter views;
    hammer->OnAmountChanged.AddListener(&views, &Counter::Count);

    Inventory.AddItem(EBoosterType::Hammer);
    EXPECT_EQ(hammer->Amount, 1);
    EXPECT_EQ(views.Calls, 1);
    // The hammer is the first default item, so index 0 finds it in the stored record.
    EXPECT_EQ(Stored().Items()[0].Amount, 1);

    Engine::ScopedLogCapture log;
    Inventory.UseBooster(EBoosterType::Hammer);
    Inventory.UseBooster(EBoosterType::Hammer); // at 0 it stays 0, the event still fires
    EXPECT_EQ(hammer->Amount, 0);
    // One grant and two uses make three events, although the second use changed nothing. A view
    // may be told of an amount it already shows.
    EXPECT_EQ(views.Calls, 3);
    EXPECT_TRUE(log.Contains("Removing amount from item current val: 0"));
    EXPECT_EQ(Stored().Items()[0].Amount, 0);

    // A record without that booster gets a new item appended; the others keep their addresses.
    Record().Items().pop_back();
    // The block colour item was just removed from the end, leaving three. The grant appends a new
    // one with amount 1, which makes four again.
    Inventory.AddItem(EBoosterType::BlockColor);
    EXPECT_EQ(Record().Items().size(), 4u);
    EXPECT_EQ(Record().Items().back().Amount, 1);
    EXPECT_EQ(Inventory.GetExistingInventoryBoosterItem(EBoosterType::Hammer), hammer);
    Inventory.UseBooster(EBoosterType::BlockColor);
    // The appended item follows the same rule as the default ones: 1 goes to 0, and a further use
    // leaves it at 0.
    Inventory.UseBooster(EBoosterType::BlockColor);
    EXPECT_EQ(Record().Items().back().Amount, 0);
}

TEST_F(InventoryFixture, StoreProductsGrantTheBoosterTheirPayoutNames)
{
    Start();
    // A booster name must match in upper and lower case, and None is refused although the enum has
    // it. A subtype other than Booster grants nothing and is no error, even when its data names a
    // booster.
    struct Case
    {
        const char* Subtype;
        const char* Data;
        EBoosterType Granted;
        bool Error;
    } cases[] = {
        {"Booster", "SpikeBomb", EBoosterType::SpikeBomb, false},
        {"Booster", "BlockSwap", EBoosterType::BlockSwap, false},
        {"Booster", "spikebomb", EBoosterType::None, true},
        {"Booster", "None", EBoosterType::None, true},
        {"Booster", "", EBoosterType::None, true},
        {"Coins", "Hammer", EBoosterType::None, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.Subtype) + " " + c.Data);
        // The encoded record is kept to show that a refused product leaves every stored field as
        // it was.
        const std::string before = EncodeRecord(Record());
        // The marker makes a save visible even when the record itself does not change, as with the
        // refused products.
        Data.StoreStringData("player_inventory_json", "marker");
        Engine::ScopedLogCapture log;
        Inventory.AddItem(c.Subtype, c.Data);
        // Stored in every case.
        EXPECT_NE(Data.GetStringData("player_inventory_json"), "marker");
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.Error ? 1 : 0);
        if (c.Error)
        {
            EXPECT_TRUE(log.Contains(std::string("Invalid value in payout data, could not paarse ") + c.Data +
                                     " to EBoosterType"));
        }
        if (c.Granted == EBoosterType::None)
        {
            EXPECT_EQ(EncodeRecord(Record()), before);
        }
        else
        {
            // The inventory is shared by the cases, so 1 is right only while each booster is
            // granted by a single row. A second row for the same booster would find 2.
            EXPECT_EQ(Inventory.GetExistingInventoryBoosterItem(c.Granted)->Amount, 1);
        }
    }
}

TEST_F(InventoryFixture, HeartClockRunsOnlyWhileAHeartIsMissing)
{
    Start();
    // Time at full hearts is dropped and not saved up, or the first loss would be made good too
    // early.
    Inventory.Update(50.0f);
    EXPECT_EQ(Inventory.GetTimeToHeartRestoration(), 0.0f);

    Inventory.LooseHeart(); // at five: the clock starts from 0
    Inventory.Update(100.0f);
    Inventory.LooseHeart(); // later losses do not reset it
    // 100 + 150 = 250 s. Had the second loss restarted the clock, 150 would be read here.
    Inventory.Update(150.0f);
    EXPECT_EQ(Inventory.GetTimeToHeartRestoration(), 250.0f);
    EXPECT_EQ(Inventory.GetHearts(), 3);

    Engine::ScopedLogCapture log;
    // 250 + 60 = 310 s, which pays one heart and leaves 10 s towards the next. The fifth heart is
    // still missing, so the remainder is kept.
    Inventory.Update(60.0f);
    EXPECT_EQ(Inventory.GetHearts(), 4);
    EXPECT_EQ(Inventory.GetTimeToHeartRestoration(), 10.0f);
    EXPECT_TRUE(
        log.Contains("[HeartRestorationSeconds] seconds: 310, numberOfHeartsToAdd: 1, restToAddToTimer: 10"));
    // The stored record carries the remainder with the new heart.
    EXPECT_EQ(Stored().Hearts, 4);
    EXPECT_EQ(Stored().HeartRestorationSeconds, 10.0f);
}

TEST_F(InventoryFixture, FramesAfterAbsencesGrantHeartsAndKeepTheRemainder)
{
    // The timer is checked at three moments. In the second row 100 + 700 = 800 s at the start; the
    // first frame pays two hearts and leaves 200, and the next frame clears it because the hearts
    // are full. In the fourth row 1000 s pay three hearts, and the 100 left stay since one heart
    // is still missing.
    struct Case
    {
        const char* Name;
        int Hearts;
        float Timer;
        // A negative value moves the clock back while the game is closed.
        double AwaySeconds; // between close and the next start
        float FirstFrame;
        float TimerAtStart;
        int HeartsAfterFrame;
        float TimerAfterFrame;
        float TimerAfterNextFrame;
    } cases[] = {
        {"five hearts, 10 minutes", 5, 0.0f, 600.0, 0.0f, 600.0f, 5, 0.0f, 0.0f},
        {"three hearts, 700 s", 3, 100.0f, 700.0, 0.0f, 800.0f, 5, 200.0f, 0.0f},
        {"four hearts, 15 s frame", 4, 290.0f, 0.0, 15.0f, 290.0f, 5, 5.0f, 0.0f},
        {"one heart, 1000 s", 1, 0.0f, 1000.0, 0.0f, 1000.0f, 4, 100.0f, 100.0f},
        {"no heart, three days", 0, 0.0f, 3 * 86400.0, 0.0f, 259200.0f, 5, 0.0f, 0.0f},
        // The close, now ahead of the clock, counts as now: nothing credited, nothing taken.
        {"clock set back 100 s", 2, 30.0f, -100.0, 0.0f, 30.0f, 2, 30.0f, 30.0f},
        {"clock set back a year", 3, 30.0f, -365 * 86400.0, 0.0f, 30.0f, 3, 30.0f, 30.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Each case gets a store and clock of its own, hiding nothing from the case before; the
        // fixture's inventory is not used here.
        auto store = Engine::PreferenceStore::OpenInMemory();
        DataManager data(*store);
        Engine::ManualClock clock(Engine::FromOADate(46014.5));
        {
            InventoryManager first(clock);
            first.Initialize(data);
            first.LoadData();
            // The fields are set directly, past the limits and the events of ModifyHearts.
            // OnDestroy then saves them together with the close moment, as the next manager's
            // values show.
            first.GetInventoryData()->Hearts = c.Hearts;
            first.GetInventoryData()->HeartRestorationSeconds = c.Timer;
            first.OnDestroy();
        }
        clock.Advance(TimeSpan(c.AwaySeconds));
        InventoryManager next(clock);
        next.Initialize(data);
        next.LoadData();
        // Loading adds the time away to the timer but grants nothing yet, so the timer may stand
        // far above 300 s until the first frame.
        EXPECT_NEAR(next.GetTimeToHeartRestoration(), c.TimerAtStart, 0.01f);
        EXPECT_EQ(next.GetInventoryData()->LastAppPauseMoment, -1.0);
        EXPECT_EQ(next.GetHearts(), c.Hearts); // hearts come with the next frame
        next.Update(c.FirstFrame);
        EXPECT_EQ(next.GetHearts(), c.HeartsAfterFrame);
        EXPECT_NEAR(next.GetTimeToHeartRestoration(), c.TimerAfterFrame, 0.01f);
        // A frame of no length adds no time, so a change of the timer here can come only from the
        // rule that it is cleared at full hearts.
        next.Update(0.0f);
        EXPECT_NEAR(next.GetTimeToHeartRestoration(), c.TimerAfterNextFrame, 0.01f);
    }
}

TEST_F(InventoryFixture, PausesAreCreditedOnResumeAndACloseOverwritesAPause)
{
    Start();
    // Three hearts leave room for the timer to run through the whole test; at five it would be
    // cleared.
    Inventory.ModifyHearts(-2);
    Engine::ScopedLogCapture log;

    Inventory.OnApplicationPause(true);
    EXPECT_EQ(Stored().LastAppPauseMoment, 46014.5);
    EXPECT_TRUE(log.Contains("Paused: the time 2025-12-23 12:00:00 is stored for the hearts"));
    Clock.Advance(TimeSpan(120.0));
    Inventory.OnApplicationPause(false);
    EXPECT_TRUE(log.Contains("Restoring on Unpause seconds since last Pause 120"));
    EXPECT_NEAR(Inventory.GetTimeToHeartRestoration(), 120.0f, 0.01f);
    // The pause is used up by the resume and marked with -1, which is what makes the second resume
    // below credit nothing.
    EXPECT_EQ(Stored().LastAppPauseMoment, -1.0);
    // A second resume credits nothing more.
    Clock.Advance(TimeSpan(500.0));
    Inventory.OnApplicationPause(false);
    EXPECT_NEAR(Inventory.GetTimeToHeartRestoration(), 120.0f, 0.01f);

    // Paused, then closed while in the background: only the time since the close counts.
    Inventory.OnApplicationPause(true);
    Clock.Advance(TimeSpan(1000.0));
    // The close replaces the pause moment from 1000 s earlier. Those seconds are lost to the
    // hearts, and only the 60 s that follow are added: 120 + 60 = 180.
    Inventory.OnDestroy();
    EXPECT_TRUE(log.Contains("Closing: the time "));
    Clock.Advance(TimeSpan(60.0));
    // A second manager over the same store and clock plays the restarted game.
    InventoryManager restarted(Clock);
    restarted.Initialize(Data);
    restarted.LoadData();
    EXPECT_NEAR(restarted.GetTimeToHeartRestoration(), 180.0f, 0.01f);

    // Device clock set back before resuming: the pause, now ahead, counts as now; the next heart
    // is still 120 s away, never more than its 300 s.
    restarted.OnApplicationPause(true);
    Clock.Advance(TimeSpan(-400.0));
    restarted.OnApplicationPause(false);
    EXPECT_NEAR(restarted.GetTimeToHeartRestoration(), 180.0f, 0.01f);
    // 180 + 119 = 299 s, one short of a heart. The next second makes exactly 300, which is already
    // enough.
    restarted.Update(119.0f);
    EXPECT_EQ(restarted.GetHearts(), 3);
    restarted.Update(1.0f);
    EXPECT_EQ(restarted.GetHearts(), 4);
}

// A timer left far below zero by the old handling of a clock set back (-31,535,998 s: three
// hearts stayed three for days) is held at 0: frames of 1/60 s bring the next heart in 300 s.
TEST_F(InventoryFixture, ANegativeStoredHeartTimerStartsFromZero)
{
    Data.StoreStringData("player_inventory_json", R"({"Hearts":3,"HeartRestorationSeconds":-31535998.0})");
    // Opened before Start(), because the warning about the negative timer is logged while the
    // record is loaded.
    Engine::ScopedLogCapture log;
    Start();
    EXPECT_EQ(Inventory.GetTimeToHeartRestoration(), 0.0);
    EXPECT_TRUE(log.Contains("HeartRestorationSeconds -31535998 is below 0; 0 is used"));
    int frames = 0;
    // The frame limit ends the loop even if no heart ever comes, so a broken timer makes the test
    // fail and not hang.
    while (Inventory.GetHearts() == 3 && frames < 100000)
    {
        Inventory.Update(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(Inventory.GetHearts(), 4);
    // 300 s at 60 frames a second are 18000 frames. 1/60 has no exact binary form, so rounding may
    // move the heart by a frame or two.
    EXPECT_NEAR(frames, 300 * 60, 2);
}

TEST_F(InventoryFixture, DailyRewardAndWheelBookkeepingIsStoredWithItsLogLines)
{
    Start();
    Engine::ScopedLogCapture log;
    Inventory.StoreDailyRewardClaim(2);
    EXPECT_TRUE(log.Contains("Saving last daily reward Date 2025-12-23 12:00:00, index 2"));
    // The claim date is taken from the manager's clock, not passed in, and equals it exactly after
    // the trip through the stored day number.
    EXPECT_EQ(Inventory.GetLastClaimDate(), Clock.UtcNow());
    EXPECT_EQ(Inventory.GetLastClaimedIndex(), 2);
    EXPECT_EQ(Stored().LastDailyRewardClaimDate, 46014.5);
    EXPECT_EQ(Stored().LastDailyRewardClaimIndex, 2);

    Inventory.ResetDailyRewardClaim();
    EXPECT_TRUE(log.Contains("Resetting the daily reward claim"));
    // 29221.0 is the 1980 mark. Together with index -1 it puts the claim back to where a new
    // record starts.
    EXPECT_EQ(Stored().LastDailyRewardClaimDate, 29221.0);
    EXPECT_EQ(Inventory.GetLastClaimDate(), InventoryManager::DEFAULT_INITIAL_CLAIM_DATE);
    EXPECT_EQ(Stored().LastDailyRewardClaimIndex, -1);

    // Never spun: -1 reads back as 1899-12-29, more than 80 years ago.
    EXPECT_GT(Clock.UtcNow() - Inventory.GetLastWheelSpinDate(), std::chrono::hours(24 * 365 * 80));
    // Moving the clock by 90 s shows that the spin is dated at the moment of the call: the log
    // reads 12:01:30 and not 12:00:00.
    Clock.Advance(TimeSpan(90.0));
    Inventory.RecordWheelSpin();
    EXPECT_TRUE(log.Contains("Saving last wheel Spin Date 2025-12-23 12:01:30"));
    EXPECT_EQ(Inventory.GetLastWheelSpinDate(), Clock.UtcNow());
    // Here the date is given by the caller and may lie before the one already stored; it simply
    // replaces it.
    Inventory.StoreLastWheelSpinDate(Engine::FromOADate(46000.25));
    EXPECT_EQ(Stored().LastWheelSpinDate, 46000.25);

    Inventory.SetLastSpinCost(100);
    EXPECT_TRUE(log.Contains("Saving SetLastSpinCost 100"));
    EXPECT_EQ(Stored().LastWheelSpinCost, 100);
    EXPECT_EQ(Inventory.GetLastSpinCost(), 100);

    Inventory.SetBoughtWheelSpin(true); // not stored by itself
    EXPECT_TRUE(Inventory.GetBoughtWheelSpin());
    EXPECT_FALSE(Stored().HasBoughtSpin);
    // A save writes the whole record, so accepting the policy also carries out the bought spin
    // that was waiting in memory. Until some such save, the flag would be lost with the process.
    Inventory.SetAcceptedPrivacyPolicy(true);
    EXPECT_TRUE(Stored().HasBoughtSpin);
    EXPECT_TRUE(Stored().AcceptedPrivacyPolicy);
    EXPECT_TRUE(Inventory.GetAcceptedPrivacyPolicy());
}

TEST_F(InventoryFixture, ALoadedRecordKeepsExactlyItsStoredItems)
{
    Start(R"({"Hearts":2,"_items":[{"Amount":3,"InventoryItemType":1,"BoosterType":2}]})");
    // The four default items belong to a fresh record. They are not added to a loaded one, so code
    // looking for a booster must be ready for a null item, as with the hammer below.
    ASSERT_EQ(Record().Items().size(), 1u);
    EXPECT_EQ(Record().Items()[0].Amount, 3);
    // Listeners are no part of the stored record, so views have to attach themselves again after a
    // load.
    EXPECT_EQ(Record().Items()[0].OnAmountChanged.ListenerCount(), 0u);
    EXPECT_EQ(Inventory.GetExistingInventoryBoosterItem(EBoosterType::Hammer), nullptr);
    EXPECT_EQ(Inventory.GetHearts(), 2);
}

TEST_F(InventoryFixture, UsingTheInventoryBeforeLoadingIsAnError)
{
    // Without Initialize there is no store to read from, and this is reported as a logic error.
    EXPECT_THROW(Inventory.LoadData(), std::logic_error);
    Inventory.Initialize(Data);
    // Having a store is not enough: changes need a loaded record and throw without one, while the
    // getters and Update in the first test put up with its absence.
    EXPECT_THROW(Inventory.ModifyHearts(1), std::logic_error);
    EXPECT_THROW(Inventory.AddItem(EBoosterType::Hammer), std::logic_error);
}
