/*
 * Runs the shop against the sandbox store and checks what a purchase does to the coins, the
 * boosters, the stored data and the announced outcomes. Real-currency purchases go to the store
 * and are answered while the host steps; coin purchases are settled inside the request call. Some
 * tests call ProcessPurchase themselves, in the store's place, to choose the transaction id. Most
 * tests start the fixture's session first, and anything that initialization must see is set up
 * before that.
 */
#include "ShopTestSupport.h"
#include "engine/services/Log.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace Vantrel;
using namespace Vantrel::Shop;
using namespace ShopTests;
using Engine::Purchasing::PurchaseAnswer;
using Engine::Purchasing::PurchaseEvent;
using Engine::Purchasing::PurchaseFailure;
using Engine::Purchasing::SandboxConfirmation;

namespace
{

// Members are built from top to bottom and destroyed in reverse: the log capture and the content
// paths are in place before the session is built, and the session ends before its folder does.
struct ShopFixture : ::testing::Test
{
    Engine::ScopedLogCapture Quiet;
    ScopedShippedContent Content;
    EconomyTests::TempFolder Folder;
    std::unique_ptr<ShopSession> Session = std::make_unique<ShopSession>(Folder.Path());

    std::vector<std::string>& Events() { return Session->Events.Lines; }
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(ShopFixture, ACoinPackBoughtThroughTheStorePaysItsCoinsOnce)
{
    Session->Start();
    ASSERT_TRUE(Session->Shop.IsInitialized());
    const int coins = Session->Wallet.GetCoins();
    ASSERT_TRUE(
        Session->Shop.RequestProductPurchase(Session->Product("coins_1000"), CurrencyType::RealCurrency));
    EXPECT_TRUE(Events().empty()) << "the store answers in a later frame";
    // The store's answer, and with it the grant, comes while the host steps.
    Session->Host.Step(10);
    EXPECT_EQ(Events(), Lines{"completed:coins_1000"});
    EXPECT_EQ(Session->Wallet.GetCoins(), coins + 1000);
    // The new amount is in the stored data and nothing waits to be written, so the coins would
    // outlast a crash at this point.
    EXPECT_EQ(Session->Data.GetIntData("user_coins_amount"), coins + 1000);
    EXPECT_FALSE(Session->Prefs->HasPendingChanges());
    EXPECT_TRUE(Session->Store.PendingPurchases().empty());

    // The next run pays nothing more.
    Session.reset();
    // The old session was ended first: a plain assignment would build the new one while the old
    // one still had the same files open.
    Session = std::make_unique<ShopSession>(Folder.Path());
    Session->Start();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Session->Wallet.GetCoins(), coins + 1000);
}

// The last two rows let the store confirm and still expect a failure, so the shop's failure
// setting has to win over the confirmation. The first row has no such setting, and its failure
// comes from the declined confirmation alone.
TEST_F(ShopFixture, ACancelledOrFailedPurchasePaysNothingAndSaysSo)
{
    struct Case
    {
        const char* Name;
        SandboxConfirmation Answer;
        std::optional<PurchaseFailure> FailPurchases;
        std::string Expected;
    } cases[] = {
        {"cancelled", SandboxConfirmation::Decline, std::nullopt, "failed:coins_2500:UserCancelled"},
        {"declined on demand", SandboxConfirmation::Confirm, PurchaseFailure::PaymentDeclined,
         "failed:coins_2500:PaymentDeclined"},
        {"failing on demand", SandboxConfirmation::Confirm, PurchaseFailure::Unknown,
         "failed:coins_2500:Unknown"},
    };
    Session->Start();
    // Read once for all rows, as no row may change the balance.
    const int coins = Session->Wallet.GetCoins();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Events().clear();
        Session->ConfirmEvery(c.Answer);
        Session->Shop.SetFailPurchases(c.FailPurchases);
        ASSERT_TRUE(
            Session->Shop.RequestProductPurchase(Session->Product("coins_2500"), CurrencyType::RealCurrency));
        Session->Host.Step(10);
        EXPECT_EQ(Events(), Lines{c.Expected});
        EXPECT_EQ(Session->Wallet.GetCoins(), coins);
        EXPECT_TRUE(Session->Store.PendingPurchases().empty());
    }
}

