/*
 * Drives the spin wheel through free and bought spins on a clock the tests move by hand. A visit
 * starts with Enter, which brings the price and the spin's date up to date; Spin then draws a
 * slice and grants and stores its prize, and FinishSpin only returns the message, after which the
 * wheel can spin again. Most tests use a wheel with one slice, so the prize is known in advance.
 * They compare three views: the wheel, the player's purse and boosters, and the stored inventory
 * record. The final test loads the bundled slices instead and draws many times.
 */
#include "EconomyTestSupport.h"
#include "economy/SpinWheel.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using namespace EconomyTests;
using Vantrel::Gameplay::Logic::EBoosterType;

namespace
{

// With a single slice the draw can only give index 0, whatever the random generator returns. The
// amount matters for coins; booster prizes leave it at 0.
SpinWheelData OneSlice(SpinWheelRewardType prize, int amount = 0)
{
    SpinWheelData data;
    data.Slices = {SpinWheelSlice{prize, amount}};
    return data;
}

// Members are initialised in the order they are declared, and Wheel is built from Slices, Player
// and Random, so it has to stay last.
struct SpinWheelFixture : ::testing::Test
{
    Engine::ScopedLogCapture Quiet;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    EconomyTests::Player Player;
    Engine::RandomGenerator Random{7};
    SpinWheelData Slices = OneSlice(SpinWheelRewardType::Hammer);
    SpinWheel Wheel{Slices, Player.Data, Player.Inventory, Player.Wallet, Player.Clock, Random};

    // Spins and ends the animation, as the panel does.
    void SpinToTheEnd()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run.
        ASSERT_TRUE(Wheel.Spin());
        ASSERT_TRUE(Wheel.FinishSpin());
    }
};

} // namespace

TEST_F(SpinWheelFixture, TheFreeSpinComesOnceADay)
{
    Wheel.Enter();
    EXPECT_TRUE(Wheel.IsFreeSpinDue());
    EXPECT_TRUE(Wheel.IsSpinAllowed());
    // The price of a bought spin is quoted even while the free one is due.
    EXPECT_EQ(Wheel.CostProvider().GetSpinCost(), 50);
    SpinToTheEnd();
    EXPECT_FALSE(Wheel.IsSpinAllowed());
    // Without a free or a bought spin, Spin returns an empty optional and draws nothing; the
    // hammer count below stays at 1.
    EXPECT_FALSE(Wheel.Spin());
    EXPECT_EQ(Player.Boosters(EBoosterType::Hammer), 1);

    Player.AdvanceHours(23.9);
    Wheel.Enter();
    EXPECT_FALSE(Wheel.IsSpinAllowed());
    // 24 hours less 23.9 leaves 0.1 hours, or 360 seconds; the tolerance takes up rounding in the
    // fractional hours.
    EXPECT_NEAR(Wheel.GetTimeToFreeSpin().count(), 0.1 * 3600.0, 1e-3);
    Player.AdvanceHours(0.1);
    Wheel.Enter();
    EXPECT_TRUE(Wheel.IsSpinAllowed());
    SpinToTheEnd();
    EXPECT_EQ(Player.Boosters(EBoosterType::Hammer), 2);
}

