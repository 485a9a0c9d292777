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
#include "ui/UIDailyRewardsPanel.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UISpinWheelPanel.h"

#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;
using Vantrel::Gameplay::Logic::EBoosterType;

namespace
{

// The daily rewards panel as the map's button opens it, and the shared popup of its messages.
struct DailyRewardsScreen
{
    UIDailyRewardsPanel* Rewards = nullptr;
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
        Engine::Random::Shared().Seed(11);
    }

    static MainMenuGameState& Menu() { return *GameStateManager::Instance().GetState<MainMenuGameState>(); }
    static Kestrum::BaseState* SubState() { return Menu().SubStateMachine()->CurrentState(); }
    static bool AtTheMap() { return dynamic_cast<MainMenuDefaultSubstate*>(SubState()) != nullptr; }
    const UIMainMenuLevelsPanel& Map() { return *Panel<UIMainMenuLevelsPanel>(); }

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
        Click(Map().Refs().DailySpinButton.Get());
        auto* wheel = dynamic_cast<SpinWheelGameState*>(SubState());
        EXPECT_NE(wheel, nullptr);
        EXPECT_TRUE(WheelPanel().IsVisible);
        return *wheel;
    }
    void CloseWheel()
    {
        Click(WheelPanel().Refs().CloseButton.Get());
        EXPECT_TRUE(AtTheMap());
    }
    SpinWheel& Wheel() { return *Menu().SubStateMachine()->GetState<SpinWheelGameState>()->Wheel(); }

    void Click(Engine::Button* button) { ClickButton(*Run, button); }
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
    int Coins() { return App().EconomyManager->GetCoins(); }
    void SetCoins(int coins) { App().EconomyManager->ModifyCoins(coins - Coins()); }

    // Everything a wheel prize can add to: the coins and each booster.
    std::vector<int> Wealth()
    {
        std::vector<int> held{Coins()};
        for (EBoosterType booster : {EBoosterType::Hammer, EBoosterType::BlockSwap, EBoosterType::SpikeBomb,
                                     EBoosterType::BlockColor})
        {
            held.push_back(App().InventoryManager->GetExistingInventoryBoosterItem(booster)->Amount);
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
    bool SpinOffered() { return WheelPanel().Refs().SpinButton->GetGameObject()->ActiveInHierarchy(); }
    bool BuyOffered() { return WheelPanel().Refs().BuySpinButton->GetGameObject()->ActiveInHierarchy(); }
    std::string Price() { return WheelPanel().Refs().BuySpinAmount->GetText(); }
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
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "You've claimed 10 Coins reward.");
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
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "You've claimed 20 Coins reward.");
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
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "You've claimed 10 Coins reward.");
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
    EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), std::to_string(before[0]));
    for (int frame = 0; frame < 600 && WheelPanel().IsSpinning(); ++frame)
    {
        Run->Host->Step();
    }
    EXPECT_FLOAT_EQ(WheelPanel().WheelAngle(), Wheel().SliceAngle(Wheel().GetChosenIndex()));
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), std::to_string(Coins()));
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
    while (Engine::Random(seed).Range(0, coinSlice + 1) != coinSlice)
    {
        ++seed;
    }
    Engine::Random::Shared().Seed(seed);
    OpenWheel();
    const int coins = Coins();
    Click(WheelPanel().Refs().SpinButton.Get());
    EXPECT_EQ(Coins(), coins + App().Wheel->Slices.back().Amount);
    Run->Host->StepSeconds(4.0f);
    EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), std::to_string(coins));
    Run->Host->StepSeconds(2.0f);
    ASSERT_FALSE(WheelPanel().IsSpinning());
    EXPECT_EQ(WheelPanel().Refs().CoinText->GetText(), std::to_string(Coins()));
    EXPECT_EQ(Popup()->MessageText()->GetText(), "You've won Coins item!");
}

TEST_F(MenuRewards, LeavingTheWheelWhileItSpinsKeepsThePrizeDrawnOnce)
{
    OpenWheel();
    const std::vector<int> before = Wealth();
    Click(WheelPanel().Refs().SpinButton.Get());
    const std::vector<int> won = WithPrize(before);
    Run->Host->StepSeconds(1.0f);
    CloseWheel();
    Run->Host->StepSeconds(6.0f);
    EXPECT_EQ(Wealth(), won);
    EXPECT_FALSE(PopupShown());

    // Back in: the spin was spent and nothing more is granted or announced.
    OpenWheel();
    EXPECT_FALSE(WheelPanel().IsSpinning());
    EXPECT_FALSE(SpinOffered());
    Run->Host->StepSeconds(6.0f);
    EXPECT_EQ(Wealth(), won);
    EXPECT_FALSE(PopupShown());
}

TEST_F(MenuRewards, BuyingASpinWithTooFewCoinsSaysSoAndChangesNothing)
{
    OpenWheel();
    SpinToTheEnd();
    Click(Popup()->OkButton());
    SetCoins(49);
    Click(WheelPanel().Refs().BuySpinButton.Get());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->MessageText()->GetText(), "Not enough coins!");
    EXPECT_EQ(Coins(), 49);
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
    EXPECT_EQ(Daily.Popup->MessageText()->GetText(), "Belohnung abgeholt: 10 Münzen.");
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
    else
    {
        EXPECT_EQ(message.rfind("Gewonnen: ", 0), 0u) << message;
        EXPECT_EQ(message.find("item"), std::string::npos) << message;
    }
    Click(Popup()->OkButton());
    Run.reset();
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
}
