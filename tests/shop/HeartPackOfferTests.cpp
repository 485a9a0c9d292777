/*
 * Checks the heart pack offer with a table of players, comparing availability, purchase result,
 * and the hearts and coins left afterwards.
 */
#include "economy/InventoryManager.h"
#include "engine/services/Log.h"
#include "shop/HeartPackOffer.h"
#include "tests/economy/EconomyTestSupport.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using namespace Vantrel::Shop;

TEST(HeartPackOffer, IsSoldOnlyWhileAHeartIsMissingAndForItsFullPrice)
{
    // The rows pin the price at 1999: 1998 coins are refused, 1999 leave 0, and 2500 leave 501. A
    // purchase fills hearts to 5 from either 3 or 0.
    struct Case
    {
        int Hearts;
        int Coins;
        bool OnSale;
        HeartPackPurchaseResult Result;
        int HeartsAfter;
        int CoinsAfter;
    } cases[] = {
        {5, 5000, false, HeartPackPurchaseResult::HeartsFull, 5, 5000},
        {3, 1998, true, HeartPackPurchaseResult::NotEnoughCoins, 3, 1998},
        {3, 1999, true, HeartPackPurchaseResult::Bought, 5, 0},
        {0, 2500, true, HeartPackPurchaseResult::Bought, 5, 501},
    };
    Engine::ScopedLogCapture quiet;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("hearts " + std::to_string(c.Hearts) + ", coins " + std::to_string(c.Coins));
        EconomyTests::Player player;
        // ModifyHearts takes a change, so going from 5 to 3 passes -2.
        player.Inventory.ModifyHearts(c.Hearts - player.Inventory.GetHearts());
        player.SetCoins(c.Coins);
        EXPECT_EQ(HeartPackOffer::IsOnSale(player.Inventory), c.OnSale);
        EXPECT_EQ(HeartPackOffer::Buy(player.Inventory, player.Wallet), c.Result);
        EXPECT_EQ(player.Inventory.GetHearts(), c.HeartsAfter);
        EXPECT_EQ(player.Wallet.GetCoins(), c.CoinsAfter);
        // The stored amount must agree with the wallet, also after a refusal.
        EXPECT_EQ(player.Data.GetIntData("user_coins_amount"), c.CoinsAfter);
    }
}
