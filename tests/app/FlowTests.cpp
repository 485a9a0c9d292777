// The menu's flows driven directly: the daily claim (with the shipped language files and a moved
// clock) and the rewarded advert's messages of the screen that asks for it. No application root
// runs here: an advert finds no provider and grants nothing, so only its messages are seen.

#include "ads/AdRewards.h"
#include "app/DailyClaimFlow.h"
#include "app/MainMenuGameState.h"
#include "app/RewardedAdFlow.h"
#include "economy/DailyRewardsManager.h"
#include "engine/services/Log.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Vantrel;

namespace
{

struct Messages
{
    std::vector<std::string> Said;
    void Say(const std::string& message) { Said.push_back(message); }
};

DailyRewardData Day(EDailyRewardType type, const std::string& title)
{
    return DailyRewardData{type, title, "ui_daily_text", ""};
}

struct DailyClaim : ::testing::Test, UiTestSupport::LanguageFiles
{
    Engine::ScopedLogCapture Quiet;
    EconomyTests::Player Player;
    DailyRewardsData Rewards;
    DailyRewardsManager Daily{Rewards, Player.Clock};
    DailyClaimFlow Flow;
    Messages Popup;

    DailyClaim()
    {
        UseLanguage(Kestrum::LanguageCodes::en_us);
        Rewards.Rewards = {Day(EDailyRewardType::GrantCoins10, "ui_daily_reward_coins_10_title"),
                           Day(EDailyRewardType::GrantCoins20, "ui_daily_reward_coins_20_title")};
        Daily.Initialize(Player.Inventory, Player.Wallet);
        Flow.OnFinished.AddListener(&Popup, &Messages::Say);
    }
    ~DailyClaim() override { Flow.OnFinished.RemoveListener(&Popup, &Messages::Say); }

    bool Claim(std::size_t day) { return Flow.Claim(Daily, Rewards.Rewards[day], nullptr); }
};

} // namespace

// Each claim says once what it paid or that it paid nothing, and the streak's state is current
// right after it: the next day waits 24 hours.
TEST_F(DailyClaim, SaysWhatEachClaimPaidAndLeavesTheStreaksStateCurrent)
{
    const int coins = Player.Wallet.GetCoins();
    EXPECT_TRUE(Claim(0));
    EXPECT_EQ(Player.Wallet.GetCoins(), coins + 10);
    EXPECT_EQ(Daily.TimeState(), EDailyRewardClaimTimeState::BuildUpState);
    EXPECT_FALSE(Daily.IsClaimable(1));

    // Too early for day 2, and day 1 again: nothing is paid.
    EXPECT_FALSE(Claim(1));
    EXPECT_FALSE(Claim(0));
    EXPECT_EQ(Player.Wallet.GetCoins(), coins + 10);

    Player.AdvanceHours(24.5);
    EXPECT_TRUE(Claim(1));
    EXPECT_EQ(Player.Wallet.GetCoins(), coins + 30);
    EXPECT_EQ(Popup.Said,
              (std::vector<std::string>{"You claimed 10 coins.", "Error, couldn't claim reward",
                                        "Error, couldn't claim reward", "You claimed 20 coins."}));
}

TEST_F(DailyClaim, TheMessagesAreThePlayersLanguage)
{
    UseLanguage(Kestrum::LanguageCodes::de_de);
    EXPECT_TRUE(Claim(0));
    EXPECT_FALSE(Claim(0));
    ASSERT_EQ(Popup.Said.size(), 2u);
    const auto& texts = Kestrum::LocalizationManager::Instance();
    EXPECT_NE(Popup.Said[0], "You claimed 10 coins.");
    EXPECT_NE(Popup.Said[0].find("10"), std::string::npos);
    EXPECT_EQ(Popup.Said[1], texts.GetLocalizedValue(DailyClaimFlow::FAILED_KEY));
    EXPECT_NE(Popup.Said[1], DailyClaimFlow::FAILED_MESSAGE);
}

// A screen words "no reward" its own way: the level panel's message is not the shops'. Without a
// provider that answer comes at once.
TEST(RewardedAdFlowMessages, EachScreenSaysTheOutcomeInItsOwnWords)
{
    struct LanguageFiles : UiTestSupport::LanguageFiles
    {
        LanguageFiles() { UseLanguage(Kestrum::LanguageCodes::en_us); }
    } languages;
    Engine::ScopedLogCapture quiet;
    RewardedAdFlow shops;
    RewardedAdFlow levelPanel({MainMenuGameState::AD_NO_REWARD_KEY, MainMenuGameState::AD_NO_REWARD_MESSAGE});
    Messages shopSaid;
    Messages panelSaid;
    shops.OnFinished.AddListener(&shopSaid, &Messages::Say);
    levelPanel.OnFinished.AddListener(&panelSaid, &Messages::Say);

    levelPanel.Request(Ads::AdRewards::PRE_LEVEL_COIN_REWARD);
    shops.Request(Ads::AdRewards::SHOP_COIN_REWARD);
    EXPECT_FALSE(levelPanel.IsUnderWay());
    EXPECT_EQ(panelSaid.Said, std::vector<std::string>{"Error occurred no reward granted."});
    EXPECT_EQ(shopSaid.Said, std::vector<std::string>{"Reward has not been granted, error occured"});

    // What a grant gave is said the same way on every screen.
    levelPanel.OnGrantReward(Ads::AdRewards::PRE_LEVEL_COIN_REWARD);
    shops.OnGrantReward(Ads::AdRewards::PRE_LEVEL_COIN_REWARD);
    EXPECT_EQ(panelSaid.Said.back(), "You have been granted 10 coins");
    EXPECT_EQ(shopSaid.Said.back(), panelSaid.Said.back());

    // A screen that went says nothing of a late answer.
    levelPanel.Detach();
    levelPanel.OnNoReward();
    EXPECT_EQ(panelSaid.Said.size(), 2u);
    shops.OnFinished.RemoveListener(&shopSaid, &Messages::Say);
    levelPanel.OnFinished.RemoveListener(&panelSaid, &Messages::Say);
}
