// The daily rewards and the spin wheel of the main menu through real clicks, on the injected
// clock: the map's daily-rewards and daily-spin buttons open them, their closes go back to the
// map.

#include "GameTestSupport.h"
#include "app/MainMenuDefaultSubstate.h"
#include "app/MainMenuGameState.h"
#include "app/SpinWheelGameState.h"
#include "economy/DailyRewardsManager.h"
#include "economy/InventoryItem.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/StateMachine.h"
#include "framework/localization/LocalizationManager.h"
#include "menu/UIDailyRewardsPanel.h"
#include "menu/UIPlayerTopHud.h"
#include "menu/UISpinWheelPanel.h"
#include "shop/UIHeartShopPanel.h"
#include "ui/UIGenericPopupPanel.h"

#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;
using Vantrel::Gameplay::Logic::EBoosterType;

namespace
{

// The daily rewards panel as the map's button opens it, and the shared popup of its messages.
struct DailyRewardsScreen
{
    // Both pointers are null until OpenDailyRewards fills them. They point into the current run
    // and must be filled again after a new one is built.
    UIDailyRewardsPanel* Rewards = nullptr;
    // Kept for the whole visit, because the screen shows its messages in this one popup: OK hides
    // it and the next claim shows it again.
    UIGenericPopupPanel* Popup = nullptr;
};

struct MenuRewards : ::testing::Test
{
    MenuRewards()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
        Run = std::make_unique<GameRun>(*Content, Clock);
        EXPECT_TRUE(Run->OpenMap());
        Engine::RandomGenerator::Shared().Seed(11);
    }

    static MainMenuGameState& Menu() { return *GameStateManager::Instance().GetState<MainMenuGameState>(); }
    static Kestrum::BaseState* SubState() { return Menu().SubStateMachine()->CurrentState(); }
    // The cast gives null for another substate and for none at all, so both count as not being at
    // the map.
    static bool AtTheMap() { return dynamic_cast<MainMenuDefaultSubstate*>(SubState()) != nullptr; }
    const UIMainMenuLevelsPanel& Map() { return *Panel<UIMainMenuLevelsPanel>(); }

    // Needs the map to be showing. It is called before Day and Claimable, which read the pointers
    // it stores.
    void OpenDailyRewards()
    {
        Click(Map().Refs().DailyRewardButton.Get());
        Daily.Rewards = Panel<UIDailyRewardsPanel>();
        Daily.Popup = Panel<UIGenericPopupPanel>();
        ASSERT_NE(Daily.Rewards, nullptr);
        ASSERT_TRUE(Daily.Rewards->IsVisible);
        ASSERT_NE(Daily.Popup, nullptr);
    }
    // The map's daily-spin button; the wheel's state of the menu.
    SpinWheelGameState& OpenWheel()
    {
        // The wheel is a substate of the menu, entered by the click. Its panel is gone after
        // CloseWheel, so panel references must not be kept from one visit to the next.
        Click(Map().Refs().DailySpinButton.Get());
        auto* wheel = dynamic_cast<SpinWheelGameState*>(SubState());
        EXPECT_NE(wheel, nullptr);
        EXPECT_TRUE(WheelPanel().IsVisible);
        return *wheel;
    }
    // Works during a spin too, which is how a test leaves the wheel before it stops.
    void CloseWheel()
    {
        Click(WheelPanel().Refs().CloseButton.Get());
        EXPECT_TRUE(AtTheMap());
    }
    SpinWheel& Wheel() { return *Menu().SubStateMachine()->GetState<SpinWheelGameState>()->Wheel(); }

    void Click(Engine::Button* button) { ClickButton(*Run, button); }
    // Moves the injected clock and runs no frame. An open panel notices the new time when the host
    // is stepped afterwards.
    void AdvanceHours(double hours) { Clock.Advance(Engine::TimeSpan(hours * 3600.0)); }

