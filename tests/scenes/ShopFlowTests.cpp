// The shops as a player meets them inside a level, through real clicks: the booster shop for a
// booster none of which is left, the coin shop from it (real money through the sandbox store and
// its confirmation dialog, coins for an advert), the hearts shop when no heart is left.

#include "GameTestSupport.h"
#include "ads/AdRewards.h"
#include "ads/UIWaitForAdPanel.h"
#include "economy/InventoryItem.h"
#include "engine/ads/SimulatedAdsSdk.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/purchasing/PurchasingService.h"
#include "engine/purchasing/SandboxPurchasingService.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIWinPanel.h"
#include "shop/ShopManager.h"
#include "shop/UIBoosterShopPanel.h"
#include "shop/UICoinShopPanel.h"
#include "shop/UIHeartShopPanel.h"
#include "shop/UIPurchaseConfirmationPanel.h"
#include "shop/UIShopTransactionResultPanel.h"
#include "shop/UIShopTransactionWaitingPanel.h"
#include "tests/shop/KillingAtGrantStore.h"
#include "ui/UIGenericPopupPanel.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace GameTests;
using namespace Vantrel;
using Vantrel::Gameplay::Logic::EBoosterType;
using Vantrel::Shop::ShopProductView;

namespace
{

using ResultMode = Shop::UIShopTransactionResultPanel::ETransactionResultsPanelMode;

// Runs one game on a temporary player folder of its own and drives it through clicks. A test may
// store a language or alter Content first, then calls Start. The helpers look up panels and
// records in the running game at each call, so they need a live Run.
struct ShopFlow : ::testing::Test
{
    ShopFlow()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
    }
    ~ShopFlow() override
    {
        // The game goes down before the language is put back. The localization manager is a single
        // shared instance that outlives the test, so a language left at Polish would carry over to
        // later tests in the same process.
        Run.reset();
        Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
    }

    // The language the player chose in an earlier session ("de_de", ...).
    void StoreLanguage(const char* language) const
    {
        // Call this before Start, so that the game finds the stored language when it comes up. The
        // store is opened, flushed and closed here, and nothing of it stays open beside the game's
        // own.
        auto store = Engine::PreferenceStore::Open(Folder.Path() / Engine::PreferenceStore::FILE_NAME);
        store->SetString("user_lang", language);
        store->Flush();
    }

    void Start(Scenes::SceneOptions options = {})
    {
        // The new GameRun is built before the assignment destroys the one Run still holds. A test
        // that starts the game twice therefore resets Run first, or two games would briefly share
        // one player folder.
        Run = std::make_unique<GameRun>(*Content, Clock, 540, 960, options);
        Begin();
    }

    // The game comes up and the player goes through the map into the first level, the goals
    // dismissed.
    void Begin()
    {
        // Separate from Start so that a test can build the GameRun itself, adjust its services and
        // only then let the player in. A failed assertion here returns from Begin alone; the
        // calling test goes on.
        ASSERT_TRUE(Run->StartAtLevel(1));
        Click(Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get());
        Run->Host->StepSeconds(0.5f);
        Settle(*Run);
    }

    void Click(Engine::Button* button) { ClickButton(*Run, button); }

    void ClickOk() { Click(Panel<UIGenericPopupPanel>()->OkButton()); }

    // A null panel counts as not shown, because looking up a panel that does not exist gives
    // nullptr. Tests can thus ask about a panel that was never opened or has already gone.
    static bool Shown(const UIPanel* panel) { return panel != nullptr && panel->IsVisible; }

    InventoryItem& Booster(EBoosterType type)
    {
        return *App().Services().Records.Inventory->GetExistingInventoryBoosterItem(type);
    }

    // A press on a booster of which none is left opens the booster shop.
    Shop::UIBoosterShopPanel& OpenBoosterShop()
    {
        InventoryItem& hammer = Booster(EBoosterType::Hammer);
        // ModifyAmount takes a difference, not a new total: with 3 hammers this passes -3 and
        // leaves 0. At 0 the press below leads to the shop; with a hammer in stock the same button
        // arms it.
        hammer.ModifyAmount(-hammer.Amount);
        Click(Panel<UIGameplayHudPanel>()
                  ->Refs()
                  .InventoryWidget->GetBoosterVisuals(EBoosterType::Hammer)
                  ->Button.Get());
        Shop::UIBoosterShopPanel* shop = Panel<Shop::UIBoosterShopPanel>();
        // An ASSERT macro leaves its function with a plain return, which does not compile in one
        // that returns a reference, so the helpers that return something use EXPECT.
        EXPECT_TRUE(Shown(shop));
        return *shop;
    }

