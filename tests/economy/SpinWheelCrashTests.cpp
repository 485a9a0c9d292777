// The spin wheel killed at every durable step of a spin: a bought spin's coins, its bookkeeping
// and its prize, or a free spin's moment and its prize, are found in the store all together or
// not at all, and the next start shows exactly that (never the coins paid and no prize, never a
// prize without the spin spent).

#include "CrashTestSupport.h"
#include "economy/GameData.h"
#include "economy/SpinWheel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace Vantrel;
using namespace EconomyTests;

namespace
{

// A start of the game with its wheel (one slice, so that every run draws the same prize) over
// the store of a folder, on a fixed clock.
struct WheelSession
{
    static inline SpinWheelSlice Prize{SpinWheelRewardType::Hammer, 0};

    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    GameData Catalogue;
    Session Game;
    SpinWheelData Slices;
    Engine::RandomGenerator Random{7};
    SpinWheel Wheel;

    explicit WheelSession(const std::filesystem::path& folder)
        : Game(Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME, Clock), Clock,
               Catalogue),
          Slices{{Prize}}, Wheel(Slices, Game.Data, Game.Inventory, Game.Wallet, Clock, Random)
    {
    }

    // The free spin of the day used, as a visit uses it.
    void UseFreeSpin()
    {
        Wheel.Enter();
        ASSERT_TRUE(Wheel.Spin());
        ASSERT_TRUE(Wheel.FinishSpin());
    }

    // What the wheel and the player's purse show at the start of a visit.
    std::string Shows()
    {
        Wheel.Enter();
        std::string shown =
            fmt::format("coins {0}, spin allowed {1}, bought spin {2}, price {3}, free spin in {4} s",
                        Game.Wallet.GetCoins(), Wheel.IsSpinAllowed(), Wheel.HasBoughtSpin(),
                        Wheel.CostProvider().GetSpinCost(), Wheel.GetTimeToFreeSpin().count());
        for (const InventoryItem& item : Game.Inventory.GetInventoryData()->Items())
        {
            shown += fmt::format(", booster {0}: {1}", static_cast<int>(item.BoosterType), item.Amount);
        }
        return shown;
    }
};

} // namespace

TEST(SpinWheelCrash, ASpinIsStoredWhollyOrNotAtAll)
{
    using Action = std::function<void(WheelSession&)>;
    const struct
    {
        const char* Name;
        Action SetUp;
        Action Spin;
    } cases[] = {
        {"the free spin", [](WheelSession&) {},
         [](WheelSession& s)
         {
             s.Wheel.Enter();
             ASSERT_TRUE(s.Wheel.Spin());
         }},
        {"a spin bought and spun at once", [](WheelSession& s) { s.UseFreeSpin(); },
         [](WheelSession& s)
         {
             s.Wheel.Enter();
             const SpinWheel::BoughtSpin bought = s.Wheel.BuyAndSpin();
             ASSERT_EQ(bought.Result, WheelSpinPurchaseResult::Bought);
             ASSERT_TRUE(bought.Index);
         }},
        {"a spin bought earlier, spun now",
         [](WheelSession& s)
         {
             s.UseFreeSpin();
             ASSERT_EQ(s.Wheel.BuySpin(), WheelSpinPurchaseResult::Bought);
         },
         [](WheelSession& s)
         {
             s.Wheel.Enter();
             ASSERT_TRUE(s.Wheel.Spin());
         }},
        {"a spin bought, not spun", [](WheelSession& s) { s.UseFreeSpin(); },
         [](WheelSession& s)
         {
             s.Wheel.Enter();
             ASSERT_EQ(s.Wheel.BuySpin(), WheelSpinPurchaseResult::Bought);
         }},
    };
    for (const SpinWheelSlice prize :
         {SpinWheelSlice{SpinWheelRewardType::Hammer, 0}, SpinWheelSlice{SpinWheelRewardType::Coins, 500}})
    {
        WheelSession::Prize = prize;
        for (const auto& c : cases)
        {
            SCOPED_TRACE(fmt::format("{0}, prize {1}", c.Name, static_cast<int>(prize.Prize)));
            ExpectWhollyOrNotAtAll<WheelSession>(c.SetUp, c.Spin, &WheelSession::Shows);
        }
    }
}