    UIDailyRewardView& Day(int index)
    {
        return *Daily.Rewards->RewardViews()[static_cast<std::size_t>(index)];
    }
    std::vector<bool> Claimable()
    {
        std::vector<bool> days;
        for (const auto& view : Daily.Rewards->RewardViews())
        {
            days.push_back(view->ClaimButton->GetGameObject()->ActiveSelf() &&
                           view->ClaimButton->Interactable());
        }
        return days;
    }
    int Coins() { return App().Services().Records.Wallet->GetCoins(); }
    void SetCoins(int coins) { App().Services().Records.Wallet->ModifyCoins(coins - Coins()); }

    // Everything a wheel prize can add to: the coins and each booster.
    std::vector<int> Wealth()
    {
        std::vector<int> held{Coins()};
        for (EBoosterType booster : {EBoosterType::Hammer, EBoosterType::BlockSwap, EBoosterType::SpikeBomb,
                                     EBoosterType::BlockColor})
        {
            held.push_back(
                App().Services().Records.Inventory->GetExistingInventoryBoosterItem(booster)->Amount);
        }
        return held;
    }
    // The wealth after the prize of the slice drawn last.
    std::vector<int> WithPrize(std::vector<int> held)
    {
        const SpinWheelSlice& slice = App().Wheel->Slices[static_cast<std::size_t>(Wheel().GetChosenIndex())];
        switch (slice.Prize)
        {
        case SpinWheelRewardType::None:
            break;
        case SpinWheelRewardType::Coins:
            held[0] += slice.Amount;
            break;
        case SpinWheelRewardType::Hammer:
            ++held[1];
            break;
        case SpinWheelRewardType::BlockSwap:
            ++held[2];
            break;
        case SpinWheelRewardType::SpikeBomb:
            ++held[3];
            break;
        case SpinWheelRewardType::BlockColor:
            ++held[4];
            break;
        }
        return held;
    }

    UISpinWheelPanel& WheelPanel() { return *Panel<UISpinWheelPanel>(); }
    // Looks at the whole hierarchy, so a button that is on by itself but sits under a hidden
    // parent does not count as offered.
    bool SpinOffered() { return WheelPanel().Refs().SpinButton->GetGameObject()->ActiveInHierarchy(); }
    bool BuyOffered() { return WheelPanel().Refs().BuySpinButton->GetGameObject()->ActiveInHierarchy(); }
    std::string Price() { return WheelPanel().Refs().BuySpinAmount->GetText(); }
    // Looked up afresh on each call, as there may be no popup at all; PopupShown tests for null
    // before it reads the visibility.
    UIGenericPopupPanel* Popup() { return Panel<UIGenericPopupPanel>(); }
    bool PopupShown() { return Popup() != nullptr && Popup()->IsVisible; }

    // Spins (a click) and lets the animation run out; the wealth when the prize is announced.
    void SpinToTheEnd(bool press = true)
    {
        if (press)
        {
            Click(WheelPanel().Refs().SpinButton.Get());
        }
        for (int frame = 0; frame < 600 && WheelPanel().IsSpinning(); ++frame)
        {
            Run->Host->Step();
        }
        ASSERT_FALSE(WheelPanel().IsSpinning());
    }

    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    // Declared after the content, the clock and the folder, and therefore destroyed before them.
    std::unique_ptr<GameRun> Run;
    DailyRewardsScreen Daily;
};

} // namespace