    Shop::UICoinShopPanel& OpenCoinShop()
    {
        // The coin shop is reached through the booster shop, so every test that calls this also
        // ends up with no hammers, and closing the coin shop leads back to the booster shop.
        Click(OpenBoosterShop().MoreCoinsButton.Get());
        Shop::UICoinShopPanel* shop = Panel<Shop::UICoinShopPanel>();
        EXPECT_TRUE(Shown(shop));
        return *shop;
    }

    // Finds a product by its id instead of its position, so the tests do not depend on the order
    // of the list. It is a template so that it serves each shop's panel type. An unknown id is
    // recorded as a failure and gives nullptr.
    template <typename TPanel> ShopProductView* ProductView(TPanel& shop, const std::string& id)
    {
        for (const auto& view : shop.SpawnedProductViews())
        {
            if (view && view->Definition() != nullptr && view->Definition()->Id == id)
            {
                return view.Get();
            }
        }
        ADD_FAILURE() << id << " is not in the shop";
        return nullptr;
    }

    Engine::Purchasing::SandboxPurchasingService& Store()
    {
        // The store belongs to the world of the current run. A reference to it must not be kept
        // across Run.reset(), after which the next run has its own.
        return Run->Host->GetWorld().Service<Engine::Purchasing::SandboxPurchasingService>();
    }

    Shop::UIShopTransactionResultPanel* Result() { return Panel<Shop::UIShopTransactionResultPanel>(); }
    bool Waiting() { return Shown(Panel<Shop::UIShopTransactionWaitingPanel>()); }
    int Coins() { return App().Services().Records.Wallet->GetCoins(); }
    int Hearts() { return App().Services().Records.Inventory->GetHearts(); }
    // The wallet also takes a difference: with 499 coins, SetCoins(500) passes 1, and with 500
    // coins SetCoins(499) passes -1.
    void SetCoins(int coins) { App().Services().Records.Wallet->ModifyCoins(coins - Coins()); }
    std::string Message() { return Panel<UIGenericPopupPanel>()->MessageText()->GetText(); }

    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    // Member initializers run before the constructor's body, so this loads before the data path is
    // set there and gets its folder as an argument. Content is loaded anew for each test, which
    // lets a test alter level data without affecting the next.
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    // Declared last, so it would be destroyed first even without the destructor's reset: the game
    // is built on Content and Clock and must not outlive them.
    std::unique_ptr<GameRun> Run;
};

} // namespace

TEST_F(ShopFlow, TheBoosterShopListsTheStoresBoostersWithTheirCoinPricesAndCounts)
{
    Start();
    // Sets block swaps to exactly 3 whatever the player starts with, so one row has a count to
    // show (x3) beside the rows at 0.
    Booster(EBoosterType::BlockSwap).ModifyAmount(3 - Booster(EBoosterType::BlockSwap).Amount);
    Shop::UIBoosterShopPanel& shop = OpenBoosterShop();
    std::vector<std::string> listed;
    for (const auto& view : shop.SpawnedProductViews())
    {
        listed.push_back(view->Definition()->Id + " " + view->PriceText->GetText() + " " +
                         view->CurrentAmountText->GetText());
    }
    // Comparing whole vectors checks the number and the order of the products as well as their
    // texts. The comma in 1,200 is the English grouping; the German test below expects 1.200.
    EXPECT_EQ(listed, (std::vector<std::string>{"booster_hammer 500 0", "booster_spikebomb 900 0",
                                                "booster_blockswap 700 x3", "booster_blockcolor 1,200 0"}));
    ShopProductView* hammer = ProductView(shop, "booster_hammer");
    EXPECT_TRUE(hammer->NoAmountImage->ActiveSelf());
    EXPECT_FALSE(hammer->AmountImage->ActiveSelf());
    EXPECT_EQ(hammer->TitleText->GetText(), "Hammer");
    EXPECT_EQ(hammer->ItemImage->Sprite(), Content->Boosters.HammerBoosterIcon);
    EXPECT_EQ(shop.Refs().CoinText->GetText(), EnglishNumber(Coins()));
}

