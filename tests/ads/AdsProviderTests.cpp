/*
 * Runs two advert providers, a mock that answers after a delay and one that uses a simulated
 * advert service, and checks which answer each request gets and when. Caller records the answers,
 * while the fixtures supply the host whose StepSeconds moves time on, so checks can be placed
 * before and after a load or a video ends. Tests change the service's settings before the load or
 * video they are meant to affect. The last test needs no host: it applies the rewards straight to
 * a player's wallet and inventory.
 */
#include "ads/AdRewards.h"
#include "ads/MockAdProvider.h"
#include "ads/NetworkAdsProvider.h"
#include "engine/ads/SimulatedAdsSdk.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "tests/economy/EconomyTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Vantrel;
using namespace Vantrel::Ads;

namespace
{

// One place that asks for adverts: every answer it got, in order.
struct Caller
{
    std::vector<std::string> Answers;
    // The address of the last reward granted, so a test can check that the provider handed back
    // the very object it was given and not an equal copy. A "no reward" answer leaves it as it
    // was.
    const AdReward* Granted = nullptr;

    void OnGrantReward(const AdReward& reward)
    {
        Answers.emplace_back("granted " + reward.ToString());
        Granted = &reward;
    }
    void OnNoReward() { Answers.emplace_back("no reward"); }

    void Ask(IAdsProvider& provider, const AdReward& reward = AdRewards::SHOP_COIN_REWARD)
    {
        // Both callbacks point at this Caller, so it has to live until the answer has come or the
        // provider is gone.
        provider.ShowRewardedAd("", reward, {this, &Caller::OnGrantReward}, {this, &Caller::OnNoReward});
    }
};

using Answers = std::vector<std::string>;

struct AdsFixture : ::testing::Test
{
    Engine::ScopedLogCapture Quiet;
    // Read before the constructor body changes it. The setting belongs to the whole application,
    // so the destructor puts it back for the tests that follow.
    Engine::NetworkReachability Reachability = Engine::Application::InternetReachability();
    Engine::HeadlessHost Host;
    Engine::GameObject* Root = Engine::GameObject::Create("GameApp");

    AdsFixture()
    {
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~AdsFixture() override { Engine::Application::SetInternetReachability(Reachability); }

    Engine::Ads::SimulatedAdsSdk& Sdk() { return Host.GetWorld().Service<Engine::Ads::SimulatedAdsSdk>(); }
};

// Adds the provider but does not initialize it, so a test can still change settings or identifiers
// before the first load.
struct NetworkFixture : AdsFixture
{
    NetworkAdsProvider* Provider = Root->AddComponent<NetworkAdsProvider>();

