#pragma once

#include "economy/SpinWheelData.h"
#include "economy/WheelSpinCostProvider.h"
#include "engine/services/Clock.h"
#include "engine/services/RandomGenerator.h"

#include <optional>
#include <string>

namespace Vantrel
{

class DataManager;
class InventoryManager;
class WalletManager;

enum class WheelSpinPurchaseResult
{
    Bought,
    NotEnoughCoins,
    // A bought spin is waiting to be used already (one is held at a time).
    SpinAlreadyBought
};

// The spin wheel's rules: one free spin a day, further spins bought for coins at a price that
// doubles with every spin bought (back to 50 when the free spin is due again), a slice drawn
// with equal chances. The time of the last spin, the next price and a bought spin not yet used
// live in the inventory record.
//
// A visit, as the wheel's state and panel drive it:
//   1. Enter(): whether a spin is allowed, the price shown (CostProvider());
//   2. BuyAndSpin() from the buy offer (NotEnoughCoins: say so), or Spin() when a spin is
//      allowed: the slice is drawn and its prize granted at once; the panel animates to
//      SliceAngle(index);
//   3. FinishSpin() when the animation ends: the message to show; then IsSpinAllowed() again.
// Each of BuySpin, Spin and BuyAndSpin is one durable transaction of the player's store: a bought
// spin's coins, its bookkeeping (the bought flag, the doubled price) and its prize, or a free
// spin's moment and its prize, reach the file in one flush, so a crash leaves all of it or none.
// A prize is granted exactly once, at the draw, so leaving during the animation or closing the
// application keeps it. A free spin due and a bought spin pending are two spins: the free one is
// used first.
// The device clock is the player's: set back, nothing unlocks early and no countdown goes below
// zero; moved forward, the time counts as passed.
class SpinWheel
{
public:
    // Whole days between free spins.
    static constexpr int DAYS_TO_RESET_WHEEL_SPIN = 1;
    // The announcements in English ({0}: the booster as the shop names it, or the coins).
    static constexpr const char* PRIZE_MESSAGE = "You won a {0}!";
    static constexpr const char* COINS_PRIZE_MESSAGE = "You won {0}!";
    static constexpr const char* NO_PRIZE_MESSAGE = "No prize this time. Better luck with the next spin!";
    // Localization key of the text shown when a spin cannot be bought for want of coins.
    static constexpr const char* NOT_ENOUGH_COINS_KEY = "ui_generic_not_enough_coins";

    // Everything given must outlive the wheel.
    SpinWheel(const SpinWheelData& data, DataManager& store, InventoryManager& inventory,
              WalletManager& wallet, const Engine::IClock& clock = Engine::Clock::Current(),
              Engine::RandomGenerator& random = Engine::RandomGenerator::Shared());

    const SpinWheelData& Data() const { return _data; }
    // The price of the next bought spin, for the panel.
    const WheelSpinCostProvider& CostProvider() const { return _costProvider; }

    // A visit begins: the price returns to 50 (stored) when the free spin is due and no bought
    // spin is pending; the cost provider takes the stored price. Forgets a spin not announced.
    void Enter();

    bool IsFreeSpinDue() const;
    bool HasBoughtSpin() const;
    // A free spin is due or a bought spin is pending, and no spin is awaiting its announcement.
    bool IsSpinAllowed() const;
    // Time until the next free spin is due; never below zero.
    Engine::TimeSpan GetTimeToFreeSpin() const;

    // Buys a spin at the cost provider's price: the coins, the bought flag and the doubled price
    // in one flush. Nothing changes unless the answer is Bought.
    WheelSpinPurchaseResult BuySpin();

    // Draws a slice and grants its prize (see above), with the spin spent, in one flush; the
    // slice's index, or none (nothing changed) when no spin is allowed.
    std::optional<int> Spin();

    struct BoughtSpin
    {
        WheelSpinPurchaseResult Result;
        // The slice drawn; none when the spin could not start (the last one still awaits its
        // announcement): it then stays bought, for the next Spin.
        std::optional<int> Index;
    };
    // Buys a spin and spins it at once: the coins, the spin's bookkeeping and its prize in one
    // flush (nothing changes unless Result is Bought).
    BoughtSpin BuyAndSpin();

    // The slice drawn last (_choosenIndex), -1 before the first spin of the run.
    int GetChosenIndex() const { return _choosenIndex; }
    // The angle that brings slice `index` to the pointer: index × 360 / slice count.
    float SliceAngle(int index) const;

    // The spin's animation has ended: the message announcing the prize drawn, once; none when
    // no spin awaits its announcement. Grants nothing.
    std::optional<std::string> FinishSpin();
    // "You won a Spike Bomb!", "You won 500 coins!"; NO_PRIZE_MESSAGE for a slice without a prize.
    static std::string GetPrizeMessage(const SpinWheelSlice& slice);

private:
    void HandleReward(const SpinWheelSlice& slice);

    const SpinWheelData& _data;
    DataManager& _store;
    InventoryManager& _inventory;
    WalletManager& _wallet;
    const Engine::IClock& _clock;
    Engine::RandomGenerator& _random;
    WheelSpinCostProvider _costProvider;
    int _choosenIndex = -1;
    bool _awaitingAnnouncement = false;
};

} // namespace Vantrel
