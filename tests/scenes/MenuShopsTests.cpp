// The shops of the main menu through real clicks: each opened from its button of the map or the
// top bar and closed back to the map, the coin shop going back to the shop it came from, a
// booster and a coin pack bought from the menu, the hearts shop when a level is chosen without a
// heart, the messages of the level panel's advert and a daily claim sharing one popup, and the
// shops after a level.

#include "GameTestSupport.h"
#include "ads/UIWaitForAdPanel.h"
#include "app/MainMenuDefaultSubstate.h"
#include "app/MainMenuGameState.h"
#include "economy/InventoryItem.h"
#include "economy/WalletManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UILoosePanel.h"
#include "menu/UIDailyRewardsPanel.h"
#include "menu/UILevelLockedPanel.h"
#include "menu/UIMapLevelPanel.h"
#include "menu/UIPlayerTopHud.h"
#include "menu/UISpinWheelPanel.h"
#include "shop/HeartPackOffer.h"
#include "shop/UIBoosterShopPanel.h"
#include "shop/UICoinShopPanel.h"
#include "shop/UIHeartShopPanel.h"
#include "shop/UIPurchaseConfirmationPanel.h"
#include "shop/UIShopTransactionResultPanel.h"
#include "ui/UIGenericPopupPanel.h"

#include <functional>
#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;
using Vantrel::Gameplay::Logic::EBoosterType;

namespace
{

// Fixture that starts a fresh run of the game for each test, with its own preferences folder and
// hand-driven clock, already standing on the map. The helpers look panels, states and balances up
// at the moment of the call, so a test can use them across state changes without keeping pointers
// that may go stale.
struct MenuShops : ::testing::Test
{
    // Both data paths are set before the run is created, so that it starts on this test's folder.
    // The check is an EXPECT because a fatal assertion cannot be used in a constructor; if the map
    // fails to open, the failure is recorded and the test body still runs.
    MenuShops()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
        Run = std::make_unique<GameRun>(*Content, Clock);
        EXPECT_TRUE(Run->OpenMap());
    }

    void Click(Engine::Button* button) { ClickButton(*Run, button); }
    // A null panel counts as hidden, so this works for a panel that has not been created yet as
    // well as for one that was closed.
    static bool Shown(const UIPanel* panel) { return panel != nullptr && panel->IsVisible; }

    static MainMenuGameState& Menu() { return *GameStateManager::Instance().GetState<MainMenuGameState>(); }
    static Kestrum::BaseState* SubState() { return Menu().SubStateMachine()->CurrentState(); }
    // The cast also matches states derived from TState, and gives false when there is no current
    // state. Being static and without parameters, an instantiation such as In<CoinShopGameState>
    // can be stored directly in a std::function.
    template <typename TState> static bool In() { return dynamic_cast<TState*>(SubState()) != nullptr; }
    static const UIMainMenuLevelsPanel& Map() { return *Panel<UIMainMenuLevelsPanel>(); }
    static const UIPlayerTopHud& TopBar() { return *Panel<UIPlayerTopHud>(); }

    int Coins() { return App().Services().Records.Wallet->GetCoins(); }
    int Hearts() { return App().Services().Records.Inventory->GetHearts(); }
    // The wallet is given a difference, not a total: with 499 coins held, SetCoins(1200) passes
    // 701.
    void SetCoins(int coins) { App().Services().Records.Wallet->ModifyCoins(coins - Coins()); }
    // Returns a reference to the inventory's own item, so a test can take it once and read Amount
    // again after a purchase. The item must already exist, since the lookup is dereferenced
    // unchecked.
    InventoryItem& Booster(EBoosterType type)
    {
        return *App().Services().Records.Inventory->GetExistingInventoryBoosterItem(type);
    }
    Shop::UIShopTransactionResultPanel* Result() { return Panel<Shop::UIShopTransactionResultPanel>(); }
    UIGenericPopupPanel* Popup() { return Panel<UIGenericPopupPanel>(); }