namespace
{
// Each product view's id, title, description and price.
std::vector<std::string> Listed(const Shop::UIProductShopPanel& shop)
{
    // Takes the base class of the product shops, so one function reads both the booster shop and
    // the coin shop.
    std::vector<std::string> listed;
    for (const auto& view : shop.SpawnedProductViews())
    {
        listed.push_back(view->Definition()->Id + " | " + view->TitleText->GetText() + " | " +
                         view->DescriptionText->GetText() + " | " + view->PriceText->GetText());
    }
    return listed;
}
} // namespace

// The shops show the game's own product texts in the player's language, not the store's English;
// the prices stay the store's (and the coin prices the catalogue's).
TEST_F(ShopFlow, AGermanPlayerSeesTheProductsInGermanWithTheStoresPrices)
{
    StoreLanguage("de_de");
    Start();
    Shop::UIBoosterShopPanel& boosters = OpenBoosterShop();
    // The coin prices are numbers the game formats, so they follow the language (1.200). The
    // prices in the coin shop are the store's own texts and stay as they are ($0.99).
    EXPECT_EQ(Listed(boosters),
              (std::vector<std::string>{
                  "booster_hammer | Hammer | Zertrümmert einen Block deiner Wahl. | 500",
                  "booster_spikebomb | Stachelbombe | Macht einen Block zur Bombe, die sofort zündet. | 900",
                  "booster_blockswap | Blocktausch | Tauscht zwei beliebige Blöcke, auch ohne Reihe. | 700",
                  "booster_blockcolor | Farbbonbon | Verwandelt einen Block in ein Farbbonbon. | 1.200"}));

    Click(boosters.MoreCoinsButton.Get());
    Shop::UICoinShopPanel* coins = Panel<Shop::UICoinShopPanel>();
    ASSERT_TRUE(Shown(coins));
    EXPECT_EQ(Listed(*coins),
              (std::vector<std::string>{
                  "coins_1000 | Handvoll Münzen | 1.000 Münzen für Booster und Herzen. | $0.99",
                  "coins_2500 | Münzstapel | 2.500 Münzen für Booster und Herzen. | $1.99",
                  "coins_6000 | Münzsack | 6.000 Münzen für Booster und Herzen. | $4.99",
                  "coins_13000 | Münztruhe | 13.000 Münzen für Booster und Herzen. | $9.99"}));

    Click(ProductView(*coins, "coins_2500")->PurchaseButton.Get());
    // The store puts up its dialog in the frame after the click, so one step has to pass before
    // the dialog can be looked for.
    Run->Host->Step();
    Shop::UIPurchaseConfirmationPanel* dialog = Panel<Shop::UIPurchaseConfirmationPanel>();
    ASSERT_TRUE(Shown(dialog));
    EXPECT_EQ(dialog->Refs().ProductText->GetText(), "Münzstapel");
    EXPECT_EQ(dialog->Refs().DescriptionText->GetText(), "2.500 Münzen für Booster und Herzen.");
    EXPECT_EQ(dialog->Refs().PriceText->GetText(), "$1.99");
    Click(dialog->Refs().CancelButton.Get());
    Run->Host->Step(3);
    EXPECT_FALSE(Shown(Result()));

    // A shop on screen follows a change of language at once.
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::pl_pl);
    // The view is looked up again after the change of language, so the check holds whether the
    // shop rewrites its views or builds new ones.
    EXPECT_EQ(ProductView(*coins, "coins_13000")->TitleText->GetText(), "Skrzynia monet");
    EXPECT_EQ(ProductView(*coins, "coins_13000")->PriceText->GetText(), "$9.99");
    EXPECT_EQ(Log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(ShopFlow, ABoosterBoughtForCoinsTakesThePriceAndAddsOneAndIsRefusedWithTooFewCoins)
{
    Start();
    Shop::UIBoosterShopPanel& shop = OpenBoosterShop();
    ShopProductView* hammer = ProductView(shop, "booster_hammer");
    GameplayBoosterElement* hudButton =
        Panel<UIGameplayHudPanel>()->Refs().InventoryWidget->GetBoosterVisuals(EBoosterType::Hammer);

    // One coin below the price of 500, the largest amount that must still be refused. Further down
    // exactly 500 must be enough, which leaves 0; together the two pin the comparison at its edge.
    SetCoins(499);
    Click(hammer->PurchaseButton.Get());
    ASSERT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->Mode(), ResultMode::Failure);
    EXPECT_EQ(Result()->Refs().Text->GetText(), "Failure");
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Coins(), 499);
    EXPECT_EQ(Booster(EBoosterType::Hammer).Amount, 0);
    Click(Result()->Refs().CloseButton.Get());
    EXPECT_FALSE(Shown(Result()));

    SetCoins(500);
    Click(hammer->PurchaseButton.Get());
    ASSERT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->Refs().Text->GetText(), "Success");
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Booster(EBoosterType::Hammer).Amount, 1);
    // The shop's row, its coin text and the button in the level's HUD must all show the new
    // amounts without being reopened.
    EXPECT_EQ(hammer->CurrentAmountText->GetText(), "x1");
    EXPECT_TRUE(hammer->AmountImage->ActiveSelf());
    EXPECT_EQ(shop.Refs().CoinText->GetText(), "0");
    EXPECT_EQ(hudButton->AmountText->GetText(), "x1");
    Click(Result()->Refs().CloseButton.Get());

    // Back in the level, the bought hammer arms.
    Click(shop.Refs().CloseButton.Get());
    EXPECT_FALSE(Manager().IsFrozen());
    // The same press that opened the shop at 0 hammers now arms the one just bought.
    Click(hudButton->Button.Get());
    EXPECT_EQ(GameplayState()->ArmedBooster(), EBoosterType::Hammer);
}

