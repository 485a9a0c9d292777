/*
 * Runs DailyRewardsManager against one player on an in-memory store and a clock that moves only
 * when a test moves it. A test advances or sets the clock, calls UpdateTime so the manager works
 * out its state again, then claims and checks what changed. A claim shows up in three places: the
 * wallet or inventory it pays into, the claim index and date in the inventory, and the stored
 * inventory record. A restart is played by building a second inventory and rewards manager over
 * the same data.
 */
#include "EconomyTestSupport.h"
#include "economy/DailyRewardsManager.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using namespace EconomyTests;
using Vantrel::Gameplay::Logic::EBoosterType;

namespace
{

// Equal arguments give rewards alike in each field, so days 1 and 3 of the streak can't be told
// apart by their content.
DailyRewardData Reward(EDailyRewardType type, const std::string& title)
{
    return DailyRewardData{type, title, "ui_daily_text", ""};
}

// A streak of four days; day 1 and day 3 give the same reward.
DailyRewardsData FourDays()
{
    DailyRewardsData data;
    data.Rewards = {Reward(EDailyRewardType::GrantCoins10, "ui_ten"),
                    Reward(EDailyRewardType::GrantCoins20, "ui_twenty"),
                    Reward(EDailyRewardType::GrantCoins10, "ui_ten"),
                    Reward(EDailyRewardType::GrantBoosterHammerBlock, "ui_hammer")};
    return data;
}

// The members are built in the order they stand: Daily takes Rewards and the player's clock in its
// initializer, so both must come before it. Quiet comes first so that it also captures what the
// others log while they start.
struct DailyRewardsFixture : ::testing::Test
{
    Engine::ScopedLogCapture Quiet;
    EconomyTests::Player Player;
    DailyRewardsData Rewards = FourDays();
    DailyRewardsManager Daily{Rewards, Player.Clock};

    // The player has loaded its inventory by now, so Initialize can work out the first state from
    // the record. No UpdateTime is needed before the first claim.
    DailyRewardsFixture() { Daily.Initialize(Player.Inventory, Player.Wallet); }

    // Claims the next day of the list, as the panel asks for it.
    bool ClaimNext()
    {
        const int day = Daily.GetNextDayIndex();
        // Checked before the cast below, which would turn a negative day into a huge index. A day
        // outside the list counts as a refused claim.
        if (day < 0 || day >= static_cast<int>(Rewards.Rewards.size()))
        {
            return false;
        }
        return Daily.Claim(Rewards.Rewards[static_cast<std::size_t>(day)]);
    }

    // One flag for each day in list order. Comparing the whole list also catches a second day that
    // is open when only one should be.
    std::vector<bool> Claimable()
    {
        std::vector<bool> days;
        days.reserve(Rewards.Rewards.size());
        for (int i = 0; i < static_cast<int>(Rewards.Rewards.size()); ++i)
        {
            days.push_back(Daily.IsClaimable(i));
        }
        return days;
    }
};

} // namespace