TEST_F(MenuRewards, TheDailyStreakOffersTheNextDayFrom24HoursAfterAClaimAndStartsAgainAfter48)
{
    OpenDailyRewards();
    Run->Host->Step();
    const int start = Coins();
    EXPECT_EQ(Claimable(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_FALSE(Daily.Rewards->Refs().TimeToRewardClaim->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Day(0).DayNumber->GetText(), "1");
    EXPECT_EQ(Day(0).Title->GetText(), "10 Coins");

    // Day 1 at T.
    Click(Day(0).ClaimButton.Get());
    EXPECT_EQ(Coins(), start + 10);
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "You claimed 10 coins.");
    EXPECT_TRUE(Day(0).ClaimedText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Day(0).ClaimButton->GetGameObject()->ActiveSelf());
    Click(Daily.Popup->OkButton());
    Run->Host->StepSeconds(1.1f);
    EXPECT_TRUE(Daily.Rewards->Refs().TimeToRewardClaim->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Daily.Rewards->Refs().TimeToRewardClaim->GetText(), "Next daily reward in: 24:00:00");

    // At 23 hours day 2 is there but cannot be claimed yet: a click on it does nothing.
    AdvanceHours(23.0);
    Run->Host->StepSeconds(1.1f);
    EXPECT_EQ(Claimable(), (std::vector<bool>(7, false)));
    EXPECT_EQ(Daily.Rewards->Refs().TimeToRewardClaim->GetText(), "Next daily reward in: 01:00:00");
    Click(Day(1).ClaimButton.Get());
    EXPECT_EQ(Coins(), start + 10);
    EXPECT_FALSE(Daily.Popup->IsVisible);

    // At 25 hours: day 2.
    AdvanceHours(2.0);
    Run->Host->StepSeconds(1.1f);
    EXPECT_EQ(Claimable(), (std::vector<bool>{false, true, false, false, false, false, false}));
    EXPECT_FALSE(Daily.Rewards->Refs().TimeToRewardClaim->GetGameObject()->ActiveSelf());
    Click(Day(1).ClaimButton.Get());
    EXPECT_EQ(Coins(), start + 30);
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "You claimed 20 coins.");
    Click(Daily.Popup->OkButton());

    // 49 hours without a claim: the streak starts again at day 1.
    AdvanceHours(49.0);
    Run->Host->StepSeconds(2.1f);
    EXPECT_EQ(Claimable(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_FALSE(Day(0).ClaimedText->GetGameObject()->ActiveSelf());
    Click(Day(0).ClaimButton.Get());
    EXPECT_EQ(Coins(), start + 40);

    // Closed: the map again.
    Click(Daily.Popup->OkButton());
    Click(Daily.Rewards->Refs().CloseButton.Get());
    EXPECT_FALSE(Daily.Rewards->IsVisible);
    EXPECT_TRUE(Map().IsVisible);
    EXPECT_TRUE(AtTheMap());
}

TEST_F(MenuRewards, FortyNineHoursAfterDayOneTheStreakStartsAgainAtDayOne)
{
    OpenDailyRewards();
    Run->Host->Step();
    const int start = Coins();
    Click(Day(0).ClaimButton.Get());
    Click(Daily.Popup->OkButton());
    AdvanceHours(49.0);
    // The open panel asks once a second: the first time resets the streak, the second offers day 1.
    Run->Host->StepSeconds(2.1f);
    EXPECT_EQ(Claimable(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_FALSE(Daily.Rewards->Refs().TimeToRewardClaim->GetGameObject()->ActiveSelf());
    Click(Day(0).ClaimButton.Get());
    EXPECT_EQ(Coins(), start + 20);
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "You claimed 10 coins.");
}

TEST_F(MenuRewards, TheWheelSpinsFreeOnceADayThenForCoinsAtADoublingPriceAndAnnouncesThePrizeAtTheEnd)
{
    OpenWheel();
    ASSERT_TRUE(WheelPanel().IsVisible);
    EXPECT_TRUE(SpinOffered());
    EXPECT_FALSE(BuyOffered());
    EXPECT_EQ(Price(), "50");

    // The free spin: the prize is drawn and granted at the click, announced when the wheel stops.
    const std::vector<int> before = Wealth();
    Click(WheelPanel().Refs().SpinButton.Get());
    EXPECT_TRUE(WheelPanel().IsSpinning());
    EXPECT_FALSE(SpinOffered());
    EXPECT_EQ(Wealth(), WithPrize(before));
    Run->Host->StepSeconds(3.0f);
    EXPECT_TRUE(WheelPanel().IsSpinning());
    EXPECT_FALSE(PopupShown());
    // The balance shown does not give a prize of coins away before the wheel stops.
    EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), EnglishNumber(before[0]));
    for (int frame = 0; frame < 600 && WheelPanel().IsSpinning(); ++frame)
    {
        Run->Host->Step();
    }
    EXPECT_FLOAT_EQ(WheelPanel().WheelAngle(), Wheel().SliceAngle(Wheel().GetChosenIndex()));
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), EnglishNumber(Coins()));
    EXPECT_EQ(
        Popup()->MessageText()->GetText(),
        SpinWheel::GetPrizeMessage(App().Wheel->Slices[static_cast<std::size_t>(Wheel().GetChosenIndex())]));
    EXPECT_EQ(Wealth(), WithPrize(before));
    Click(Popup()->OkButton());

    // No second free spin today: the buy offer, at 50, 100, 200; a bought spin starts at once.
    EXPECT_FALSE(SpinOffered());
    EXPECT_TRUE(BuyOffered());
    for (const int price : {50, 100, 200})
    {
        SCOPED_TRACE(price);
        EXPECT_EQ(Price(), std::to_string(price));
        std::vector<int> held = Wealth();
        Click(WheelPanel().Refs().BuySpinButton.Get());
        EXPECT_TRUE(WheelPanel().IsSpinning());
        EXPECT_EQ(Price(), std::to_string(price * 2));
        held[0] -= price;
        EXPECT_EQ(Wealth(), WithPrize(held));
        SpinToTheEnd(false);
        Click(Popup()->OkButton());
    }

    // Left and entered again the same day: still no free spin, the price kept.
    CloseWheel();
    EXPECT_EQ(Panel<UISpinWheelPanel>(), nullptr);
    AdvanceHours(20.0);
    OpenWheel();
    EXPECT_FALSE(SpinOffered());
    EXPECT_EQ(Price(), "400");

    // A day after the last spin: free again, and the price back to 50.
    CloseWheel();
    AdvanceHours(4.1);
    OpenWheel();
    EXPECT_TRUE(SpinOffered());
    EXPECT_EQ(Price(), "50");
}