TEST_F(SpinWheelFixture, ABoughtSpinDoublesThePriceUntilTheFreeSpinIsDueAgain)
{
    Wheel.Enter();
    SpinToTheEnd();
    const int coins = Player.Wallet.GetCoins();
    int paid = 0;
    // Each purchase doubles the next price at once, before the spin is used. The four cost 50 +
    // 100 + 200 + 400 = 750 together and leave the price at 800.
    for (const int price : {50, 100, 200, 400})
    {
        EXPECT_EQ(Wheel.CostProvider().GetSpinCost(), price);
        ASSERT_EQ(Wheel.BuySpin(), WheelSpinPurchaseResult::Bought);
        paid += price;
        EXPECT_EQ(Player.Wallet.GetCoins(), coins - paid);
        EXPECT_EQ(Wheel.CostProvider().GetSpinCost(), price * 2);
        // Despite its name, the field holds the price of the next spin, not the one just paid.
        EXPECT_EQ(Player.StoredInventory().LastWheelSpinCost, price * 2);
        EXPECT_TRUE(Player.StoredInventory().HasBoughtSpin);
        EXPECT_TRUE(Wheel.IsSpinAllowed());
        SpinToTheEnd();
        EXPECT_FALSE(Wheel.IsSpinAllowed());
    }
    // The price survives leaving the wheel, and goes back to 50 with the next free spin.
    Wheel.Enter();
    EXPECT_EQ(Wheel.CostProvider().GetSpinCost(), 800);
    Player.AdvanceHours(24.0);
    Wheel.Enter();
    EXPECT_EQ(Wheel.CostProvider().GetSpinCost(), 50);
    EXPECT_EQ(Player.StoredInventory().LastWheelSpinCost, 50);
}

TEST_F(SpinWheelFixture, AFreeSpinDueAndABoughtSpinPendingAreTwoSpins)
{
    Wheel.Enter();
    SpinToTheEnd();
    ASSERT_EQ(Wheel.BuySpin(), WheelSpinPurchaseResult::Bought);
    // Not used today; the next day the free spin is due as well.
    Player.AdvanceHours(24.0);
    Wheel.Enter();
    EXPECT_EQ(Wheel.CostProvider().GetSpinCost(), 100); // a bought spin is pending: the price stays
    SpinToTheEnd();
    // When both are available the free spin goes first, so the bought one is still held after this
    // spin.
    EXPECT_TRUE(Wheel.HasBoughtSpin());
    EXPECT_TRUE(Wheel.IsSpinAllowed());
    SpinToTheEnd();
    EXPECT_FALSE(Wheel.IsSpinAllowed());
    // One hammer from the first day's free spin, one from the second day's and one from the bought
    // spin.
    EXPECT_EQ(Player.Boosters(EBoosterType::Hammer), 3);
    // One bought spin is held at a time.
    ASSERT_EQ(Wheel.BuySpin(), WheelSpinPurchaseResult::Bought);
    const int coins = Player.Wallet.GetCoins();
    EXPECT_EQ(Wheel.BuySpin(), WheelSpinPurchaseResult::SpinAlreadyBought);
    // The refused purchase takes no coins.
    EXPECT_EQ(Player.Wallet.GetCoins(), coins);
}

TEST_F(SpinWheelFixture, TooFewCoinsBuyNothingAndSaySo)
{
    Wheel.Enter();
    SpinToTheEnd();
    // One coin below the price of 50; exactly 50 is enough further down.
    Player.SetCoins(49);
    EXPECT_EQ(Wheel.BuySpin(), WheelSpinPurchaseResult::NotEnoughCoins);
    EXPECT_EQ(Player.Wallet.GetCoins(), 49);
    EXPECT_FALSE(Wheel.HasBoughtSpin());
    EXPECT_FALSE(Wheel.IsSpinAllowed());
    // A refused purchase does not double the price.
    EXPECT_EQ(Player.StoredInventory().LastWheelSpinCost, 50);
    EXPECT_STREQ(SpinWheel::NOT_ENOUGH_COINS_KEY, "ui_generic_not_enough_coins");
    Player.SetCoins(50);
    EXPECT_EQ(Wheel.BuySpin(), WheelSpinPurchaseResult::Bought);
    EXPECT_EQ(Player.Wallet.GetCoins(), 0);
}