    // Searches the spawned views of either kind of shop for a product id, passing over empty views
    // and views with no definition.
    template <typename TPanel> Shop::ShopProductView* ProductView(TPanel& shop, const std::string& id)
    {
        for (const auto& view : shop.SpawnedProductViews())
        {
            if (view && view->Definition() != nullptr && view->Definition()->Id == id)
            {
                return view.Get();
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so a missing id is
        // recorded as a failure and null is returned. Callers that dereference the result at once
        // rely on the id being in the shop.
        ADD_FAILURE() << id << " is not in the shop";
        return nullptr;
    }

    // Members are destroyed in reverse order, so Run, declared last, goes first, while the
    // content, clock and folder it was started with still exist. The log capture is built before
    // all of them and therefore covers the start of the run too.
    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    std::unique_ptr<GameRun> Run;
};

} // namespace

TEST_F(MenuShops, EachShopAndTheWheelOpensFromItsButtonAndClosesBackToTheMap)
{
    // The buttons and panels are held as functions rather than pointers, so each lookup happens at
    // the step that needs it; a panel's close button is asked for only after the opener was
    // clicked.
    struct Case
    {
        const char* Name;
        std::function<Engine::Button*()> Opener;
        std::function<bool()> InState;
        std::function<UIPanel*()> Shown;
        std::function<Engine::Button*()> Close;
    };
    const std::vector<Case> cases{
        {"booster shop", [] { return Map().Refs().BoosterShopButton.Get(); }, In<BoosterShopGameState>,
         [] { return Panel<Shop::UIBoosterShopPanel>(); },
         [] { return Panel<Shop::UIBoosterShopPanel>()->Refs().CloseButton.Get(); }},
        {"coin shop", [] { return TopBar().Refs().CoinAddButton.Get(); }, In<CoinShopGameState>,
         [] { return Panel<Shop::UICoinShopPanel>(); },
         [] { return Panel<Shop::UICoinShopPanel>()->Refs().CloseButton.Get(); }},
        {"hearts shop", [] { return TopBar().Refs().HeartsAddButton.Get(); }, In<HeartsShopGameState>,
         [] { return Panel<Shop::UIHeartShopPanel>(); },
         [] { return Panel<Shop::UIHeartShopPanel>()->Refs().CloseButton.Get(); }},
        {"spin wheel", [] { return Map().Refs().DailySpinButton.Get(); }, In<SpinWheelGameState>,
         [] { return Panel<UISpinWheelPanel>(); },
         [] { return Panel<UISpinWheelPanel>()->Refs().CloseButton.Get(); }},
    };
    // The second round opens the same four screens again, after each has already been closed once,
    // and so catches state that a first visit leaves behind.
    for (int visit = 0; visit < 2; ++visit)
    {
        for (const Case& entry : cases)
        {
            SCOPED_TRACE(std::string(entry.Name) + " visit " + std::to_string(visit));
            ASSERT_TRUE(In<MainMenuDefaultSubstate>());
            Click(entry.Opener());
            EXPECT_TRUE(entry.InState());
            // Fatal, because the close function below dereferences the panel.
            ASSERT_TRUE(Shown(entry.Shown()));
            Run->Host->StepSeconds(0.3f);
            Click(entry.Close());
            EXPECT_TRUE(In<MainMenuDefaultSubstate>());
            EXPECT_FALSE(Shown(entry.Shown()));
            EXPECT_TRUE(Map().IsVisible);
            EXPECT_TRUE(TopBar().IsVisible);
        }
    }
    // Checked once at the end, the captured log covers all eight visits: a refused state
    // transition fails the test even if the screens looked right.
    EXPECT_FALSE(Log.Contains("Could not make transition"));
}

// Goes through the coin shop from each of its three entrances in a single run, so that a return
// target left over from an earlier entrance would show up in a later one.
TEST_F(MenuShops, TheCoinShopGoesBackToTheShopItWasOpenedFrom)
{
    Click(Map().Refs().BoosterShopButton.Get());
    Click(Panel<Shop::UIBoosterShopPanel>()->MoreCoinsButton.Get());
    EXPECT_TRUE(In<CoinShopGameState>());
    EXPECT_TRUE(Shown(Panel<Shop::UICoinShopPanel>()));
    // The shop that was left must be hidden while the coin shop is open, and not merely covered by
    // it.
    EXPECT_FALSE(Shown(Panel<Shop::UIBoosterShopPanel>()));
    Click(Panel<Shop::UICoinShopPanel>()->Refs().CloseButton.Get());
    EXPECT_TRUE(In<BoosterShopGameState>());
    EXPECT_TRUE(Shown(Panel<Shop::UIBoosterShopPanel>()));
    Click(Panel<Shop::UIBoosterShopPanel>()->Refs().CloseButton.Get());
    EXPECT_TRUE(In<MainMenuDefaultSubstate>());

    Click(TopBar().Refs().HeartsAddButton.Get());
    Click(Panel<Shop::UIHeartShopPanel>()->Refs().MoreCoinsButton.Get());
    EXPECT_TRUE(In<CoinShopGameState>());
    Click(Panel<Shop::UICoinShopPanel>()->Refs().CloseButton.Get());
    EXPECT_TRUE(In<HeartsShopGameState>());
    EXPECT_TRUE(Shown(Panel<Shop::UIHeartShopPanel>()));
    Click(Panel<Shop::UIHeartShopPanel>()->Refs().CloseButton.Get());
    EXPECT_TRUE(In<MainMenuDefaultSubstate>());

    // Opened from the top bar after both: back to the map, not to a shop remembered before.
    Click(TopBar().Refs().CoinAddButton.Get());
    Click(Panel<Shop::UICoinShopPanel>()->Refs().CloseButton.Get());
    EXPECT_TRUE(In<MainMenuDefaultSubstate>());
    EXPECT_FALSE(Shown(Panel<Shop::UIBoosterShopPanel>()));
    EXPECT_FALSE(Shown(Panel<Shop::UIHeartShopPanel>()));
}

TEST_F(MenuShops, ABoosterBoughtInTheMenusShopTakesItsPriceAndAddsOneAndTheTopBarFollows)
{
    InventoryItem& hammer = Booster(EBoosterType::Hammer);
    // Taking away the whole amount brings the count to zero, whatever the player started with.
    hammer.ModifyAmount(-hammer.Amount);
    Click(Map().Refs().BoosterShopButton.Get());
    Shop::UIBoosterShopPanel& shop = *Panel<Shop::UIBoosterShopPanel>();
    Shop::ShopProductView* view = ProductView(shop, "booster_hammer");
    ASSERT_NE(view, nullptr);
    // An empty stock reads as a plain "0", while after the purchase below the same label reads
    // "x1".
    EXPECT_EQ(view->CurrentAmountText->GetText(), "0");

    // One coin below the price of 500: the purchase has to be refused with both the balance and
    // the stock untouched.
    SetCoins(499);
    Click(view->PurchaseButton.Get());
    ASSERT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->Refs().Text->GetText(), "Failure");
    EXPECT_EQ(Coins(), 499);
    EXPECT_EQ(hammer.Amount, 0);
    Click(Result()->Refs().CloseButton.Get());

