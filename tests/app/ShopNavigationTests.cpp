// ShopNavigation over a real sub-state machine: the shops' own buttons (more coins, close) drive
// it as the panels would, without any panel on screen.

#include "app/MainMenuDefaultSubstate.h"
#include "app/ShopNavigation.h"
#include "framework/StateMachine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Vantrel;
using ShopId = ShopNavigation::Shop;

namespace
{

// What the player does: open a shop from the screen, or press a button of the shop on screen.
enum class Step
{
    // These three steps call Shops.Open directly, so the coin shop counts as opened on its own
    // even when another shop is on screen.
    OpenBooster,
    OpenCoin,
    OpenHearts,
    // This is a button of the booster and hearts shops. It reaches the coin shop through the shop
    // on screen, which is how the navigation learns where to return.
    MoreCoins,
    Close,
};

const char* Name(Step step)
{
    switch (step)
    {
    case Step::OpenBooster:
        return "open booster shop";
    case Step::OpenCoin:
        return "open coin shop";
    case Step::OpenHearts:
        return "open hearts shop";
    case Step::MoreCoins:
        return "more coins";
    case Step::Close:
        return "close";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // with that warning enabled can point at a new step left without a name.
    return "?";
}

// One player's screen: a started machine, the navigation over it and a count of how often the
// navigation reported that the shops closed. Machine and Idle are declared before Shops because
// Shops is built from both, and members are destroyed in reverse order.
struct Screen
{
    Kestrum::StateMachine Machine;
    MainMenuDefaultSubstate Idle;
    ShopNavigation Shops{Machine, Idle};
    int Closes = 0;

    Screen()
    {
        Machine.RegisterState(&Idle);
        // The machine starts in Idle, the state that each case must be back in at its end.
        Machine.Start(&Idle);
        Shops.OnClosed.AddListener(this, &Screen::Closed);
    }
    // The listener holds a pointer to this object, so it is taken off before the members go.
    ~Screen() { Shops.OnClosed.RemoveListener(this, &Screen::Closed); }
    void Closed() { ++Closes; }

    // Plays one step through the entry point a panel would use. The two buttons depend on
    // Current(), so the same Close can mean three different shops along one path.
    void Do(Step step)
    {
        switch (step)
        {
        case Step::OpenBooster:
            return Shops.Open(ShopId::Booster);
        case Step::OpenCoin:
            return Shops.Open(ShopId::Coin);
        case Step::OpenHearts:
            return Shops.Open(ShopId::Hearts);
        case Step::MoreCoins:
            // With the coin shop or no shop current, neither branch matches and the step does
            // nothing.
            if (Shops.Current() == ShopId::Booster)
            {
                Shops.BoosterShop().OnMoreCoinsClicked();
            }
            else if (Shops.Current() == ShopId::Hearts)
            {
                Shops.HeartsShop().OnMoreCoinsClicked();
            }
            return;
        case Step::Close:
            switch (Shops.Current())
            {
            case ShopId::Booster:
                return Shops.BoosterShop().OnCloseButtonClicked();
            case ShopId::Coin:
                // The coin shop is closed by raising its event, while the other two shops are
                // closed through their button handlers.
                return Shops.CoinShop().OnShopClosedClicked.Invoke();
            case ShopId::Hearts:
                return Shops.HeartsShop().OnCloseButtonClicked();
            case ShopId::None:
                return;
            }
        }
    }
};

struct Expected
{
    Step Action;
    ShopId Then;
    // A running total since the Screen was built, not the closes of this one step.
    int ClosesSoFar;
};

} // namespace

// Plays each path on a new Screen and checks the current shop and the total of closes after every
// step. From the booster shop, more coins shows Coin, the first close returns to Booster with the
// total still 0, and the second close reaches None and makes it 1. Going back to a shop is
// therefore not reported as a close.
TEST(ShopNavigation, TheCoinShopClosesBackToTheShopItWasOpenedFromAndEveryOtherCloseToIdle)
{
    const struct
    {
        const char* Case;
        std::vector<Expected> Steps;
    } cases[] = {
        {"the coin shop on its own", {{Step::OpenCoin, ShopId::Coin, 0}, {Step::Close, ShopId::None, 1}}},
        {"from the booster shop",
         {{Step::OpenBooster, ShopId::Booster, 0},
          {Step::MoreCoins, ShopId::Coin, 0},
          {Step::Close, ShopId::Booster, 0},
          {Step::Close, ShopId::None, 1}}},
        {"from the hearts shop",
         {{Step::OpenHearts, ShopId::Hearts, 0},
          {Step::MoreCoins, ShopId::Coin, 0},
          {Step::Close, ShopId::Hearts, 0},
          {Step::Close, ShopId::None, 1}}},
        {"twice from the booster shop",
         {{Step::OpenBooster, ShopId::Booster, 0},
          {Step::MoreCoins, ShopId::Coin, 0},
          {Step::Close, ShopId::Booster, 0},
          {Step::MoreCoins, ShopId::Coin, 0},
          {Step::Close, ShopId::Booster, 0},
          {Step::Close, ShopId::None, 1}}},
        // Where the coin shop came from is forgotten once it closed: opened on its own next, it
        // closes to idle.
        {"from the hearts shop, then on its own",
         {{Step::OpenHearts, ShopId::Hearts, 0},
          {Step::MoreCoins, ShopId::Coin, 0},
          {Step::Close, ShopId::Hearts, 0},
          {Step::Close, ShopId::None, 1},
          {Step::OpenCoin, ShopId::Coin, 1},
          {Step::Close, ShopId::None, 2}}},
        // Opened over another shop (a level with no heart left), the coin shop still closes to
        // idle when it was not asked for by a shop.
        {"opened over the booster shop",
         {{Step::OpenBooster, ShopId::Booster, 0},
          {Step::OpenCoin, ShopId::Coin, 0},
          {Step::Close, ShopId::None, 1}}},
    };
    for (const auto& c : cases)
    {
        Screen screen;
        // Grows by one step at a time, so a failure message shows the whole path that led to it.
        std::string trail = c.Case;
        for (const Expected& step : c.Steps)
        {
            screen.Do(step.Action);
            trail += std::string(" / ") + Name(step.Action);
            EXPECT_EQ(screen.Shops.Current(), step.Then) << trail;
            EXPECT_EQ(screen.Closes, step.ClosesSoFar) << trail;
        }
        // Current() being None is not enough: the machine itself must have returned to the idle
        // state.
        EXPECT_EQ(screen.Machine.CurrentState(), &screen.Idle) << c.Case;
    }
}

TEST(ShopNavigation, GoingToIdleLeavesTheShopQuietlyAndForgetsWhereTheCoinShopCameFrom)
{
    Screen screen;
    screen.Do(Step::OpenBooster);
    screen.Do(Step::MoreCoins);
    // Called while the coin shop still has the booster shop to return to. Had that origin
    // survived, the close below would land on Booster and leave the count at 0.
    screen.Shops.ToIdle();
    EXPECT_EQ(screen.Machine.CurrentState(), &screen.Idle);
    EXPECT_EQ(screen.Closes, 0);
    screen.Do(Step::OpenCoin);
    screen.Do(Step::Close);
    EXPECT_EQ(screen.Shops.Current(), ShopId::None);
    EXPECT_EQ(screen.Closes, 1);
}