TEST_F(ShopFlow, TheCoinShopOpenedFromTheBoosterShopGoesBackToIt)
{
    Start();
    Shop::UICoinShopPanel& coins = OpenCoinShop();
    // Only one of the two shops is on screen at a time, but the level stays frozen through the
    // change from one to the other and back. It runs again only once the booster shop itself is
    // closed.
    EXPECT_FALSE(Shown(Panel<Shop::UIBoosterShopPanel>()));
    EXPECT_TRUE(Manager().IsFrozen());
    // The store's coin packs in the store's order, with its prices.
    std::vector<std::string> listed;
    for (const auto& view : coins.SpawnedProductViews())
    {
        listed.push_back(view->Definition()->Id + " " + view->PriceText->GetText());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"coins_1000 $0.99", "coins_2500 $1.99", "coins_6000 $4.99",
                                                "coins_13000 $9.99"}));
    Click(coins.Refs().CloseButton.Get());
    EXPECT_TRUE(Shown(Panel<Shop::UIBoosterShopPanel>()));
    EXPECT_TRUE(Manager().IsFrozen());
    Click(Panel<Shop::UIBoosterShopPanel>()->Refs().CloseButton.Get());
    EXPECT_FALSE(Manager().IsFrozen());
}

TEST_F(ShopFlow, ACoinPackBoughtThroughTheStoresConfirmationDialogPaysItsCoinsOnce)
{
    Start();
    const int before = Coins();
    Shop::UICoinShopPanel& shop = OpenCoinShop();
    Click(ProductView(shop, "coins_1000")->PurchaseButton.Get());
    // The waiting panel is up from the click on, before the store has asked anything, and stays
    // until the result replaces it.
    EXPECT_TRUE(Waiting());

    // The store asks in the next frame: product, price, and that nothing is charged.
    Run->Host->Step();
    Shop::UIPurchaseConfirmationPanel* dialog = Panel<Shop::UIPurchaseConfirmationPanel>();
    ASSERT_TRUE(Shown(dialog));
    EXPECT_EQ(dialog->Refs().ProductText->GetText(), "Handful of Coins");
    EXPECT_EQ(dialog->Refs().PriceText->GetText(), "$0.99");
    ASSERT_NE(Store().AwaitingConfirmation(), nullptr);
    EXPECT_EQ(Store().AwaitingConfirmation()->Id(), "coins_1000");
    // Up to here the purchase only awaits confirmation: the coins may not arrive before the player
    // confirms.
    EXPECT_EQ(Coins(), before);

    Click(dialog->Refs().ConfirmButton.Get());
    EXPECT_FALSE(Shown(dialog));
    Run->Host->Step(3);
    ASSERT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->Refs().Text->GetText(), "Success");
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_EQ(shop.Refs().CoinText->GetText(), EnglishNumber(before + 1000));
    // An empty list means the purchase was finished at the store. The further second then shows
    // that nothing pays the same pack again.
    EXPECT_TRUE(Store().PendingPurchases().empty());
    Run->Host->StepSeconds(1.0f);
    EXPECT_EQ(Coins(), before + 1000);
}