TEST_F(MenuRewards, ACoinPrizeShowsInTheWheelsBalanceOnlyWhenTheWheelStopsOnIt)
{
    // A seed whose first draw is the coin slice.
    const int coinSlice = static_cast<int>(App().Wheel->Slices.size()) - 1;
    ASSERT_EQ(App().Wheel->Slices.back().Prize, SpinWheelRewardType::Coins);
    std::uint64_t seed = 0;
    while (Engine::RandomGenerator(seed).Range(0, coinSlice + 1) != coinSlice)
    {
        ++seed;
    }
    Engine::RandomGenerator::Shared().Seed(seed);
    OpenWheel();
    const int coins = Coins();
    Click(WheelPanel().Refs().SpinButton.Get());
    EXPECT_EQ(Coins(), coins + App().Wheel->Slices.back().Amount);
    Run->Host->StepSeconds(4.0f);
    EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), EnglishNumber(coins));
    Run->Host->StepSeconds(2.0f);
    ASSERT_FALSE(WheelPanel().IsSpinning());
    EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), EnglishNumber(Coins()));
    EXPECT_EQ(Popup()->MessageText()->GetText(), "You won 500 coins!");
}

TEST_F(MenuRewards, LeavingTheWheelWhileItSpinsKeepsThePrizeDrawnOnce)
{
    OpenWheel();
    const std::vector<int> before = Wealth();
    Click(WheelPanel().Refs().SpinButton.Get());
    // Worked out while the wheel is still open, from the slice just drawn. It is the amount the
    // player must have from here on, whatever happens to the animation.
    const std::vector<int> won = WithPrize(before);
    Run->Host->StepSeconds(1.0f);
    CloseWheel();
    // Longer than a whole spin, so an announcement or a second grant left behind by the closed
    // panel would have come by now.
    Run->Host->StepSeconds(6.0f);
    EXPECT_EQ(Wealth(), won);
    EXPECT_FALSE(PopupShown());

    // Back in: the spin was spent and nothing more is granted or announced.
    OpenWheel();
    // The new panel does not take up the interrupted spin, and the free spin of the day stays
    // spent.
    EXPECT_FALSE(WheelPanel().IsSpinning());
    EXPECT_FALSE(SpinOffered());
    Run->Host->StepSeconds(6.0f);
    EXPECT_EQ(Wealth(), won);
    EXPECT_FALSE(PopupShown());
}