TEST_F(ShopFixture, TheFailureSettingAppliesFromTheStart)
{
    // Ends the fixture's session before another one opens the same folder with different settings.
    Session.reset();
    ShopSettings settings;
    settings.FailPurchases = PurchaseFailure::PaymentDeclined;
    Session = std::make_unique<ShopSession>(Folder.Path(), settings);
    Session->Start();
    const int coins = Session->Wallet.GetCoins();
    ASSERT_TRUE(
        Session->Shop.RequestProductPurchase(Session->Product("coins_1000"), CurrencyType::RealCurrency));
    // Returns false because a coin purchase is decided within the call, while the store purchase
    // above was accepted and fails only later.
    EXPECT_FALSE(
        Session->Shop.RequestProductPurchase(Session->Product("booster_hammer"), CurrencyType::Coins));
    Session->Host.Step(10);
    // The booster was requested second but fails first: its failure is raised during the request,
    // the coin pack's only once the host steps.
    EXPECT_EQ(Events(),
              (Lines{"failed:booster_hammer:PaymentDeclined", "failed:coins_1000:PaymentDeclined"}));
    EXPECT_EQ(Session->Wallet.GetCoins(), coins);
    EXPECT_EQ(Session->Hammers(), 0);
}

TEST_F(ShopFixture, APurchaseThatCannotStartReportsAFailureAtOnce)
{
    // A copy of a real definition under another id, so that the id is the only thing the store
    // cannot find.
    ShopProductDefinition unknown = Session->Product("coins_1000");
    unknown.Id = "coins_unknown";
    EXPECT_FALSE(
        Session->Shop.RequestProductPurchase(Session->Product("coins_1000"), CurrencyType::RealCurrency));
    EXPECT_EQ(Events(), Lines{"failed:coins_1000:ServiceUnavailable"}) << "before the store is initialized";

    // Set before Start, so the store already treats the pack as unavailable when it initializes.
    Session->Store.Settings().UnavailableProducts = {"coins_6000"};
    Session->Start();
    // Drops the failure from before the start, leaving only the two requests below in the list.
    Events().clear();
    EXPECT_FALSE(Session->Shop.RequestProductPurchase(unknown, CurrencyType::RealCurrency));
    EXPECT_FALSE(
        Session->Shop.RequestProductPurchase(Session->Product("coins_6000"), CurrencyType::RealCurrency));
    EXPECT_EQ(Events(),
              (Lines{"failed:coins_unknown:ProductUnavailable", "failed:coins_6000:ProductUnavailable"}));
    Session->Host.Step(10);
    // A refused request gets its one failure during the call; ten more steps must not bring a
    // second.
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(ShopFixture, ABoosterForCoinsTakesItsPriceOnlyWhenGranted)
{
    // The hammer costs 500 coins: a balance of 500 ends at 0, while 499 buys nothing and stays
    // 499. The coin pack has no coin price, so even 100000 coins cannot buy it.
    struct Case
    {
        const char* Name;
        const char* Product;
        int Coins;
        bool Bought;
        std::string Expected;
    } cases[] = {
        {"exact price", "booster_hammer", 500, true, "completed:booster_hammer"},
        {"one coin short", "booster_hammer", 499, false, "failed:booster_hammer:PaymentDeclined"},
        {"no coin price", "coins_1000", 100000, false, "failed:coins_1000:PaymentDeclined"},
    };
    Session->Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Events().clear();
        // ModifyCoins takes a difference, so this brings the balance to exactly c.Coins: from 1200
        // to 499 it passes -701.
        Session->Wallet.ModifyCoins(c.Coins - Session->Wallet.GetCoins());
        const int hammers = Session->Hammers();
        EXPECT_EQ(Session->Shop.RequestProductPurchase(Session->Product(c.Product), CurrencyType::Coins),
                  c.Bought);
        EXPECT_EQ(Events(), Lines{c.Expected}) << "raised during the call";
        EXPECT_EQ(Session->Wallet.GetCoins(), c.Bought ? c.Coins - 500 : c.Coins);
        EXPECT_EQ(Session->Hammers(), hammers + (c.Bought ? 1 : 0));
    }
}

TEST_F(ShopFixture, BoostersAreSoldForCoinsAlsoWhenTheStoreCannotBeReached)
{
    // Set before Start, which then leaves the shop uninitialized but with its wallet, and that is
    // enough for coin purchases.
    Session->Store.Settings().FailInitialization =
        Engine::Purchasing::InitializationFailure::ServiceUnavailable;
    Session->Start();
    ASSERT_FALSE(Session->Shop.IsInitialized());
    const int coins = Session->Wallet.GetCoins();
    EXPECT_TRUE(
        Session->Shop.RequestProductPurchase(Session->Product("booster_spikebomb"), CurrencyType::Coins));
    EXPECT_EQ(Events(), Lines{"completed:booster_spikebomb"});
    EXPECT_EQ(Session->Wallet.GetCoins(), coins - 900);
}