// With the player's store held by another program, the game said "Success" and the grant was
// lost at the next start: the player is told the purchase is paid and will be added; it is added
// (and finished at the store) as soon as the store can be written again.
TEST_F(ShopFlow, APurchaseThatCannotBeSavedNowSaysItWillBeAddedAndIsOnceTheStoreIsFree)
{
    Start();
    const int before = Coins();
    Shop::UICoinShopPanel& shop = OpenCoinShop();
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((Folder.Path() / Engine::PreferenceStore::FILE_NAME).c_str(), &holder), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the game's own writes are refused
    // while this second connection holds it. It comes after the shop is open, so that the start of
    // the game is not disturbed.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    Click(ProductView(shop, "coins_1000")->PurchaseButton.Get());
    Run->Host->Step();
    Click(Panel<Shop::UIPurchaseConfirmationPanel>()->Refs().ConfirmButton.Get());
    Run->Host->Step(3);
    ASSERT_TRUE(Shown(Result()));
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Result()->Mode(), ResultMode::Pending);
    EXPECT_EQ(Result()->Refs().Text->GetText(), "Pending");
    EXPECT_EQ(Result()->Refs().DetailText->GetText(),
              "Your purchase is paid and will be added as soon as the game can save it, at the latest when "
              "you next start the game.");
    // The purchase must stay pending at the store while its grant is unsaved. Were it finished
    // now, nothing would be left to grant it from after a restart.
    EXPECT_EQ(Store().PendingPurchases().size(), 1u);
    Click(Result()->Refs().CloseButton.Get());

    // Ends the transaction without having changed anything and frees the file. The running game
    // then has 1.5 seconds to save the grant by itself, with no further click.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    Run->Host->StepSeconds(1.5f);
    EXPECT_TRUE(Store().PendingPurchases().empty()) << "finished once the grant was saved";
    EXPECT_EQ(Coins(), before + 1000);
    // The game is closed before the file is opened again, so the amount read is the one that
    // reached the disk and not one held in memory.
    Run.reset();
    auto store = Engine::PreferenceStore::Open(Folder.Path() / Engine::PreferenceStore::FILE_NAME);
    EXPECT_EQ(store->GetInt("user_coins_amount"), before + 1000);
}