    NetworkFixture()
    {
        // With these times a step of 1.5 s covers a load, and one of 7 s covers a load and a whole
        // video (1 + 5 = 6 s).
        Sdk().Settings().LoadSeconds = 1.0f;
        Sdk().Settings().WatchSeconds = 5.0f;
    }
    // Starts the provider and lets its first video load.
    void StartLoaded()
    {
        Provider->Initialize();
        Host.StepSeconds(1.5f);
        // A failed ASSERT returns from this helper only; the calling test goes on, already marked
        // as failed.
        ASSERT_TRUE(Provider->IsAdLoaded());
    }
};

} // namespace

TEST_F(AdsFixture, TheMockGrantsEachRequestOneSecondLaterWithTheRewardPassedIn)
{
    auto* mock = Root->AddComponent<MockAdProvider>();
    Caller shop;
    Caller level;
    shop.Ask(*mock);
    EXPECT_TRUE(shop.Answers.empty());
    Host.StepSeconds(0.5f);
    EXPECT_TRUE(shop.Answers.empty()) << "not initialized: no reward, after the same second";
    Host.StepSeconds(0.6f);
    EXPECT_EQ(shop.Answers, Answers{"no reward"});

    mock->Initialize();
    shop.Answers.clear();
    shop.Ask(*mock, AdRewards::SHOP_HEARTS_REWARD);
    Host.StepSeconds(0.5f);
    level.Ask(*mock, AdRewards::PRE_LEVEL_COIN_REWARD);
    // The hearts were asked for 1.05 s ago and the coins 0.55 s ago, so only the first answer is
    // due. The next 0.5 s brings the coins to 1.05 s. This shows that overlapping requests keep
    // their own time and reward.
    Host.StepSeconds(0.55f);
    EXPECT_EQ(shop.Answers, Answers{"granted 3 hearts"});
    EXPECT_EQ(shop.Granted, &AdRewards::SHOP_HEARTS_REWARD);
    EXPECT_TRUE(level.Answers.empty());
    Host.StepSeconds(0.5f);
    EXPECT_EQ(level.Answers, Answers{"granted 10 coins"});
    EXPECT_TRUE(mock->IsUserElegibleForRewardedAd());
}

TEST_F(NetworkFixture, AVideoPaysWhenRewardedAndNotWhenClosedWithoutReward)
{
    StartLoaded();
    // Taken as a base because StartLoaded has already caused a load.
    const int loads = Sdk().RewardedVideoAd().LoadRequestCount();
    Caller shop;
    shop.Ask(*Provider);
    EXPECT_TRUE(Sdk().RewardedVideoAd().IsShowing()) << "a loaded video is shown at once";
    Host.StepSeconds(4.0f);
    EXPECT_TRUE(shop.Answers.empty());
    // 5.5 s in all, just past the 5 s a video takes to pay.
    Host.StepSeconds(1.5f);
    EXPECT_EQ(shop.Answers, Answers{"granted 300 coins"}) << "the close after the reward says nothing more";
    EXPECT_EQ(shop.Granted, &AdRewards::SHOP_COIN_REWARD);
    EXPECT_EQ(Sdk().RewardedVideoAd().LoadRequestCount(), loads + 1) << "the next video is loaded";

    Sdk().Settings().Skip = true;
    // Lets the next video finish loading, so that the request below is shown at once and the 2 s
    // after it are spent on the video alone.
    Host.StepSeconds(1.5f);
    shop.Answers.clear();
    shop.Ask(*Provider);
    Host.StepSeconds(2.0f);
    EXPECT_EQ(shop.Answers, Answers{"no reward"});
}

TEST_F(NetworkFixture, AVideoThatFailsToLoadSaysSoPaysNothingAndIsNotReloadedInALoop)
{
    // Set before Initialize, which starts the first load.
    Sdk().Settings().LoadResult = Engine::Ads::SimulatedLoadResult::NoFill;
    Provider->Initialize();
    Host.StepSeconds(1.5f);
    EXPECT_EQ(Sdk().RewardedVideoAd().LoadRequestCount(), 1);
    Caller shop;
    shop.Ask(*Provider);
    EXPECT_EQ(Sdk().RewardedVideoAd().LoadRequestCount(), 2) << "a request loads one";
    Host.StepSeconds(1.5f);
    EXPECT_EQ(shop.Answers, Answers{"no reward"});
    // Long enough for several loads of 1 s each, so a provider that retried by itself would raise
    // the count.
    Host.StepSeconds(10.0f);
    EXPECT_EQ(Sdk().RewardedVideoAd().LoadRequestCount(), 2);
    EXPECT_FALSE(Provider->IsLoadInProgress());

    // Once adverts are there again, the next request gets one.
    Sdk().Settings().LoadResult = Engine::Ads::SimulatedLoadResult::Fill;
    shop.Answers.clear();
    shop.Ask(*Provider);
    Host.StepSeconds(7.0f);
    EXPECT_EQ(shop.Answers, Answers{"granted 300 coins"});
}

TEST_F(NetworkFixture, ASecondRequestAnswersTheFirstWithNoReward)
{
    // No time passes after this, so the first video is still loading when both requests arrive and
    // the second takes the place of the first.
    Provider->Initialize();
    Caller coinShop;
    Caller heartShop;
    coinShop.Ask(*Provider);
    heartShop.Ask(*Provider, AdRewards::SHOP_HEARTS_REWARD);
    EXPECT_EQ(coinShop.Answers, Answers{"no reward"}) << "answered at once, so its wait panel closes";
    Host.StepSeconds(7.0f);
    EXPECT_EQ(coinShop.Answers, Answers{"no reward"});
    EXPECT_EQ(heartShop.Answers, Answers{"granted 3 hearts"});

    // Also while a video is on screen: the one watching it is paid.
    Host.StepSeconds(1.5f);
    coinShop.Answers.clear();
    heartShop.Answers.clear();
    coinShop.Ask(*Provider);
    Host.StepSeconds(1.0f);
    // Asked 1 s into the video that the coin shop started. The 5 s below bring it to 6 s, past its
    // end, and its reward goes to the heart shop.
    heartShop.Ask(*Provider, AdRewards::SHOP_HEARTS_REWARD);
    Host.StepSeconds(5.0f);
    EXPECT_EQ(coinShop.Answers, Answers{"no reward"});
    EXPECT_EQ(heartShop.Answers, Answers{"granted 3 hearts"});
}

TEST_F(NetworkFixture, RequestsNameTheAdUnitAndTheTestDevice)
{
    // Changed before StartLoaded, so that the first load request already carries it.
    Provider->Identifiers.RewardedAdUnitId = "sim-ads-0000000000000001/0000000000077";
    StartLoaded();
    const Engine::Ads::SimulatedRewardedVideoAd& video = Sdk().RewardedVideoAd();
    EXPECT_EQ(Sdk().ApplicationId(), Provider->Identifiers.ApplicationId);
    EXPECT_EQ(video.LastAdUnitId(), "sim-ads-0000000000000001/0000000000077");
    EXPECT_TRUE(video.LastRequest().NamesTestDevice(Provider->Identifiers.TestDeviceId));
}

TEST_F(NetworkFixture, AProviderGoneStopsListeningToTheService)
{
    StartLoaded();
    Caller shop;
    shop.Ask(*Provider);
    // Destroyed while the video runs. The 6 s that follow pass the moment it would have paid, so a
    // listener left behind would show up as an answer or in the count.
    Engine::GameObject::Destroy(Root);
    Host.StepSeconds(6.0f);
    EXPECT_TRUE(shop.Answers.empty());
    EXPECT_EQ(Sdk().RewardedVideoAd().OnAdClosed.ListenerCount(), 0u);
}

TEST(AdRewards, EachRewardNamesAndGrantsWhatItPays)
{
    Engine::ScopedLogCapture quiet;
    struct Case
    {
        const AdReward& Reward;
        const char* Text;
        int Coins;
        int Hearts;
    } cases[] = {
        {AdRewards::SHOP_COIN_REWARD, "300 coins", 300, 0},
        {AdRewards::SHOP_HEARTS_REWARD, "3 hearts", 0, 3},
        {AdRewards::PRE_LEVEL_COIN_REWARD, "10 coins", 10, 0},
        {AdRewards::LEVEL_AFTER_WIN_REWARD, "10 coins", 10, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        EconomyTests::Player player;
        // Leaves one heart of five, so that a reward of three fits under the limit: 1 + 3 = 4.
        // Each case has a new player, so nothing carries over.
        player.Inventory.ModifyHearts(-4);
        const int coins = player.Wallet.GetCoins();
        EXPECT_EQ(c.Reward.ToString(), c.Text);
        c.Reward.ExecuteOnAdSuccess(player.Wallet, player.Inventory);
        EXPECT_EQ(player.Wallet.GetCoins(), coins + c.Coins);
        EXPECT_EQ(player.Inventory.GetHearts(), 1 + c.Hearts);
    }
    EconomyTests::Player player;
    // Four hearts plus three would be seven, which the limit cuts to five.
    player.Inventory.ModifyHearts(-1);
    AdRewards::SHOP_HEARTS_REWARD.ExecuteOnAdSuccess(player.Wallet, player.Inventory);
    EXPECT_EQ(player.Inventory.GetHearts(), 5) << "never more than five";
    EXPECT_EQ(ScoreMultiplicationAdReward(10).ToString(), "10 coins");
    EXPECT_EQ(CoinAdReward(1).ToString(), "1 coin");
}