TEST_F(MenuRewards, BuyingASpinWithTooFewCoinsSaysSoAndChangesNothing)
{
    OpenWheel();
    // Uses up the free spin, without which the buy button is not offered.
    SpinToTheEnd();
    Click(Popup()->OkButton());
    // One coin short of the first price, the closest balance at which the purchase must be
    // refused.
    SetCoins(49);
    Click(WheelPanel().Refs().BuySpinButton.Get());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->MessageText()->GetText(), "Not enough coins!");
    EXPECT_EQ(Coins(), 49);
    // A refused purchase must not double the price either.
    EXPECT_EQ(Price(), "50");
    Click(Popup()->OkButton());
    EXPECT_FALSE(SpinOffered());
    EXPECT_TRUE(BuyOffered());
}

// The messages of the rewards are the language's: a German player reads them in German.
TEST_F(MenuRewards, TheRewardsMessagesAreInThePlayersLanguage)
{
    Run.reset();
    {
        auto store = Engine::PreferenceStore::Open(Folder.Path() / Engine::PreferenceStore::FILE_NAME);
        store->SetString("user_lang", "de_de");
        store->Flush();
    }
    Run = std::make_unique<GameRun>(*Content, Clock);
    ASSERT_TRUE(Run->OpenMap());

    OpenDailyRewards();
    Run->Host->Step();
    Click(Day(0).ClaimButton.Get());
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "Du hast 10 Münzen abgeholt.");
    Click(Daily.Popup->OkButton());
    Run->Host->StepSeconds(1.1f);
    EXPECT_EQ(Daily.Rewards->Refs().TimeToRewardClaim->GetText(), "Nächste Tagesbelohnung in: 24:00:00");
    Click(Daily.Rewards->Refs().CloseButton.Get());

    OpenWheel();
    SpinToTheEnd();
    ASSERT_TRUE(PopupShown());
    const SpinWheelSlice& slice = App().Wheel->Slices[static_cast<std::size_t>(Wheel().GetChosenIndex())];
    const std::string message = Popup()->MessageText()->GetText();
    if (slice.Prize == SpinWheelRewardType::None)
    {
        EXPECT_EQ(message, "Diesmal kein Gewinn. Viel Glück beim nächsten Dreh!");
    }
    else if (slice.Prize == SpinWheelRewardType::Coins)
    {
        EXPECT_EQ(message, "Du hast 500 Münzen gewonnen!");
    }
    else
    {
        EXPECT_EQ(message.rfind("Gewonnen: ", 0), 0u) << message;
        EXPECT_EQ(message.find("item"), std::string::npos) << message;
    }
    Click(Popup()->OkButton());
    Run.reset();
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
}