    // 1200 less the price of 500 leaves 700, the number expected below in the wallet, the shop's
    // own balance and the top bar.
    SetCoins(1200);
    Click(view->PurchaseButton.Get());
    ASSERT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->Refs().Text->GetText(), "Success");
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(hammer.Amount, 1);
    EXPECT_EQ(view->CurrentAmountText->GetText(), "x1");
    EXPECT_EQ(shop.Refs().CoinText->GetText(), "700");
    EXPECT_EQ(TopBar().Refs().CoinAmountText->GetText(), "700");
    Click(Result()->Refs().CloseButton.Get());
    Click(shop.Refs().CloseButton.Get());
    EXPECT_TRUE(In<MainMenuDefaultSubstate>());
}

TEST_F(MenuShops, ACoinPackBoughtFromTheTopBarsCoinShopPaysOnceThroughTheStoresDialog)
{
    Click(TopBar().Refs().CoinAddButton.Get());
    Shop::UICoinShopPanel& shop = *Panel<Shop::UICoinShopPanel>();
    const int before = Coins();
    Click(ProductView(shop, "coins_1000")->PurchaseButton.Get());
    // The click does not show the dialog within the same call as far as this test relies on it: a
    // few frames are run before the panel is looked up.
    Run->Host->Step(3);
    Shop::UIPurchaseConfirmationPanel* dialog = Panel<Shop::UIPurchaseConfirmationPanel>();
    ASSERT_TRUE(Shown(dialog));
    Click(dialog->Refs().ConfirmButton.Get());
    Run->Host->Step(5);
    ASSERT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->Refs().Text->GetText(), "Success");
    EXPECT_EQ(Coins(), before + 1000);
    // The starting balance is not fixed by the test, so the expected text is formatted from the
    // number, with the thousands separator that a larger sum needs.
    EXPECT_EQ(TopBar().Refs().CoinAmountText->GetText(), EnglishNumber(before + 1000));
    Click(Result()->Refs().CloseButton.Get());
    // More frames after the result is closed give a repeated payout the chance to appear; a second
    // one would make the balance before + 2000.
    Run->Host->Step(5);
    EXPECT_EQ(Coins(), before + 1000);
    Click(shop.Refs().CloseButton.Get());
    EXPECT_TRUE(In<MainMenuDefaultSubstate>());
}