TEST_F(SpinWheelFixture, ABoughtSpinIsStoredAsSpentBeforeItsPrizeIsStored)
{
    Wheel.Enter();
    SpinToTheEnd();
    ASSERT_EQ(Wheel.BuySpin(), WheelSpinPurchaseResult::Bought);
    // Far less than a day, so no free spin is due and the spin below has to use the bought one.
    Player.AdvanceHours(1.0);
    // Reads the stored record from inside the hammer's change event, the moment between spending
    // the spin and storing the prize. The stored amount must still be 1, from the free spin, while
    // the bought spin is already gone.
    struct Watcher
    {
        EconomyTests::Player* Owner;
        bool Seen = false;
        bool SpentWhenGranted = false;
        void OnHammer()
        {
            const InventoryData stored = Owner->StoredInventory();
            Seen = true;
            SpentWhenGranted =
                !stored.HasBoughtSpin && stored.Items()[0].Amount == 1; // the prize itself is not stored yet
        }
    } watcher{&Player};
    Player.Inventory.GetExistingInventoryBoosterItem(EBoosterType::Hammer)
        ->OnAmountChanged.AddListener(&watcher, &Watcher::OnHammer);
    ASSERT_TRUE(Wheel.Spin());
    // Without this check, a listener that was never called would look the same as a wrong order.
    EXPECT_TRUE(watcher.Seen);
    EXPECT_TRUE(watcher.SpentWhenGranted);
    EXPECT_EQ(Player.StoredInventory().Items()[0].Amount, 2);
}

// The buy offer's spin: paid and spun at once, or with too few coins nothing at all.
TEST_F(SpinWheelFixture, ASpinBoughtFromTheOfferIsSpunAtOnce)
{
    Wheel.Enter();
    SpinToTheEnd();
    Player.SetCoins(49);
    const SpinWheel::BoughtSpin refused = Wheel.BuyAndSpin();
    EXPECT_EQ(refused.Result, WheelSpinPurchaseResult::NotEnoughCoins);
    // An empty Index means that nothing was spun; Result tells why.
    EXPECT_FALSE(refused.Index);
    EXPECT_EQ(Player.Wallet.GetCoins(), 49);
    EXPECT_EQ(Player.Boosters(EBoosterType::Hammer), 1);

    Player.SetCoins(50);
    const SpinWheel::BoughtSpin bought = Wheel.BuyAndSpin();
    EXPECT_EQ(bought.Result, WheelSpinPurchaseResult::Bought);
    EXPECT_EQ(bought.Index, 0);
    EXPECT_EQ(Player.Wallet.GetCoins(), 0);
    EXPECT_EQ(Player.Boosters(EBoosterType::Hammer), 2);
    // The spin was bought and used in one call, so none is left over, yet the price has doubled to
    // 100.
    EXPECT_FALSE(Wheel.HasBoughtSpin());
    EXPECT_EQ(Wheel.CostProvider().GetSpinCost(), 100);
    const InventoryData stored = Player.StoredInventory();
    EXPECT_FALSE(stored.HasBoughtSpin);
    EXPECT_EQ(stored.LastWheelSpinCost, 100);
    EXPECT_EQ(stored.Items()[0].Amount, 2);
    // The purchase, the spent spin and the prize are all flushed when BuyAndSpin returns.
    EXPECT_FALSE(Player.Store->HasPendingChanges());
    // Bought while the last spin still awaits its announcement: the spin waits, paid for.
    Player.SetCoins(100);
    // FinishSpin has not been called for the spin above, so this one is paid for at 100 but not
    // drawn: Bought, with no Index.
    const SpinWheel::BoughtSpin waiting = Wheel.BuyAndSpin();
    EXPECT_EQ(waiting.Result, WheelSpinPurchaseResult::Bought);
    EXPECT_FALSE(waiting.Index);
    EXPECT_TRUE(Wheel.HasBoughtSpin());
    ASSERT_TRUE(Wheel.FinishSpin());
    EXPECT_TRUE(Wheel.IsSpinAllowed());
}