// Builds a second shop on the session's data, wallet and store but with an empty inventory. The
// grant throws, the shop logs the exception and reports Unknown, and the price must not have been
// taken by then.
TEST_F(ShopFixture, AGrantThatCannotBeMadeTakesNoCoinsAndRaisesTheFailure)
{
    // An inventory that was never loaded cannot take the booster.
    InventoryManager unloaded;
    ShopManager shop(Session->Catalogue, Session->Data, unloaded);
    ShopEvents events;
    shop.OnProductPurchaseFailed.AddListener(&events, &ShopEvents::OnFailed);
    // The session's own shop is never started here, so this one is the store's only listener.
    shop.Initialize(Session->Wallet, Session->Store);
    const int coins = Session->Wallet.GetCoins();
    EXPECT_FALSE(shop.RequestProductPurchase(Session->Product("booster_hammer"), CurrencyType::Coins));
    EXPECT_EQ(events.Lines, Lines{"failed:booster_hammer:Unknown"});
    EXPECT_EQ(Session->Wallet.GetCoins(), coins);
    EXPECT_TRUE(Quiet.Contains("Exception happened while handling ProcessPurchase"));
}

TEST_F(ShopFixture, APurchaseDeliveredBeforeAnyShopOpenedIsGrantedFromTheCatalogue)
{
    // Paid in an earlier run and never finished: the store delivers it at initialization.
    std::ofstream(Folder.Path() / ShopSettings::PENDING_PURCHASES_FILE)
        << R"({"TransactionCount": 7, "Pending": [{"ProductId": "coins_2500", "TransactionId": "sandbox-7"}]})";
    const int coins = Session->Wallet.GetCoins();
    // The stream above was a temporary, closed at the end of its statement, so the file is
    // complete here. The session was built before the file was written, so the store has to read
    // it during Start.
    Session->Start();
    EXPECT_TRUE(Session->Shop.ProductsMapping().empty()) << "no shop panel was set up";
    EXPECT_EQ(Events(), Lines{"completed:coins_2500"});
    EXPECT_EQ(Session->Wallet.GetCoins(), coins + 2500);
    EXPECT_TRUE(Session->Store.PendingPurchases().empty());
}

// The shop recognizes a delivery by its transaction id, not by its product: sandbox-41 twice pays
// 1000 coins once, and sandbox-42 then pays another 1000.
TEST_F(ShopFixture, ATransactionDeliveredAgainIsFinishedWithoutASecondGrant)
{
    Session->Start();
    const Engine::Purchasing::Product& pack = *Session->Store.Products().WithId("coins_1000");
    const int coins = Session->Wallet.GetCoins();
    EXPECT_EQ(Session->Shop.ProcessPurchase(PurchaseEvent(pack, "sandbox-41")), PurchaseAnswer::Complete);
    // The repeat must also be answered with Complete; with Pending the store would keep the
    // transaction and deliver it again.
    EXPECT_EQ(Session->Shop.ProcessPurchase(PurchaseEvent(pack, "sandbox-41")), PurchaseAnswer::Complete);
    EXPECT_EQ(Session->Wallet.GetCoins(), coins + 1000);
    EXPECT_EQ(Events(), Lines{"completed:coins_1000"});
    // The mark is stored and flushed with the coins.
    EXPECT_FALSE(Session->Prefs->HasPendingChanges());
    // The ledger keeps the transaction id in the player's data, so a later run can recognize the
    // delivery as well.
    EXPECT_NE(Session->Data.GetStringData(PurchaseGrantLedger::STORAGE_KEY).find("sandbox-41"),
              std::string::npos);
    // Another transaction of the same product pays again.
    EXPECT_EQ(Session->Shop.ProcessPurchase(PurchaseEvent(pack, "sandbox-42")), PurchaseAnswer::Complete);
    EXPECT_EQ(Session->Wallet.GetCoins(), coins + 2000);
}