// A cancelled purchase closes the waiting quietly; a failed and an unavailable one say so.
TEST_F(ShopFlow, ACancelledAFailedAndAnUnavailablePurchasePayNothingAndOnlyAFailureSaysSo)
{
    enum class Way
    {
        Cancelled,
        FailedOnDemand,
        NotOnSale
    };
    for (const Way way : {Way::Cancelled, Way::FailedOnDemand, Way::NotOnSale})
    {
        SCOPED_TRACE(static_cast<int>(way));
        // Each round gets its own player folder, so no coins or purchases carry over. Run has to
        // be reset before the round ends, also on the path that continues early, because the
        // folder goes with the scope.
        TempFolder store;
        Engine::Application::SetPersistentDataPath(store.Path());
        Scenes::SceneOptions options;
        if (way == Way::FailedOnDemand)
        {
            options.Shop.FailPurchases = Engine::Purchasing::PurchaseFailure::PaymentDeclined;
        }
        Start(options);
        if (way == Way::NotOnSale)
        {
            // Set on the running store, after Start, while the declined payment is passed in with
            // the options. A product not on sale fails without a dialog, so this case skips the
            // confirmation below and goes straight to the result.
            Store().Settings().UnavailableProducts = {"coins_2500"};
        }
        const int before = Coins();
        Shop::UICoinShopPanel& shop = OpenCoinShop();
        Click(ProductView(shop, "coins_2500")->PurchaseButton.Get());
        Run->Host->Step();
        if (way != Way::NotOnSale)
        {
            Shop::UIPurchaseConfirmationPanel* dialog = Panel<Shop::UIPurchaseConfirmationPanel>();
            ASSERT_TRUE(Shown(dialog));
            Click(way == Way::Cancelled ? dialog->Refs().CancelButton.Get()
                                        : dialog->Refs().ConfirmButton.Get());
            Run->Host->Step(3);
        }
        EXPECT_FALSE(Waiting());
        if (way == Way::Cancelled)
        {
            EXPECT_FALSE(Shown(Result()));
            Run->Host->StepSeconds(1.0f);
            EXPECT_EQ(Coins(), before);
            EXPECT_TRUE(Store().PendingPurchases().empty());
            EXPECT_TRUE(Shown(&shop));
            Run.reset();
            continue;
        }
        // The waiting panel gives way to the result, which says the purchase failed.
        ASSERT_TRUE(Shown(Result()));
        EXPECT_EQ(Result()->Refs().Text->GetText(), "Failure");
        EXPECT_EQ(Result()->Refs().DetailText->GetText(),
                  "The purchase did not go through. Nothing was charged and nothing added.");
        Run->Host->StepSeconds(1.0f);
        EXPECT_EQ(Coins(), before);
        EXPECT_TRUE(Store().PendingPurchases().empty());
        Click(Result()->Refs().CloseButton.Get());
        EXPECT_FALSE(Shown(Result()));
        EXPECT_TRUE(Shown(&shop));
        Run.reset();
    }
}

TEST_F(ShopFlow, TheCoinShopsAdvertCoversTheShopThenPays300CoinsAndSaysSo)
{
    Start();
    const int before = Coins();
    Shop::UICoinShopPanel& shop = OpenCoinShop();
    Click(shop.CoinsFromAdsButton.Get());
    EXPECT_TRUE(Shown(Panel<Ads::UIWaitForAdPanel>()));
    // The advert must still be running after 0.5 seconds, with nothing paid, and be over after 1.1
    // (0.5 + 0.6).
    Run->Host->StepSeconds(0.5f);
    EXPECT_EQ(Coins(), before);
    Run->Host->StepSeconds(0.6f);
    EXPECT_FALSE(Shown(Panel<Ads::UIWaitForAdPanel>()));
    // The amount comes from the constant but the message below spells out 300, so a changed reward
    // needs the text here changed too.
    EXPECT_EQ(Coins(), before + Ads::AdRewards::SHOP_COIN_REWARD.Amount);
    ASSERT_TRUE(Shown(Panel<UIGenericPopupPanel>()));
    EXPECT_EQ(Message(), "You have been granted 300 coins");
    ClickOk();
    EXPECT_FALSE(Shown(Panel<UIGenericPopupPanel>()));
    EXPECT_TRUE(Shown(&shop));
}

TEST_F(ShopFlow, LeavingAShopHidesTheSharedPanelsAndKeepsThemForTheOtherScreens)
{
    Start();
    // Fetched before any shop opens, to compare addresses later: the popup must be the same object
    // after the shop is left, not a new one of the same type.
    UIGenericPopupPanel* popup =
        UIManager::Instance()->GetPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas);
    Shop::UICoinShopPanel& shop = OpenCoinShop();
    Click(shop.CoinsFromAdsButton.Get());
    Ads::UIWaitForAdPanel* wait = Panel<Ads::UIWaitForAdPanel>();
    Run->Host->StepSeconds(1.1f);
    ClickOk();
    Click(shop.Refs().CloseButton.Get());
    Run->Host->Step();
    // The popup and the wait panel are the same live objects; the coin shop's own panel went.
    EXPECT_EQ(Panel<UIGenericPopupPanel>(), popup);
    EXPECT_EQ(Panel<Ads::UIWaitForAdPanel>(), wait);
    EXPECT_FALSE(Shown(popup));
    // The lookup gives nullptr, so the panel is gone and not just hidden. The reference shop must
    // not be used from here on.
    EXPECT_EQ(Panel<Shop::UICoinShopPanel>(), nullptr);
}