TEST_F(SpinWheelFixture, AClockSetBackNeverBringsTheFreeSpinEarly)
{
    Wheel.Enter();
    SpinToTheEnd();
    // The stored spin now lies five hours ahead of the clock. Counted from its own moment the wait
    // would be 29 hours; Enter brings it down to 24.
    Player.AdvanceHours(-5.0);
    Wheel.Enter();
    EXPECT_FALSE(Wheel.IsSpinAllowed());
    // The spin, now ahead of the clock, counts as made now: a day's wait, no more.
    EXPECT_NEAR(Wheel.GetTimeToFreeSpin().count(), 24.0 * 3600.0, 1e-3);
    Player.AdvanceHours(23.0);
    // The free spin is worked out from the clock on each call, so no further Enter is needed for
    // it to become due.
    EXPECT_FALSE(Wheel.IsFreeSpinDue());
    Player.AdvanceHours(1.0);
    EXPECT_TRUE(Wheel.IsFreeSpinDue());
    EXPECT_EQ(Wheel.GetTimeToFreeSpin(), Engine::TimeSpan::zero());
}

// The game ran with the clock a year ahead and spun; the clock put right, the next start waits
// a day for the free spin, not a year.
TEST_F(SpinWheelFixture, ASpinStoredAYearAheadWaitsOneDayAtMost)
{
    const Engine::TimePoint right = Player.Clock.UtcNow();
    Player.AdvanceHours(365.0 * 24.0);
    Wheel.Enter();
    SpinToTheEnd();
    Player.Clock.Set(right);

    // A second manager over the same data stands for the next start. Initialize comes before
    // LoadData, as the manager has to know where to load from.
    InventoryManager inventory(Player.Clock);
    inventory.Initialize(Player.Data);
    inventory.LoadData();
    // Loading alone has already moved the date back to the present and stored it; the wheel is
    // entered only afterwards.
    EXPECT_EQ(Player.StoredInventory().LastWheelSpinDate, Engine::ToOADate(right));
    SpinWheel wheel(Slices, Player.Data, inventory, Player.Wallet, Player.Clock, Random);
    wheel.Enter();
    EXPECT_FALSE(wheel.IsSpinAllowed());
    EXPECT_NEAR(wheel.GetTimeToFreeSpin().count(), 24.0 * 3600.0, 1e-3);
    Player.AdvanceHours(24.0);
    wheel.Enter();
    EXPECT_TRUE(wheel.IsSpinAllowed());
}

// Only the free spin sets the day's moment: a spin bought and used later leaves the next free
// spin where it was.
TEST_F(SpinWheelFixture, ABoughtSpinNeverPushesBackTheFreeSpin)
{
    Wheel.Enter();
    SpinToTheEnd();
    // Compared exactly later on, as the stored number must not be written anew by the bought spin.
    const double freeSpin = Player.StoredInventory().LastWheelSpinDate;
    Player.AdvanceHours(12.0);
    Wheel.Enter();
    ASSERT_EQ(Wheel.BuySpin(), WheelSpinPurchaseResult::Bought);
    SpinToTheEnd();
    EXPECT_EQ(Player.StoredInventory().LastWheelSpinDate, freeSpin);
    EXPECT_FALSE(Player.StoredInventory().HasBoughtSpin);
    // Half of the day has passed since the free spin; had the bought spin moved the date, 24 hours
    // would be left.
    EXPECT_NEAR(Wheel.GetTimeToFreeSpin().count(), 12.0 * 3600.0, 1e-3);
    Player.AdvanceHours(12.0);
    Wheel.Enter();
    EXPECT_TRUE(Wheel.IsFreeSpinDue());
    EXPECT_TRUE(Wheel.IsSpinAllowed());
    // The purchase had raised the price to 100. It falls back because the free spin is due and no
    // bought spin is pending.
    EXPECT_EQ(Wheel.CostProvider().GetSpinCost(), 50);
}