TEST_F(MenuShops, ALevelChosenWithoutAHeartOpensTheHeartsShopAndWithOneItsPanel)
{
    // Takes away as many hearts as the player can hold at most, so that none is left from any
    // normal count.
    App().Services().Records.Inventory->ModifyHearts(-InventoryData::HEARTS_MAX);
    ASSERT_TRUE(Run->Press(GameRun::Marker(1)->Refs().Button.Get()));
    EXPECT_FALSE(Panel<UIMapLevelPanel>()->IsVisible);
    EXPECT_TRUE(In<HeartsShopGameState>());
    Shop::UIHeartShopPanel* shop = Panel<Shop::UIHeartShopPanel>();
    ASSERT_TRUE(Shown(shop));

    // Three hearts for an advert, then back to the map and into the level's panel.
    Click(shop->Refs().RequestAdButton.Get());
    EXPECT_TRUE(Shown(Panel<Ads::UIWaitForAdPanel>()));
    // Lets the advert run out; the hearts and the message are expected only after this wait.
    Run->Host->StepSeconds(1.1f);
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(Popup()->MessageText()->GetText(), "You have been granted 3 hearts");
    Click(Popup()->OkButton());
    Click(shop->Refs().CloseButton.Get());
    EXPECT_TRUE(In<MainMenuDefaultSubstate>());
    // The same marker as at the start of the test: only the hearts gained in between change where
    // the press leads.
    ASSERT_TRUE(Run->Press(GameRun::Marker(1)->Refs().Button.Get()));
    EXPECT_TRUE(Panel<UIMapLevelPanel>()->IsVisible);
}

// The advert's message lets the shared popup go when closed; a daily claim after it still says
// what it paid.
TEST_F(MenuShops, ADailyClaimAfterTheLevelPanelsAdvertStillSaysWhatItPaid)
{
    ASSERT_TRUE(Run->Press(GameRun::Marker(1)->Refs().Button.Get()));
    ASSERT_TRUE(Run->Press(Panel<UIMapLevelPanel>()->Refs().MoreCoins.Get()));
    Run->Host->StepSeconds(1.2f);
    ASSERT_TRUE(Shown(Popup()));
    ASSERT_TRUE(Run->Press(Popup()->OkButton()));
    Run->Host->Step();
    Run->Press(Panel<UIMapLevelPanel>()->Refs().CloseButton.Get());

    Click(Map().Refs().DailyRewardButton.Get());
    UIDailyRewardsPanel* daily = Panel<UIDailyRewardsPanel>();
    ASSERT_TRUE(Shown(daily));
    Run->Host->Step();
    // Read after the advert has paid, so that the difference below holds the daily claim alone.
    const int coins = Coins();
    Click(daily->RewardViews()[0]->ClaimButton.Get());
    EXPECT_EQ(Coins(), coins + 10);
    ASSERT_TRUE(Shown(Popup()));
    EXPECT_EQ(Popup()->MessageText()->GetText(), "You claimed 10 coins.");
    Click(Popup()->OkButton());
    // Closing the message hides only the popup; the rewards panel underneath stays open.
    EXPECT_FALSE(Shown(Popup()));
    EXPECT_TRUE(Shown(daily));
}