TEST_F(ShopFlow, AdvertsFromTheNetworkPayOnRewardedAndNotOnAnEarlyCloseOrALoadFailure)
{
    enum class Outcome
    {
        Rewarded,
        ClosedEarly,
        FailedToLoad
    };
    for (const Outcome outcome : {Outcome::Rewarded, Outcome::ClosedEarly, Outcome::FailedToLoad})
    {
        SCOPED_TRACE(static_cast<int>(outcome));
        TempFolder store;
        Engine::Application::SetPersistentDataPath(store.Path());
        Scenes::SceneOptions options;
        options.NetworkAdverts = true;
        // Built here instead of through Start, because the advert network has to be set up before
        // the player enters the level in Begin.
        Run = std::make_unique<GameRun>(*Content, Clock, 540, 960, options);
        Engine::Ads::SimulatedAdsSdk& sdk = Run->Host->GetWorld().Service<Engine::Ads::SimulatedAdsSdk>();
        // An early close needs an advert that loads (Fill) and is then skipped; a failed load
        // gives NoFill with no skip; the rewarded case is Fill without a skip.
        sdk.Settings().Skip = outcome == Outcome::ClosedEarly;
        sdk.Settings().LoadResult = outcome == Outcome::FailedToLoad
                                        ? Engine::Ads::SimulatedLoadResult::NoFill
                                        : Engine::Ads::SimulatedLoadResult::Fill;
        Begin();
        const int before = Coins();
        Shop::UICoinShopPanel& shop = OpenCoinShop();
        Click(shop.CoinsFromAdsButton.Get());
        EXPECT_TRUE(Shown(Panel<Ads::UIWaitForAdPanel>()));
        Run->Host->StepSeconds(8.0f);
        EXPECT_FALSE(Shown(Panel<Ads::UIWaitForAdPanel>()));
        ASSERT_TRUE(Shown(Panel<UIGenericPopupPanel>()));
        if (outcome == Outcome::Rewarded)
        {
            EXPECT_EQ(Coins(), before + Ads::AdRewards::SHOP_COIN_REWARD.Amount);
            EXPECT_EQ(Message(), "You have been granted 300 coins");
        }
        else
        {
            EXPECT_EQ(Coins(), before);
            EXPECT_EQ(Message(), "Reward has not been granted, error occured");
        }
        Run.reset();
    }
}