TEST_F(ShopFixture, AProductOutsideTheCatalogueStaysPendingAndSaysSo)
{
    Session->Start();
    // The product brings a payout of its own, but the grant goes by the catalogue, which has no
    // gems_10.
    const Engine::Purchasing::Product stranger(
        {"gems_10", Engine::Purchasing::ProductType::Consumable, {}}, {},
        {{Engine::Purchasing::PayoutKind::Currency, "Gems", 10.0, ""}}, true);
    const int coins = Session->Wallet.GetCoins();
    // Pending leaves the paid purchase with the store instead of finishing it without a grant.
    EXPECT_EQ(Session->Shop.ProcessPurchase(PurchaseEvent(stranger, "sandbox-9")), PurchaseAnswer::Pending);
    EXPECT_EQ(Events(), Lines{"failed:gems_10:Unknown"});
    EXPECT_EQ(Session->Wallet.GetCoins(), coins);
    // No mark may be left for a purchase that was not granted, or a later delivery would count as
    // already paid.
    EXPECT_EQ(Session->Data.GetStringData(PurchaseGrantLedger::STORAGE_KEY).find("sandbox-9"),
              std::string::npos);
}

TEST_F(ShopFixture, ProductsAreMappedInTheStoresOrderOnceItIsInitialized)
{
    // Before initialization there are no store products to map, so the refresh leaves the list
    // empty.
    Session->Shop.RefreshProducts();
    EXPECT_TRUE(Session->Shop.ProductsMapping().empty());
    Session->Start();
    Session->Shop.RefreshProducts();
    const std::vector<ShopProductMapping>& mapping = Session->Shop.ProductsMapping();
    ASSERT_EQ(mapping.size(), Session->Catalogue.Products().size());
    for (std::size_t i = 0; i < mapping.size(); ++i)
    {
        EXPECT_EQ(mapping[i].Product->Id(), Session->Catalogue.Products()[i].Id);
        // Compares addresses: a mapping points at the catalogue's own entry, so the catalogue has
        // to outlive the mappings.
        EXPECT_EQ(mapping[i].Definition, &Session->Catalogue.Products()[i]);
        EXPECT_EQ(Session->Shop.GetProductDefinition(*mapping[i].Product), mapping[i].Definition);
    }
}

TEST_F(ShopFixture, ACoinPackPaysItsQuantityTruncated)
{
    ShopProductsData catalogue;
    catalogue.AddProduct({"coins_odd",
                          Engine::Purchasing::ProductType::Consumable,
                          ShopType::CoinShop,
                          {Engine::Purchasing::PayoutKind::Currency, "Coins", 250.9, ""}});
    ShopManager shop(catalogue, Session->Data, Session->Inventory);
    shop.Initialize(Session->Wallet, Session->Store);
    // This product has no payouts, so the 250 coins can only come from the catalogue's quantity of
    // 250.9, cut off rather than rounded to 251.
    const Engine::Purchasing::Product pack({"coins_odd", Engine::Purchasing::ProductType::Consumable, {}}, {},
                                           {}, true);
    const int coins = Session->Wallet.GetCoins();
    EXPECT_EQ(shop.ProcessPurchase(PurchaseEvent(pack, "t-1")), PurchaseAnswer::Complete);
    EXPECT_EQ(Session->Wallet.GetCoins(), coins + 250);
}

// Built by hand instead of with ShopSession, which fills in a pending purchases path itself and
// would hide the default.
TEST(ShopSettings, PendingPurchasesAreKeptInThePlayersDataFolderByDefault)
{
    Engine::ScopedLogCapture quiet;
    EconomyTests::TempFolder folder;
    const std::filesystem::path previous = Engine::Application::PersistentDataPath();
    Engine::Application::SetPersistentDataPath(folder.Path());
    {
        // The inner block ends the shop, the store and the host before the data path is put back.
        Engine::HeadlessHost host;
        Engine::Purchasing::SandboxPurchasingService store(host.GetWorld());
        auto prefs = Engine::PreferenceStore::OpenInMemory();
        DataManager data(*prefs);
        InventoryManager inventory;
        WalletManager wallet;
        wallet.Initialize(data);
        const ShopProductsData catalogue = ShopProductsData::Load(ContentFolder());
        ShopManager shop(catalogue, data, inventory);
        shop.Initialize(wallet, store);
        // The test never sets this path, so Initialize must have done it. The file name is written
        // out so that renaming the constant's value, which would lose sight of players' existing
        // files, fails here.
        EXPECT_EQ(store.Settings().PendingPurchasesFile, folder.Path() / "pending_purchases.json");
    }
    Engine::Application::SetPersistentDataPath(previous);
}