// The shops' panels are shared by the level and the menu: after a level whose booster shop was
// used and whose last heart was lost, back on the map the hearts shop opens for the level and the
// booster shop still sells.
TEST_F(MenuShops, AfterALevelTheMapsShopsWorkWithThePanelsTheLevelUsed)
{
    // Prepared before the level is entered, so that the single move made further down is enough to
    // lose it.
    LoseAfterFirstMove(Content->Catalogue->Regions[0].Levels[0]);
    // Leaves exactly one heart, whatever the count was: with 5 held, this passes -4. One is enough
    // to enter the level, and losing it there brings the count to zero.
    App().Services().Records.Inventory->ModifyHearts(1 - Hearts());
    InventoryItem& hammer = Booster(EBoosterType::Hammer);
    // With no hammer in stock, pressing the hammer in the level opens the booster shop instead of
    // using one.
    hammer.ModifyAmount(-hammer.Amount);
    ASSERT_TRUE(Run->PlayFromMap(1));
    Click(Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get());
    Run->Host->StepSeconds(0.5f);
    Click(Panel<UIGameplayHudPanel>()
              ->Refs()
              .InventoryWidget->GetBoosterVisuals(EBoosterType::Hammer)
              ->Button.Get());
    ASSERT_TRUE(Shown(Panel<Shop::UIBoosterShopPanel>()));
    Click(Panel<Shop::UIBoosterShopPanel>()->Refs().CloseButton.Get());
    ASSERT_TRUE(MakeMove(*Run));
    // Confirms the condition for the second half: the map must now send the player to the hearts
    // shop.
    ASSERT_EQ(Hearts(), 0);
    Click(Panel<UILoosePanel>()->Refs().BackButton.Get());
    ASSERT_TRUE(Run->WaitForMap());
    ASSERT_TRUE(In<MainMenuDefaultSubstate>());

    ASSERT_TRUE(Run->Press(GameRun::Marker(1)->Refs().Button.Get()));
    EXPECT_TRUE(In<HeartsShopGameState>());
    ASSERT_TRUE(Shown(Panel<Shop::UIHeartShopPanel>()));
    Click(Panel<Shop::UIHeartShopPanel>()->Refs().CloseButton.Get());

    Click(Map().Refs().BoosterShopButton.Get());
    Shop::UIBoosterShopPanel& shop = *Panel<Shop::UIBoosterShopPanel>();
    ASSERT_TRUE(Shown(&shop));
    // Exactly the price, the lowest balance with which the purchase must succeed.
    SetCoins(500);
    Click(ProductView(shop, "booster_hammer")->PurchaseButton.Get());
    ASSERT_TRUE(Shown(Result()));
    EXPECT_EQ(Result()->Refs().Text->GetText(), "Success");
    EXPECT_EQ(hammer.Amount, 1);
    EXPECT_EQ(ProductView(shop, "booster_hammer")->CurrentAmountText->GetText(), "x1");
    Click(Result()->Refs().CloseButton.Get());
    Click(shop.Refs().CloseButton.Get());
    EXPECT_TRUE(In<MainMenuDefaultSubstate>());
}