TEST_F(ShopFlow, WithNoHeartTheHeartsShopSellsThePackAndGivesHeartsForAnAdvert)
{
    LoseAfterFirstMove(Content->Catalogue->Regions[0].Levels[0]);
    Start();
    // Leaves exactly one heart: from 5 this passes -4. The level is set to be lost after the first
    // move, and that loss takes the last heart, so restarting leads to the shop.
    App().Services().Records.Inventory->ModifyHearts(1 - Hearts());
    ASSERT_TRUE(MakeMove(*Run));
    ASSERT_EQ(Hearts(), 0);
    Click(Panel<UILoosePanel>()->Refs().RestartButton.Get());
    Shop::UIHeartShopPanel* shop = Panel<Shop::UIHeartShopPanel>();
    ASSERT_TRUE(Shown(shop));
    const auto& refs = shop->Refs();
    EXPECT_FALSE(refs.HeartsView->Hearts[0]->ActiveSelf());
    EXPECT_TRUE(refs.HeartsView->GrayHearts[0]->ActiveSelf());
    EXPECT_TRUE(refs.BuyHeartsPack->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(refs.HeartsFullNote->ActiveSelf());

    // The advert: three hearts.
    Click(refs.RequestAdButton.Get());
    EXPECT_TRUE(Shown(Panel<Ads::UIWaitForAdPanel>()));
    Run->Host->StepSeconds(1.1f);
    EXPECT_FALSE(Shown(Panel<Ads::UIWaitForAdPanel>()));
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(Message(), "You have been granted 3 hearts");
    // Hearts are counted from index 0, so 3 hearts light 0 to 2 and leave 3 dark.
    EXPECT_TRUE(refs.HeartsView->Hearts[2]->ActiveSelf());
    EXPECT_FALSE(refs.HeartsView->Hearts[3]->ActiveSelf());
    ClickOk();

    // The pack: too few coins says so; enough fills the hearts and is then no longer offered.
    SetCoins(InventoryManager::HACK_HeartPackPrice - 1);
    Click(refs.BuyHeartsPack.Get());
    EXPECT_EQ(Message(), "Not enough coins!");
    EXPECT_EQ(Hearts(), 3);
    ClickOk();
    // Exactly the price is enough, as one coin less was not. The pack fills up to five instead of
    // adding a fixed number: from 3 hearts it gives 2.
    SetCoins(InventoryManager::HACK_HeartPackPrice);
    Click(refs.BuyHeartsPack.Get());
    EXPECT_EQ(Message(), "Your hearts are full again!");
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(refs.CoinsText->GetText(), "0");
    EXPECT_FALSE(refs.BuyHeartsPack->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(refs.HeartsFullNote->ActiveSelf());
    ClickOk();
    EXPECT_FALSE(Shown(Panel<UIGenericPopupPanel>()));

    // More coins, and back.
    Click(refs.MoreCoinsButton.Get());
    EXPECT_TRUE(Shown(Panel<Shop::UICoinShopPanel>()));
    Click(Panel<Shop::UICoinShopPanel>()->Refs().CloseButton.Get());
    // Looked up again after the visit to the coin shop, and the checks below read its Refs()
    // afresh instead of the earlier refs, which belong to the panel found before.
    shop = Panel<Shop::UIHeartShopPanel>();
    ASSERT_TRUE(Shown(shop));
    EXPECT_EQ(shop->Refs().MoreLifesInText->GetText(), "5:00");
    Click(shop->Refs().CloseButton.Get());
    EXPECT_FALSE(Shown(Panel<Shop::UIHeartShopPanel>()));
    // Kept only to compare addresses: with hearts in hand, restarting must put a new game in place
    // of the lost one instead of opening the shop.
    const auto* lost = Manager().GameInstance.get();
    Click(Panel<UILoosePanel>()->Refs().RestartButton.Get());
    EXPECT_NE(Manager().GameInstance.get(), lost);
}

TEST_F(ShopFlow, ACoinPackConfirmedAndPaidButCutOffByACrashBeforeTheGrantIsGrantedOnceAtTheNextStart)
{
    // The fork comes before any game exists in this process. Parent and child share the player
    // folder on disk but not their memory, so whatever the parent later finds of the purchase has
    // come through files.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        // The child buys through the dialog and dies when the store asks for the grant.
        Run = std::make_unique<GameRun>(*Content, Clock);
        Engine::Purchasing::SandboxPurchasingService& sandbox = Store();
        // Keeps the paid purchase in a file in the player folder, so that it can outlast the child
        // process.
        sandbox.Settings().PendingPurchasesFile = Folder.Path() / Shop::ShopSettings::PENDING_PURCHASES_FILE;
        ShopTests::KillingAtGrantStore killing(sandbox);
        // The wrapping store is put in place before Begin, so the purchase made below goes through
        // it and on to the sandbox store.
        const Engine::Purchasing::ScopedPurchasingService installed(killing);
        Begin();
        Click(ProductView(OpenCoinShop(), "coins_1000")->PurchaseButton.Get());
        Run->Host->Step();
        Click(Panel<Shop::UIPurchaseConfirmationPanel>()->Refs().ConfirmButton.Get());
        // If these frames pass without the kill, the child leaves through _exit with 5, which
        // skips the destructors and the rest of the test run. The parent's check for SIGKILL then
        // fails and prints the status.
        Run->Host->Step(5);
        ::_exit(5); // never killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended with status " << status;

    // The child began with an empty folder, so the player has the starting coins plus the 1,000 of
    // the pack.
    const int paid = WalletManager::MINIMUM_COINS_AT_START + 1000;
    Start();
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    // A second start on the same folder: the purchase was granted and finished in the first one,
    // so the total must not grow again.
    Run.reset();
    Start();
    EXPECT_EQ(Coins(), paid);
}