TEST(SpinWheel, ThePrizeIsGrantedAtTheDrawAndAnnouncedAtTheEndOnce)
{
    Engine::ScopedLogCapture quiet;
    struct Case
    {
        SpinWheelSlice Slice;
        int Coins;
        // None for coins and for the empty slice, where the stored boosters are all expected at 0.
        EBoosterType Booster;
        std::string Message;
    } cases[] = {
        {{SpinWheelRewardType::Hammer, 0}, 0, EBoosterType::Hammer, "You won a Hammer!"},
        {{SpinWheelRewardType::BlockSwap, 0}, 0, EBoosterType::BlockSwap, "You won a Block Swap!"},
        {{SpinWheelRewardType::SpikeBomb, 0}, 0, EBoosterType::SpikeBomb, "You won a Spike Bomb!"},
        {{SpinWheelRewardType::BlockColor, 0}, 0, EBoosterType::BlockColor, "You won a Colour Candy!"},
        {{SpinWheelRewardType::Coins, 500}, 500, EBoosterType::None, "You won 500 coins!"},
        {{SpinWheelRewardType::Coins, 1}, 1, EBoosterType::None, "You won 1 coin!"},
        {{SpinWheelRewardType::None, 0}, 0, EBoosterType::None, SpinWheel::NO_PRIZE_MESSAGE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Message);
        EconomyTests::Player player;
        Engine::RandomGenerator random(1);
        const SpinWheelData data = OneSlice(c.Slice.Prize, c.Slice.Amount);
        SpinWheel wheel(data, player.Data, player.Inventory, player.Wallet, player.Clock, random);
        wheel.Enter();
        const int coins = player.Wallet.GetCoins();
        ASSERT_EQ(wheel.Spin(), 0);
        // Read before FinishSpin, which shows that the draw itself stores the prize and not the
        // end of the animation.
        const InventoryData stored = player.StoredInventory();
        EXPECT_EQ(player.Data.GetIntData("user_coins_amount"), coins + c.Coins);
        for (const InventoryItem& item : stored.Items())
        {
            EXPECT_EQ(item.Amount, item.BoosterType == c.Booster ? 1 : 0);
        }
        // Leaving during the animation and coming back keeps the prize, and grants nothing more.
        SpinWheel again(data, player.Data, player.Inventory, player.Wallet, player.Clock, random);
        again.Enter();
        EXPECT_FALSE(again.FinishSpin());
        EXPECT_EQ(wheel.FinishSpin(), c.Message);
        // The message is handed out once; a second call returns nothing and pays nothing.
        EXPECT_FALSE(wheel.FinishSpin());
        EXPECT_EQ(player.Wallet.GetCoins(), coins + c.Coins);
    }
}

TEST(SpinWheel, TheBundledWheelHasEightSlicesEvery45Degrees)
{
    Engine::ScopedLogCapture quiet;
    const SpinWheelData data = SpinWheelData::Load(std::string(BB_SOURCE_DIR) + "/content");
    ASSERT_EQ(data.Slices.size(), 8u);
    EXPECT_EQ(data.Slices[7], (SpinWheelSlice{SpinWheelRewardType::Coins, 500}));
    EconomyTests::Player player;
    SpinWheel wheel(data, player.Data, player.Inventory, player.Wallet, player.Clock);
    for (int i = 0; i < 8; ++i)
    {
        // Eight slices share 360 degrees, so slice 7 stands at 315.
        EXPECT_FLOAT_EQ(wheel.SliceAngle(i), 45.0f * static_cast<float>(i));
    }
    // Every slice can be drawn.
    std::vector<int> drawn(8, 0);
    // If the slices are equally likely, the chance that a given one is missed in 200 spins is
    // (7/8)^200, about 1 in 400 billion.
    for (int spin = 0; spin < 200; ++spin)
    {
        // A day's step makes a free spin due each time, so the loop never has to buy one.
        player.AdvanceHours(24.0);
        wheel.Enter();
        const std::optional<int> index = wheel.Spin();
        ASSERT_TRUE(index);
        ++drawn[static_cast<std::size_t>(*index)];
        // Ends the spin so that the next round's Spin is accepted.
        wheel.FinishSpin();
    }
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_GT(drawn[static_cast<std::size_t>(i)], 0) << "slice " << i;
    }
}