// Every click of the menu by which the player pays or earns something reaches the store in one
// flush with what it pays for: a crash never keeps the price without the goods.
TEST_F(MenuShops, EveryPurchaseAndRewardOfTheMenuReachesTheStoreInOneFlush)
{
    // Makes room for the three hearts of the first case, so that the gain is not hidden by an
    // already full count.
    App().Services().Records.Inventory->ModifyHearts(-3);
    SetCoins(10000);
    // Each case is split so that only Act is measured: Open does the preparation and Close returns
    // to the map. The cases share one run and follow each other in this order, so each has to end
    // where the next can begin.
    const struct
    {
        const char* Name;
        std::function<void()> Open;
        std::function<void()> Act;
        std::function<void()> Close;
        int CoinsChange;
        int HeartsChange;
    } cases[] = {
        {"the heart pack", [&] { Click(TopBar().Refs().HeartsAddButton.Get()); },
         [&] { Click(Panel<Shop::UIHeartShopPanel>()->Refs().BuyHeartsPack.Get()); },
         [&]
         {
             Click(Popup()->OkButton());
             Click(Panel<Shop::UIHeartShopPanel>()->Refs().CloseButton.Get());
         },
         -Shop::HeartPackOffer::PRICE, 3},
        {"the hearts shop's advert",
         [&]
         {
             // The heart pack before this gave three hearts back, so room is made again. It is
             // done in Open, before the balances are read and the flushes are counted.
             App().Services().Records.Inventory->ModifyHearts(-3);
             Click(TopBar().Refs().HeartsAddButton.Get());
         },
         [&]
         {
             Click(Panel<Shop::UIHeartShopPanel>()->Refs().RequestAdButton.Get());
             // The wait belongs to the measured step, because the advert pays at its end and not
             // at the click.
             Run->Host->StepSeconds(1.1f);
         },
         [&]
         {
             Click(Popup()->OkButton());
             Click(Panel<Shop::UIHeartShopPanel>()->Refs().CloseButton.Get());
         },
         0, 3},
        {"a booster for coins", [&] { Click(Map().Refs().BoosterShopButton.Get()); },
         [&]
         { Click(ProductView(*Panel<Shop::UIBoosterShopPanel>(), "booster_hammer")->PurchaseButton.Get()); },
         [&]
         {
             Click(Result()->Refs().CloseButton.Get());
             Click(Panel<Shop::UIBoosterShopPanel>()->Refs().CloseButton.Get());
         },
         -500, 0},
        {"the coin shop's advert", [&] { Click(TopBar().Refs().CoinAddButton.Get()); },
         [&]
         {
             Click(Panel<Shop::UICoinShopPanel>()->CoinsFromAdsButton.Get());
             Run->Host->StepSeconds(1.1f);
         },
         [&]
         {
             Click(Popup()->OkButton());
             Click(Panel<Shop::UICoinShopPanel>()->Refs().CloseButton.Get());
         },
         300, 0},
        {"the level panel's advert",
         [&] { ASSERT_TRUE(Run->Press(GameRun::Marker(1)->Refs().Button.Get())); },
         [&]
         {
             // A fatal assertion inside a lambda leaves only the lambda; the loop below still goes
             // on with its checks.
             ASSERT_TRUE(Run->Press(Panel<UIMapLevelPanel>()->Refs().MoreCoins.Get()));
             Run->Host->StepSeconds(1.2f);
         },
         [&]
         {
             ASSERT_TRUE(Run->Press(Popup()->OkButton()));
             Run->Host->Step();
             Run->Press(Panel<UIMapLevelPanel>()->Refs().CloseButton.Get());
         },
         10, 0},
        {"a level unlocked for coins",
         [&]
         {
             // The second level's marker is brought into reach on the map before its button is
             // pressed.
             ASSERT_TRUE(Run->RevealOnMap(*GameRun::Marker(2)));
             ASSERT_TRUE(Run->Press(GameRun::Marker(2)->Refs().BuyableButton.Get()));
         },
         [&] { ASSERT_TRUE(Run->Press(Panel<UILevelLockedPanel>()->Refs().UnlockButton.Get())); }, [] {},
         -WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        c.Open();
        Run->Host->Step();
        const int coins = Coins();
        const int hearts = Hearts();
        {
            // Counting starts when this object is created, in a scope of its own around the
            // action, so flushes made by opening the screen are left out.
            StoreFlushes flushes;
            c.Act();
            EXPECT_EQ(flushes.Count(), 1);
        }
        EXPECT_EQ(Coins() - coins, c.CoinsChange);
        EXPECT_EQ(Hearts() - hearts, c.HeartsChange);
        // Together with the count of one, this shows that the single flush carried everything:
        // nothing waits for a later one.
        EXPECT_FALSE(App().Store().HasPendingChanges());
        c.Close();
        Run->Host->Step();
        EXPECT_TRUE(In<MainMenuDefaultSubstate>());
    }
}