TEST_F(DailyRewardsFixture, FirstStartOffersDayOneAtOnceWithoutCountdown)
{
    EXPECT_EQ(Daily.TimeState(), EDailyRewardClaimTimeState::ClaimReadyState);
    EXPECT_EQ(Claimable(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(Daily.WasClaimed(0));
    // Day 1 is already open, so there is nothing to wait for.
    EXPECT_EQ(Daily.GetTimeToStateChange(), Engine::TimeSpan::zero());
    // The never-claimed mark was replaced by the reset mark, and stored.
    EXPECT_EQ(Player.StoredInventory().LastDailyRewardClaimDate, 29221.0);
}

// Day 1 is claimed at T; a claim is then tried `Hours` later.
struct StreakCase
{
    // Hours since the first claim, with fractions, so that a case can sit just short of a limit.
    double Hours;
    int ClaimedDay; // the day the claim grants (1-based), 0: refused
};

// Joins the fixture with the parameter. GoogleTest builds a new object for each case, so each one
// starts with nothing claimed.
class DailyStreak : public DailyRewardsFixture, public ::testing::WithParamInterface<StreakCase>
{
};

TEST_P(DailyStreak, NextDayOpensAfter24HoursAndTheStreakIsLostAfter48)
{
    const StreakCase c = GetParam();
    const int coinsBefore = Player.Wallet.GetCoins();
    ASSERT_TRUE(ClaimNext());
    EXPECT_EQ(Player.Wallet.GetCoins(), coinsBefore + 10);
    // The claim itself starts the wait; no UpdateTime is needed to leave the ready state.
    EXPECT_EQ(Daily.TimeState(), EDailyRewardClaimTimeState::BuildUpState);

    Player.AdvanceHours(c.Hours);
    // Moving the clock alone doesn't refresh the manager's state, so each jump in time is followed
    // by this call.
    Daily.UpdateTime();
    // Read again after the first claim's 10 coins, so the checks below measure the second claim
    // alone.
    const int coins = Player.Wallet.GetCoins();
    if (c.ClaimedDay == 0)
    {
        EXPECT_EQ(Claimable(), (std::vector<bool>{false, false, false, false}));
        // Day 2 is the right next day here, so only the time can be the reason for the refusal.
        EXPECT_FALSE(Daily.Claim(Rewards.Rewards[1]));
        EXPECT_EQ(Player.Wallet.GetCoins(), coins);
        EXPECT_EQ(Player.Inventory.GetLastClaimedIndex(), 0);
        // The rest of the 24 hours in seconds: 23.0 hours leave 3600, 23.99 leave 36. The
        // tolerance allows for rounding in the fractions.
        EXPECT_NEAR(Daily.GetTimeToStateChange().count(), (24.0 - c.Hours) * 3600.0, 1e-3);
        return;
    }
    // ClaimedDay counts from 1 and the manager's days from 0: 25 hours give day 2, index 1, while
    // 48 hours give day 1, index 0.
    EXPECT_TRUE(Daily.IsClaimable(c.ClaimedDay - 1));
    ASSERT_TRUE(ClaimNext());
    EXPECT_EQ(Player.Inventory.GetLastClaimedIndex(), c.ClaimedDay - 1);
    EXPECT_EQ(Player.Wallet.GetCoins(), coins + (c.ClaimedDay == 1 ? 10 : 20));
    // The second claim is dated with its own time, not the first one's, so the next wait runs from
    // here.
    EXPECT_EQ(Player.StoredInventory().LastDailyRewardClaimDate, Engine::ToOADate(Player.Clock.UtcNow()));
}

// Both limits belong to the later state: exactly 24 hours opens day 2, and exactly 48 already
// loses the streak, while 47.9 keeps it.
INSTANTIATE_TEST_SUITE_P(Hours, DailyStreak,
                         ::testing::Values(StreakCase{23.0, 0}, StreakCase{23.99, 0}, StreakCase{24.0, 2},
                                           StreakCase{25.0, 2}, StreakCase{47.9, 2}, StreakCase{48.0, 1},
                                           StreakCase{49.0, 1}));

// Day 3 gives the same reward as day 1. If a claim recorded the first match in the list, day 3
// would be stored as index 0 and the streak would never reach day 4.
TEST_F(DailyRewardsFixture, AClaimRecordsTheDayAfterTheLastSoARepeatedRewardNeverLoops)
{
    for (int day = 0; day < 4; ++day)
    {
        ASSERT_TRUE(ClaimNext()) << "day " << day + 1;
        EXPECT_EQ(Player.Inventory.GetLastClaimedIndex(), day);
        // 25 hours lies inside the 24 to 48 hour window, so the next day opens and the streak
        // holds.
        Player.AdvanceHours(25.0);
        Daily.UpdateTime();
    }
    // The hammer is given by day 4 alone, so having one shows that the streak got to the end.
    EXPECT_EQ(Player.Boosters(EBoosterType::Hammer), 1);
}

// After the list's last day the streak goes round: day 1 on the usual 24 to 48 hour window.
TEST_F(DailyRewardsFixture, AfterTheLastDayTheNextClaimIsDayOneOnTheUsualWindow)
{
    // Until 24 hours have passed the finished round stays marked as claimed, with 24 minus Hours
    // left to wait. From then on the marks are cleared and day 1 is open, whether the round ended
    // in time or, as at 49 hours, the streak was lost.
    const struct
    {
        double Hours; // after the last day's claim
        std::vector<bool> Claimable;
        std::vector<bool> Claimed;
        double CountdownHours;
    } cases[] = {
        {1.0, {false, false, false, false}, {true, true, true, true}, 23.0},
        {23.5, {false, false, false, false}, {true, true, true, true}, 0.5},
        {24.0, {true, false, false, false}, {false, false, false, false}, 0.0},
        {25.0, {true, false, false, false}, {false, false, false, false}, 0.0},
        {47.5, {true, false, false, false}, {false, false, false, false}, 0.0},
        {49.0, {true, false, false, false}, {false, false, false, false}, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Hours);
        // The cases share one fixture, so each must first undo the claims of the one before. The
        // coins carry over, which is why they are compared as differences.
        Player.Inventory.ResetDailyRewardClaim();
        Daily.UpdateTime();
        for (int day = 0; day < 4; ++day)
        {
            ASSERT_TRUE(ClaimNext()) << "day " << day + 1;
            // No wait after the last claim, because the case's Hours are counted from that moment.
            if (day < 3)
            {
                Player.AdvanceHours(24.0);
                Daily.UpdateTime();
            }
        }
        Player.AdvanceHours(c.Hours);
        Daily.UpdateTime();
        Daily.UpdateTime(); // a streak lost is reset by the first, offered by the second
        EXPECT_EQ(Claimable(), c.Claimable);
        std::vector<bool> claimed;
        for (int i = 0; i < 4; ++i)
        {
            claimed.push_back(Daily.WasClaimed(i));
        }
        EXPECT_EQ(claimed, c.Claimed);
        EXPECT_NEAR(Daily.GetTimeToStateChange().count(), c.CountdownHours * 3600.0, 1e-3);
        if (!c.Claimable[0])
        {
            // Day 1 is the next day in turn but its time hasn't come, so the claim must fail even
            // though the reward matches.
            EXPECT_FALSE(Daily.Claim(Rewards.Rewards[0]));
            continue;
        }
        const int coins = Player.Wallet.GetCoins();
        ASSERT_TRUE(Daily.Claim(Rewards.Rewards[0]));
        EXPECT_EQ(Player.Wallet.GetCoins(), coins + 10);
        EXPECT_EQ(Player.StoredInventory().LastDailyRewardClaimIndex, 0);
        // From here the new round acts like a first one: only day 1 is marked, everything is
        // closed, and day 2 opens 24 hours later.
        EXPECT_EQ(Claimable(), (std::vector<bool>{false, false, false, false}));
        EXPECT_TRUE(Daily.WasClaimed(0));
        EXPECT_FALSE(Daily.WasClaimed(1));
        Player.AdvanceHours(24.0);
        Daily.UpdateTime();
        EXPECT_EQ(Claimable(), (std::vector<bool>{false, true, false, false}));
    }
}

TEST_F(DailyRewardsFixture, AClaimForAnotherDayThanTheNextIsRefused)
{
    EXPECT_FALSE(Daily.Claim(Rewards.Rewards[1]));
    // A reward that isn't in the list at all is refused in the same way as one for a later day.
    EXPECT_FALSE(Daily.Claim(Reward(EDailyRewardType::GrantCoins50, "ui_not_listed")));
    // -1 means that no day has been claimed, so the refusals left no trace.
    EXPECT_EQ(Player.Inventory.GetLastClaimedIndex(), -1);
    // Day 3 holds the same reward as day 1, so its view may claim day 1.
    EXPECT_TRUE(Daily.Claim(Rewards.Rewards[2]));
    EXPECT_EQ(Player.Inventory.GetLastClaimedIndex(), 0);
}

TEST_F(DailyRewardsFixture, AClockSetBackNeitherUnlocksEarlyNorCountsBelowZero)
{
    ASSERT_TRUE(ClaimNext());
    // Call this time T. The steps below go to T-10, T+14, T+30, T+1 and T+24.
    const Engine::TimePoint claimed = Player.Clock.UtcNow();
    Player.AdvanceHours(-10.0);
    Daily.UpdateTime();
    EXPECT_EQ(Daily.TimeState(), EDailyRewardClaimTimeState::BuildUpState);
    // The claim, now 10 hours ahead of the clock, counts as made now: a day's wait, no more.
    EXPECT_NEAR(Daily.GetTimeToStateChange().count(), 24.0 * 3600.0, 1e-3);
    EXPECT_FALSE(ClaimNext());
    // T+14 is 24 hours after the clock was set back, so day 2 opens. Counted from the claim at T,
    // only 14 hours would have passed.
    Player.AdvanceHours(24.0);
    Daily.UpdateTime();
    EXPECT_TRUE(Daily.IsClaimable(1));

    // Set back after the day opened: closed again, and the streak is not reset.
    Player.Clock.Set(claimed);
    // T+30 is 40 hours after T-10, the time the claim now counts from, so it is still inside the
    // window.
    Player.AdvanceHours(30.0);
    Daily.UpdateTime();
    EXPECT_TRUE(Daily.IsClaimable(1));
    EXPECT_EQ(Daily.GetTimeToStateChange(), Engine::TimeSpan::zero());
    // T+1 is only 11 hours after T-10, so the day closes again.
    Player.AdvanceHours(-29.0);
    Daily.UpdateTime();
    EXPECT_FALSE(Daily.IsClaimable(1));
    EXPECT_EQ(Player.Inventory.GetLastClaimedIndex(), 0);

    // Moved forward, the time counts as passed.
    Player.AdvanceHours(23.0);
    Daily.UpdateTime();
    EXPECT_TRUE(ClaimNext());
}

// The game ran with the clock a year ahead, then the clock was put right: the claim stored in
// the future counts as now, across a restart too, and the countdown runs from a day.
TEST_F(DailyRewardsFixture, AClaimStoredAYearAheadWaitsOneDayAtMost)
{
    const Engine::TimePoint right = Player.Clock.UtcNow();
    Player.AdvanceHours(365.0 * 24.0);
    // This claim is dated a year after the time the clock returns to.
    ASSERT_TRUE(ClaimNext());
    Player.Clock.Set(right);

    // Only the inventory and the rewards manager are built anew; they read the record through the
    // same data manager, as a new start would.
    InventoryManager inventory(Player.Clock);
    inventory.Initialize(Player.Data);
    inventory.LoadData();
    DailyRewardsManager daily(Rewards, Player.Clock);
    daily.Initialize(inventory, Player.Wallet);
    EXPECT_EQ(daily.TimeState(), EDailyRewardClaimTimeState::BuildUpState);
    EXPECT_NEAR(daily.GetTimeToStateChange().count(), 24.0 * 3600.0, 1e-3);
    // Starting is enough to replace the future date in the store with the present one, so the wait
    // can't begin afresh at each start.
    EXPECT_EQ(Player.StoredInventory().LastDailyRewardClaimDate, Engine::ToOADate(right));
    Player.AdvanceHours(23.0);
    daily.UpdateTime();
    EXPECT_NEAR(daily.GetTimeToStateChange().count(), 3600.0, 1e-3);
    EXPECT_FALSE(daily.IsClaimable(1));
    Player.AdvanceHours(1.0);
    daily.UpdateTime();
    EXPECT_TRUE(daily.IsClaimable(1));
    EXPECT_EQ(inventory.GetLastClaimedIndex(), 0);
}

// ClaimLogic is called directly and pays the reward without asking for the day or the time, so one
// player can take all kinds in a row.
TEST_F(DailyRewardsFixture, EachRewardGrantsItsKindAndAHeartStopsAtFive)
{
    struct Case
    {
        EDailyRewardType Type;
        int Coins;
        // None matches no entry of the list of boosters below, so those cases expect every count
        // to stay as it is.
        EBoosterType Booster;
        int HeartsBefore;
        int HeartsAfter;
    } cases[] = {
        {EDailyRewardType::Invalid, 0, EBoosterType::None, 5, 5},
        {EDailyRewardType::GrantCoins10, 10, EBoosterType::None, 5, 5},
        {EDailyRewardType::GrantCoins15, 15, EBoosterType::None, 5, 5},
        {EDailyRewardType::GrantCoins20, 20, EBoosterType::None, 5, 5},
        {EDailyRewardType::GrantCoins30, 30, EBoosterType::None, 5, 5},
        {EDailyRewardType::GrantCoins40, 40, EBoosterType::None, 5, 5},
        {EDailyRewardType::GrantCoins50, 50, EBoosterType::None, 5, 5},
        {EDailyRewardType::GrantBoosterSwapBlock, 0, EBoosterType::BlockSwap, 5, 5},
        {EDailyRewardType::GrantBoosterHammerBlock, 0, EBoosterType::Hammer, 5, 5},
        {EDailyRewardType::GrantBoosterColorBlock, 0, EBoosterType::BlockColor, 5, 5},
        {EDailyRewardType::GrantHeart, 0, EBoosterType::None, 3, 4},
        {EDailyRewardType::GrantHeart, 0, EBoosterType::None, 5, 5},
    };
    // SpikeBomb is given by no case; it is here to show that no reward adds one by mistake.
    const EBoosterType boosters[] = {EBoosterType::Hammer, EBoosterType::SpikeBomb, EBoosterType::BlockSwap,
                                     EBoosterType::BlockColor};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(*EDailyRewardTypeExt::ToString(c.Type)));
        // Sets the hearts by the difference: going from 5 to 3 is a change of -2.
        Player.Inventory.ModifyHearts(c.HeartsBefore - Player.Inventory.GetHearts());
        const int coins = Player.Wallet.GetCoins();
        // Boosters pile up from case to case, so each is compared with its count just before the
        // grant.
        std::vector<int> held;
        for (EBoosterType booster : boosters)
        {
            held.push_back(Player.Boosters(booster));
        }
        Daily.ClaimLogic(Reward(c.Type, "ui_any"));
        EXPECT_EQ(Player.Wallet.GetCoins(), coins + c.Coins);
        EXPECT_EQ(Player.Inventory.GetHearts(), c.HeartsAfter);
        // The stored record must agree as well, so the grant has not stayed in memory only.
        EXPECT_EQ(Player.StoredInventory().Hearts, c.HeartsAfter);
        for (std::size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(Player.Boosters(boosters[i]), held[i] + (boosters[i] == c.Booster ? 1 : 0));
        }
    }
}

TEST_F(DailyRewardsFixture, TheStreakSurvivesARestart)
{
    ASSERT_TRUE(ClaimNext());
    Player.AdvanceHours(25.0);

    // The day passed while the game was closed. Initialize alone must find day 2 open, as
    // UpdateTime is not called on the new manager.
    InventoryManager inventory(Player.Clock);
    inventory.Initialize(Player.Data);
    inventory.LoadData();
    DailyRewardsManager daily(Rewards, Player.Clock);
    daily.Initialize(inventory, Player.Wallet);
    EXPECT_TRUE(daily.WasClaimed(0));
    EXPECT_FALSE(daily.IsClaimable(0));
    EXPECT_TRUE(daily.IsClaimable(1));
}

TEST(DailyRewardsData, TheBundledListLoads)
{
    const DailyRewardsData data = DailyRewardsData::Load(std::string(BB_SOURCE_DIR) + "/content");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(data.Rewards.empty());
    for (const DailyRewardData& reward : data.Rewards)
    {
        // A reward of the Invalid kind would use up a day and grant nothing.
        EXPECT_NE(reward.RewardType, EDailyRewardType::Invalid);
    }
}