// Rewards are named as the shop names them and numbers written in one form per language, on
// every screen: the daily claim, the wheel's prize, the top bar's coins, and the heart timer of
// the top bar and of the hearts shop.
TEST_F(MenuRewards, RewardsAndNumbersReadTheSameWayOnEveryScreenInEachLanguage)
{
    const struct
    {
        const char* Language;
        const char* Claimed;
        const char* Won;
        const char* Balance;
        const char* PackPrice;
    } cases[] = {
        {"en_us", "You claimed 10 coins.", "You won a Spike Bomb!", "100,010", "1,999"},
        {"de_de", "Du hast 10 Münzen abgeholt.", "Gewonnen: Stachelbombe!", "100.010", "1.999"},
        {"fr_fr", "Tu as récupéré 10 pièces.", "Tu as gagné\u00A0: Bombe à pointes\u00A0!", "100\u00A0010",
         "1\u00A0999"},
        {"it_it", "Hai riscattato 10 monete.", "Hai vinto: Bomba chiodata!", "100.010", "1.999"},
        {"pl_pl", "Odebrano: 10 monet.", "Wygrana: Bomba kolczasta!", "100\u00A0010", "1\u00A0999"},
    };
    Content->Wheel.Slices = {SpinWheelSlice{SpinWheelRewardType::SpikeBomb, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Language);
        Run.reset();
        TempFolder folder;
        Engine::Application::SetPersistentDataPath(folder.Path());
        {
            auto store = Engine::PreferenceStore::Open(folder.Path() / Engine::PreferenceStore::FILE_NAME);
            store->SetString("user_lang", c.Language);
            store->Flush();
        }
        Run = std::make_unique<GameRun>(*Content, Clock);
        ASSERT_TRUE(Run->OpenMap());

        OpenDailyRewards();
        Run->Host->Step();
        Click(Day(0).ClaimButton.Get());
        EXPECT_EQ(Daily.Popup->MessageText()->GetText(), c.Claimed);
        Click(Daily.Popup->OkButton());
        Click(Daily.Rewards->Refs().CloseButton.Get());
        const UIPlayerTopHud& bar = *Panel<UIPlayerTopHud>();
        EXPECT_EQ(bar.Refs().CoinAmountText->GetText(), c.Balance);

        OpenWheel();
        EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), c.Balance);
        SpinToTheEnd();
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(Popup()->MessageText()->GetText(), c.Won);
        Click(Popup()->OkButton());
        CloseWheel();

        // A heart lost: both countdowns in one form ("4:58" after 1.5 s of 300).
        App().Services().Records.Inventory->LooseHeart();
        Run->Host->StepSeconds(1.5f);
        EXPECT_EQ(bar.Refs().HeartsTimerText->GetText(), "4:58");
        Click(bar.Refs().HeartsAddButton.Get());
        const Shop::UIHeartShopPanel* shop = Panel<Shop::UIHeartShopPanel>();
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->IsVisible);
        Run->Host->StepSeconds(1.0f);
        EXPECT_EQ(shop->Refs().MoreLifesInText->GetText(), bar.Refs().HeartsTimerText->GetText());
        EXPECT_EQ(shop->Refs().CoinsText->GetText(), c.Balance);
        EXPECT_EQ(shop->Refs().PackPriceText->GetText(), c.PackPrice);
        Click(shop->Refs().CloseButton.Get());
    }
    Run.reset();
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
}

