// The heart pack: sold only while a heart is missing, for its full price, and stored with its price
// in one flush.

#include "economy/GameData.h"
#include "economy/InventoryManager.h"
#include "engine/services/Log.h"
#include "shop/HeartPackOffer.h"
#include "tests/economy/CrashTestSupport.h"
#include "tests/economy/EconomyTestSupport.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using namespace Vantrel::Shop;

TEST(HeartPackOffer, IsSoldOnlyWhileAHeartIsMissingAndForItsFullPrice)
{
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
        player.Inventory.ModifyHearts(c.Hearts - player.Inventory.GetHearts());
        player.SetCoins(c.Coins);
        EXPECT_EQ(HeartPackOffer::IsOnSale(player.Inventory), c.OnSale);
        EXPECT_EQ(HeartPackOffer::Buy(player.Data, player.Inventory, player.Wallet), c.Result);
        EXPECT_EQ(player.Inventory.GetHearts(), c.HeartsAfter);
        EXPECT_EQ(player.Wallet.GetCoins(), c.CoinsAfter);
        EXPECT_EQ(player.Data.GetIntData("user_coins_amount"), c.CoinsAfter);
    }
}

namespace
{

// A start of the game's hearts and purse over the store of a folder, on a fixed clock.
struct HeartShopSession
{
    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    GameData Catalogue;
    EconomyTests::Session Game;

    explicit HeartShopSession(const std::filesystem::path& folder)
        : Game(Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME, Clock), Clock,
               Catalogue)
    {
    }

    std::string Shows()
    {
        return "coins " + std::to_string(Game.Wallet.GetCoins()) + ", hearts " +
               std::to_string(Game.Inventory.GetHearts()) + ", on sale " +
               std::to_string(HeartPackOffer::IsOnSale(Game.Inventory));
    }
};

} // namespace

// Killed at every durable step of the purchase, the store holds the hearts with their price, or
// neither: never the one without the other.
TEST(HeartPackOffer, APurchaseKilledAtAnyDurableStepIsStoredWhollyOrNotAtAll)
{
    EconomyTests::ExpectWhollyOrNotAtAll<HeartShopSession>(
        [](HeartShopSession& s) { s.Game.Inventory.ModifyHearts(-3); },
        [](HeartShopSession& s)
        {
            ASSERT_EQ(HeartPackOffer::Buy(s.Game.Data, s.Game.Inventory, s.Game.Wallet),
                      HeartPackPurchaseResult::Bought);
        },
        &HeartShopSession::Shows);
}