// After day 7 the panel offers day 1 again on the usual window: from 24 hours after the last
// claim, with the finished week no longer shown claimed, and its countdown before that.
TEST_F(MenuRewards, AfterTheSeventhDayThePanelOffersDayOneAgainADayLater)
{
    OpenDailyRewards();
    Run->Host->Step();
    const int start = Coins();
    for (int day = 0; day < 7; ++day)
    {
        SCOPED_TRACE(day + 1);
        if (day > 0)
        {
            AdvanceHours(24.0);
            Run->Host->StepSeconds(1.1f);
        }
        ASSERT_TRUE(Day(day).ClaimButton->Interactable());
        Click(Day(day).ClaimButton.Get());
        Click(Daily.Popup->OkButton());
    }
    AdvanceHours(23.0);
    Run->Host->StepSeconds(1.1f);
    EXPECT_EQ(Claimable(), (std::vector<bool>(7, false)));
    EXPECT_EQ(Daily.Rewards->Refs().TimeToRewardClaim->GetText(), "Next daily reward in: 01:00:00");
    EXPECT_TRUE(Day(6).ClaimedText->GetGameObject()->ActiveSelf());

    AdvanceHours(2.0);
    Run->Host->StepSeconds(1.1f);
    EXPECT_EQ(Claimable(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_FALSE(Daily.Rewards->Refs().TimeToRewardClaim->GetGameObject()->ActiveSelf());
    for (int day = 0; day < 7; ++day)
    {
        EXPECT_FALSE(Day(day).ClaimedText->GetGameObject()->ActiveSelf()) << "day " << day + 1;
    }
    const int beforeSecondWeek = Coins();
    Click(Day(0).ClaimButton.Get());
    EXPECT_EQ(Coins(), beforeSecondWeek + 10);
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "You claimed 10 coins.");
    EXPECT_GT(beforeSecondWeek, start);
}

// Out of spins, the wheel says when the free spin comes back; a clock set back after the spin
// (the spin now stored ahead of it) still waits one day at most, counted from now.
TEST_F(MenuRewards, OutOfSpinsTheWheelCountsDownToTheNextFreeSpinAndNeverBeyondADay)
{
    OpenWheel();
    SpinToTheEnd();
    Click(Popup()->OkButton());
    const Engine::Text& countdown = *WheelPanel().Refs().FreeSpinCountdownText.Get();
    EXPECT_TRUE(countdown.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(countdown.GetText(), "Next free spin in: 24:00:00");
    AdvanceHours(1.0);
    Run->Host->StepSeconds(1.1f);
    EXPECT_EQ(countdown.GetText(), "Next free spin in: 23:00:00");
    CloseWheel();

    AdvanceHours(-6.0);
    OpenWheel();
    EXPECT_FALSE(SpinOffered());
    EXPECT_EQ(WheelPanel().Refs().FreeSpinCountdownText->GetText(), "Next free spin in: 24:00:00");
    AdvanceHours(24.0);
    CloseWheel();
    OpenWheel();
    EXPECT_TRUE(SpinOffered());
    EXPECT_FALSE(WheelPanel().Refs().FreeSpinCountdownText->GetGameObject()->ActiveInHierarchy());
}

// What the player earns or pays for on the wheel and the daily panel reaches the store in one
// flush with its bookkeeping: a crash never keeps coins paid without the prize, or a claim or a
// spin without what it gave.
TEST_F(MenuRewards, TheClicksThatPayOrEarnReachTheStoreInOneFlush)
{
    OpenWheel();
    {
        SCOPED_TRACE("the free spin");
        const std::vector<int> before = Wealth();
        StoreFlushes flushes;
        Click(WheelPanel().Refs().SpinButton.Get());
        EXPECT_EQ(flushes.Count(), 1);
        EXPECT_EQ(Wealth(), WithPrize(before));
    }
    SpinToTheEnd(false);
    Click(Popup()->OkButton());
    {
        SCOPED_TRACE("a spin bought");
        ASSERT_TRUE(BuyOffered());
        std::vector<int> held = Wealth();
        StoreFlushes flushes;
        Click(WheelPanel().Refs().BuySpinButton.Get());
        EXPECT_EQ(flushes.Count(), 1);
        held[0] -= 50;
        EXPECT_EQ(Wealth(), WithPrize(held));
        EXPECT_FALSE(Wheel().HasBoughtSpin());
    }
    SpinToTheEnd(false);
    Click(Popup()->OkButton());
    CloseWheel();

    OpenDailyRewards();
    Run->Host->Step();
    {
        SCOPED_TRACE("a daily claim");
        const int coins = Coins();
        StoreFlushes flushes;
        Click(Day(0).ClaimButton.Get());
        EXPECT_EQ(flushes.Count(), 1);
        EXPECT_EQ(Coins(), coins + 10);
    }
    EXPECT_FALSE(App().Store().HasPendingChanges());
}
