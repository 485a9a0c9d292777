/*
 * Drives a simulated rewarded video service frame by frame and checks the exact frame in which
 * each of its events is raised. The fixture owns a headless world, the service and a log that
 * listens to it; a test changes the settings, makes a request, steps the host and compares the log
 * with expected "name@frame" strings. Order matters: the service is initialized, then asked to
 * load, then asked to show, and a delay read from the settings becomes frames at 60 a second. Some
 * tests also call back into the service from inside its listeners.
 */
#include "engine/ads/AdsIdentifiers.h"
#include "engine/ads/AdsSdk.h"
#include "engine/ads/SimulatedAdsSdk.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Ads;

namespace
{

// Every event of the service as "name@frame", in the order raised.
struct AdsEventLog
{
    // Null until Attach runs; Add reads the frame number through it, so no event may be logged
    // before that.
    const World* TheWorld = nullptr;
    std::vector<std::string> Events;
    std::vector<AdError> Errors;
    std::vector<RewardItem> Rewards;
    // Optional re-entrant calls made from inside the listeners.
    IRewardedVideoAd* ReloadOnReward = nullptr;
    IRewardedVideoAd* ReloadOnFailure = nullptr;
    IRewardedVideoAd* ShowOnLoaded = nullptr;
    // Holds what the last call made from a listener returned. It starts false, so a test that
    // expects true also proves that the listener ran.
    bool ReentrantCallAccepted = false;

    // Has to run before Initialize, or the initialized event would be missed. The service is given
    // this object's address, so the log must stay where it is while events can still be raised.
    void Attach(SimulatedAdsSdk& sdk)
    {
        TheWorld = &sdk.GetWorld();
        sdk.OnInitialized.AddListener(this, &AdsEventLog::OnInitialized);
        IRewardedVideoAd& video = sdk.RewardedVideoAd();
        video.OnAdLoaded.AddListener(this, &AdsEventLog::OnLoaded);
        video.OnAdFailedToLoad.AddListener(this, &AdsEventLog::OnFailed);
        video.OnAdOpened.AddListener(this, &AdsEventLog::OnOpened);
        video.OnAdRewarded.AddListener(this, &AdsEventLog::OnRewarded);
        video.OnAdClosed.AddListener(this, &AdsEventLog::OnClosed);
    }

    void Add(const char* name)
    {
        // The frame is read at the moment of the event, so a load that completes in frame 61 gives
        // "loaded@61".
        Events.push_back(std::string(name) + "@" + std::to_string(TheWorld->FrameCount()));
    }
    void OnInitialized() { Add("initialized"); }
    void OnLoaded()
    {
        // Logged before the re-entrant call, so the log keeps the order of the events even if that
        // call were to raise one itself.
        Add("loaded");
        if (ShowOnLoaded != nullptr)
        {
            ReentrantCallAccepted = ShowOnLoaded->Show();
        }
    }
    void OnFailed(const AdError& error)
    {
        Add("failed");
        Errors.push_back(error);
        if (ReloadOnFailure != nullptr)
        {
            // The pointer stays set, so every further failure would ask for another load; a test
            // that uses it should count its frames with that in mind.
            ReentrantCallAccepted = ReloadOnFailure->LoadAd(AdRequest(), "unit");
        }
    }
    void OnOpened() { Add("opened"); }
    void OnRewarded(const RewardItem& reward)
    {
        Add("rewarded");
        Rewards.push_back(reward);
        if (ReloadOnReward != nullptr)
        {
            ReentrantCallAccepted = ReloadOnReward->LoadAd(AdRequest(), "unit");
        }
    }
    void OnClosed() { Add("closed"); }
};

// Sets the device's reachability for a test and puts the previous one back.
class ScopedReachability
{
public:
    explicit ScopedReachability(NetworkReachability reachability)
        : _previous(Application::InternetReachability())
    {
        // The initializer list has already read the old value by now. Scopes can therefore be
        // nested: an inner one puts back what the outer one had set.
        Application::SetInternetReachability(reachability);
    }
    ~ScopedReachability() { Application::SetInternetReachability(_previous); }
    // A copy would put the old value back a second time, possibly after another scope has set its
    // own.
    ScopedReachability(const ScopedReachability&) = delete;
    ScopedReachability& operator=(const ScopedReachability&) = delete;

private:
    NetworkReachability _previous;
};

// Must build the same text as AdsEventLog::Add, since expected and logged events are compared as
// whole strings.
std::string At(const char* name, std::uint64_t frame)
{
    return std::string(name) + "@" + std::to_string(frame);
}

// A world stepped at 60 frames a second, a simulated service and the log of its events.
class AdsSdkTest : public ::testing::Test
{
protected:
    void SetUp() override { log.Attach(sdk); }

    std::uint64_t Frame() { return host.GetWorld().FrameCount(); }
    SimulatedRewardedVideoAd& Video() { return sdk.RewardedVideoAd(); }

    AdRequest TestRequest() const { return AdRequest().AddTestDevice(ids.TestDeviceId); }

    // Leaves "initialized" in the log, and callers count it. One step is enough with the default
    // delay, so from a new host the world is at frame 1 afterwards. It returns void because the
    // ASSERT macros need that.
    void InitializeNow()
    {
        ASSERT_TRUE(sdk.Initialize(ids.ApplicationId));
        host.Step();
        ASSERT_TRUE(sdk.IsInitialized());
    }

    // Initializes, loads and waits for the loaded event.
    void LoadNow()
    {
        InitializeNow();
        ASSERT_TRUE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
        // The wait is taken from the current settings, so a test that wants another load delay has
        // to set it before calling LoadNow.
        host.StepSeconds(sdk.Settings().LoadSeconds);
        ASSERT_TRUE(Video().IsLoaded());
        // Drops "initialized" and "loaded", so the tests that follow compare only what Show brings
        // about.
        log.Events.clear();
    }

    // Declaration order matters in these members: the device is online before the host and the
    // service exist, and the service is built from the host's world, so the host must come before
    // it and outlive it.
    ScopedReachability online{NetworkReachability::ReachableViaLocalAreaNetwork};
    HeadlessHost host;
    AdsIdentifiers ids;
    SimulatedAdsSdk sdk{host.GetWorld()};
    AdsEventLog log;
};

TEST_F(AdsSdkTest, InitializationCompletesInALaterFrameOnce)
{
    // The call that throws must leave nothing half started: the service is not initializing, and
    // the next Initialize is accepted.
    EXPECT_THROW(sdk.Initialize(""), std::invalid_argument);
    EXPECT_FALSE(sdk.IsInitializing());

    ASSERT_TRUE(sdk.Initialize(ids.ApplicationId));
    EXPECT_TRUE(sdk.IsInitializing());
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(log.Events.empty());
    host.Step();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.ApplicationId(), ids.ApplicationId);
    EXPECT_EQ(log.Events, std::vector<std::string>{At("initialized", 1)});

    // Opened after the accepted call, so the single warning counted belongs to the refused one.
    // That refusal must also leave the first application id in place.
    ScopedLogCapture capture;
    EXPECT_FALSE(sdk.Initialize("another"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    // Gives a second initialized event three frames in which to appear.
    host.Step(3);
    EXPECT_EQ(log.Events.size(), 1u);
    EXPECT_EQ(sdk.ApplicationId(), ids.ApplicationId);
}

TEST_F(AdsSdkTest, InitializationDelayIsASetting)
{
    sdk.Settings().InitializationSeconds = 0.5f;
    ASSERT_TRUE(sdk.Initialize(ids.ApplicationId));
    // Half a second is 30 frames: after 29 steps about 0.483 s have passed and the service must
    // still be waiting, and the 30th step completes it.
    host.Step(29);
    EXPECT_FALSE(sdk.IsInitialized());
    host.Step();
    EXPECT_EQ(log.Events, std::vector<std::string>{At("initialized", 30)});
}

// Frames is Seconds times 60 but at least 1: 0.25 s gives 15, and a delay of 0 still takes one
// frame.
struct LoadDelayCase
{
    float Seconds;
    int Frames; // at 60 frames a second
};

class AdsLoadDelay : public AdsSdkTest, public ::testing::WithParamInterface<LoadDelayCase>
{
};

TEST_P(AdsLoadDelay, LoadsInTheFirstFrameTheDelayHasPassed)
{
    sdk.Settings().LoadSeconds = GetParam().Seconds;
    InitializeNow();
    // Expected frames are counted from the request, not from the start of the world. Here that is
    // frame 1, so the 0.25 s case loads in frame 16.
    const std::uint64_t requested = Frame();
    ASSERT_TRUE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
    EXPECT_TRUE(Video().IsLoading());
    // For the zero delay this steps no frames, so the next check shows that LoadAd does not
    // complete the load inside the call.
    host.Step(GetParam().Frames - 1);
    EXPECT_FALSE(Video().IsLoaded());
    // The one event is "initialized", from InitializeNow.
    EXPECT_EQ(log.Events.size(), 1u);
    host.Step();
    EXPECT_TRUE(Video().IsLoaded());
    EXPECT_FALSE(Video().IsLoading());
    EXPECT_EQ(log.Events.back(), At("loaded", requested + static_cast<std::uint64_t>(GetParam().Frames)));

    // What was asked for, as a provider's tests read it.
    EXPECT_EQ(Video().LoadRequestCount(), 1);
    EXPECT_EQ(Video().LastAdUnitId(), ids.RewardedAdUnitId);
    EXPECT_TRUE(Video().LastRequest().NamesTestDevice(ids.TestDeviceId));
}

INSTANTIATE_TEST_SUITE_P(Delays, AdsLoadDelay,
                         ::testing::Values(LoadDelayCase{1.0f, 60}, LoadDelayCase{0.25f, 15},
                                           LoadDelayCase{0.0f, 1}));

TEST_F(AdsSdkTest, LoadAskedBeforeTheStartCompletesWaitsForIt)
{
    // As a provider does: start, then load at once in the same frame.
    ASSERT_TRUE(sdk.Initialize(ids.ApplicationId));
    ASSERT_TRUE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
    EXPECT_TRUE(Video().IsLoading());
    // Sixty frames from the request are not enough. The load delay starts to count when
    // initialization completes in frame 1, so the video is due in frame 61.
    host.StepSeconds(1.0f);
    EXPECT_FALSE(Video().IsLoaded());
    host.Step();
    EXPECT_EQ(log.Events, (std::vector<std::string>{At("initialized", 1), At("loaded", 61)}));
}

TEST_F(AdsSdkTest, LoadWhileLoadingOrLoadedIsRefused)
{
    InitializeNow();
    ScopedLogCapture capture;
    ASSERT_TRUE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
    // Refused twice, once while loading and once when loaded. Each refusal logs one warning and is
    // left out of LoadRequestCount.
    EXPECT_FALSE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
    host.StepSeconds(1.0f);
    ASSERT_TRUE(Video().IsLoaded());
    EXPECT_FALSE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_EQ(Video().LoadRequestCount(), 1);
    // Long enough for a wrongly accepted second load to raise its event.
    host.StepSeconds(2.0f);
    EXPECT_EQ(log.Events.size(), 2u); // initialized, one loaded
}

struct LoadFailureCase
{
    const char* Name;
    SimulatedLoadResult Result;
    NetworkReachability Reachability;
    bool Initialize;
    const char* AdUnit; // nullptr: the test ad unit
    AdErrorCode Code;
    const char* MessagePart;
    // The cases with 60 fail only after the load delay, while those with 1 fail in the next frame
    // without waiting for it.
    int Frames; // from the request to the failure, at 60 frames a second
};

class AdsLoadFailure : public AdsSdkTest, public ::testing::WithParamInterface<LoadFailureCase>
{
};

TEST_P(AdsLoadFailure, FailsWithItsCodeAndMessageAndCanLoadAgain)
{
    const LoadFailureCase& c = GetParam();
    sdk.Settings().LoadResult = c.Result;
    // Covers the fixture's online setting until the test body ends, so it also holds while the
    // load completes.
    ScopedReachability reachability(c.Reachability);
    if (c.Initialize)
    {
        InitializeNow();
    }
    // Removes "initialized" where there was one, so that both kinds of case start from an empty
    // log.
    log.Events.clear();
    log.ReloadOnFailure = &Video();
    const std::uint64_t requested = Frame();
    ASSERT_TRUE(Video().LoadAd(TestRequest(), c.AdUnit ? c.AdUnit : ids.RewardedAdUnitId));
    // Steps nothing when Frames is 1, which shows that even an immediate refusal is raised in the
    // next frame and not inside LoadAd. NoFill is requested in frame 1 and fails in frame 61;
    // NotInitialized is requested in frame 0 and fails in frame 1.
    host.Step(c.Frames - 1);
    EXPECT_TRUE(log.Events.empty());
    host.Step();
    ASSERT_EQ(log.Events,
              std::vector<std::string>{At("failed", requested + static_cast<std::uint64_t>(c.Frames))});
    // Fatal, because the lines below index the first error.
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_EQ(log.Errors[0].Code, c.Code);
    EXPECT_NE(log.Errors[0].Message.find(c.MessagePart), std::string::npos) << log.Errors[0].Message;
    EXPECT_FALSE(Video().IsLoaded());
    // The failure is settled before the listeners run: a listener may load again.
    EXPECT_TRUE(log.ReentrantCallAccepted);
    EXPECT_TRUE(Video().IsLoading());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AdsLoadFailure,
    ::testing::Values(LoadFailureCase{"NoFill", SimulatedLoadResult::NoFill,
                                      NetworkReachability::ReachableViaLocalAreaNetwork, true, nullptr,
                                      AdErrorCode::NoFill, "No fill", 60},
                      LoadFailureCase{"NetworkError", SimulatedLoadResult::NetworkError,
                                      NetworkReachability::ReachableViaCarrierDataNetwork, true, nullptr,
                                      AdErrorCode::NetworkError, "could not be fetched", 60},
                      LoadFailureCase{"Offline", SimulatedLoadResult::Fill, NetworkReachability::NotReachable,
                                      true, nullptr, AdErrorCode::NetworkError, "offline", 60},
                      LoadFailureCase{"NoAdUnit", SimulatedLoadResult::Fill,
                                      NetworkReachability::ReachableViaLocalAreaNetwork, true, "",
                                      AdErrorCode::InvalidRequest, "ad unit", 1},
                      LoadFailureCase{"NotInitialized", SimulatedLoadResult::Fill,
                                      NetworkReachability::ReachableViaLocalAreaNetwork, false, nullptr,
                                      AdErrorCode::NotInitialized, "not initialized", 1}),
    [](const ::testing::TestParamInfo<LoadFailureCase>& test) { return std::string(test.param.Name); });

TEST_F(AdsSdkTest, ReachabilityIsReadWhenTheLoadCompletes)
{
    InitializeNow();
    {
        // Offline when asked, back online before the delay is over: it loads.
        ScopedReachability offline(NetworkReachability::NotReachable);
        ASSERT_TRUE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
        host.StepSeconds(0.5f);
    }
    // The inner scope has ended, so the device is online again for the last 30 of the 60 frames.
    host.StepSeconds(0.5f);
    EXPECT_TRUE(Video().IsLoaded());
    // A loaded video refuses another load, so it is shown and watched to its end before the second
    // request.
    ASSERT_TRUE(Video().Show());
    host.StepSeconds(sdk.Settings().WatchSeconds);

    // Online when asked, offline when due: it fails.
    ASSERT_TRUE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
    host.StepSeconds(0.5f);
    ScopedReachability offline(NetworkReachability::NotReachable);
    host.StepSeconds(0.5f);
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_EQ(log.Errors[0].Code, AdErrorCode::NetworkError);
    EXPECT_FALSE(Video().IsLoaded());
}

TEST_F(AdsSdkTest, ShowOpensThenRewardsThenCloses)
{
    sdk.Settings().RewardAmount = 300;
    sdk.Settings().WatchSeconds = 2.0f;
    LoadNow();
    // Watch time counts from the call to Show, not from the opened event. Two seconds are 120
    // frames: one step opens the video, 118 more reach shown + 119 with nothing new, and the next
    // raises the reward and then the close in the same frame.
    const std::uint64_t shown = Frame();
    ASSERT_TRUE(Video().Show());
    EXPECT_TRUE(log.Events.empty()); // nothing is raised inside the call
    EXPECT_TRUE(Video().IsShowing());
    EXPECT_FALSE(Video().IsLoaded()); // shown once
    host.Step();
    EXPECT_EQ(log.Events, std::vector<std::string>{At("opened", shown + 1)});
    host.Step(118);
    EXPECT_EQ(log.Events.size(), 1u);
    host.Step();
    EXPECT_EQ(log.Events, (std::vector<std::string>{At("opened", shown + 1), At("rewarded", shown + 120),
                                                    At("closed", shown + 120)}));
    ASSERT_EQ(log.Rewards.size(), 1u);
    EXPECT_EQ(log.Rewards[0].Type, "coins");
    EXPECT_EQ(log.Rewards[0].Amount, 300);
    EXPECT_FALSE(Video().IsShowing());
    // Runs on past the end to show that neither the reward nor the close is repeated.
    host.StepSeconds(3.0f);
    EXPECT_EQ(log.Events.size(), 3u);
}

TEST_F(AdsSdkTest, SkippedVideoClosesWithoutReward)
{
    sdk.Settings().Skip = true;
    sdk.Settings().SkipAfterSeconds = 0.5f;
    LoadNow();
    const std::uint64_t shown = Frame();
    ASSERT_TRUE(Video().Show());
    // Runs a second beyond the full watch time, so a reward still scheduled after the skip would
    // show up. The close itself is due at 0.5 s, which is 30 frames after Show.
    host.StepSeconds(sdk.Settings().WatchSeconds + 1.0f);
    EXPECT_EQ(log.Events, (std::vector<std::string>{At("opened", shown + 1), At("closed", shown + 30)}));
    EXPECT_TRUE(log.Rewards.empty());
}

TEST_F(AdsSdkTest, ShowWithoutALoadedVideoIsRefused)
{
    ScopedLogCapture capture;
    EXPECT_FALSE(Video().Show()); // nothing started
    InitializeNow();
    EXPECT_FALSE(Video().Show()); // nothing asked for
    ASSERT_TRUE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
    // A refused Show is not kept for later: the load goes on undisturbed to frame 61, and no
    // opened event follows it.
    EXPECT_FALSE(Video().Show()); // still loading
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(capture.Contains("no rewarded video is loaded"));
    host.StepSeconds(1.0f);
    EXPECT_EQ(log.Events, (std::vector<std::string>{At("initialized", 1), At("loaded", 61)}));
}

TEST_F(AdsSdkTest, EachLoadedVideoIsShownOnce)
{
    LoadNow();
    ScopedLogCapture capture;
    ASSERT_TRUE(Video().Show());
    EXPECT_FALSE(Video().Show()); // while it shows
    host.StepSeconds(sdk.Settings().WatchSeconds);
    EXPECT_FALSE(Video().Show()); // after it closed
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(capture.Contains("showing already"));
    // Waits another full watch time, in which a wrongly accepted Show would have earned a second
    // reward.
    host.StepSeconds(sdk.Settings().WatchSeconds);
    EXPECT_EQ(log.Rewards.size(), 1u);
    // Matches the start of the text only, because each event ends in its own frame number.
    EXPECT_EQ(std::count_if(log.Events.begin(), log.Events.end(),
                            [](const std::string& e) { return e.rfind("closed", 0) == 0; }),
              1);
}

TEST_F(AdsSdkTest, NextVideoLoadsWhileTheFirstCloses)
{
    // As a provider does: the next load is asked for from the reward handler.
    sdk.Settings().WatchSeconds = 1.0f;
    LoadNow();
    // The reward handler asks for the load before the closed event is raised, so the service must
    // accept a new load while the old video is still finishing. The close must still follow in the
    // same frame.
    log.ReloadOnReward = &Video();
    const std::uint64_t shown = Frame();
    ASSERT_TRUE(Video().Show());
    // Just long enough: the reward comes at shown + 60, and the load asked for there completes 60
    // frames later, at shown + 120.
    host.StepSeconds(2.0f);
    EXPECT_TRUE(log.ReentrantCallAccepted);
    EXPECT_EQ(log.Events, (std::vector<std::string>{At("opened", shown + 1), At("rewarded", shown + 60),
                                                    At("closed", shown + 60), At("loaded", shown + 120)}));
    EXPECT_EQ(Video().LoadRequestCount(), 2);
}

TEST_F(AdsSdkTest, ShowAskedFromTheLoadedHandlerOpensInTheNextFrame)
{
    InitializeNow();
    // The video must already count as loaded when the listeners run, or this Show would be
    // refused.
    log.ShowOnLoaded = &Video();
    const std::uint64_t requested = Frame();
    ASSERT_TRUE(Video().LoadAd(TestRequest(), ids.RewardedAdUnitId));
    host.StepSeconds(1.0f);
    // The loaded event falls in the last frame of the second before, frame 61, so one more step is
    // needed to see the video open in frame 62.
    host.Step();
    EXPECT_TRUE(log.ReentrantCallAccepted);
    EXPECT_EQ(log.Events, (std::vector<std::string>{At("initialized", 1), At("loaded", requested + 60),
                                                    At("opened", requested + 61)}));
}

TEST_F(AdsSdkTest, RunsOnUnscaledTime)
{
    // Set before LoadNow, so that starting, loading and watching all have to advance with the time
    // scale at 0.
    host.GetWorld().SetTimeScale(0.0f); // a paused game does not hold the service up
    LoadNow();
    ASSERT_TRUE(Video().Show());
    host.StepSeconds(sdk.Settings().WatchSeconds);
    EXPECT_EQ(log.Rewards.size(), 1u);
}

TEST(AdsSdkAccess, CurrentIsTheWorldsSimulatedServiceUnlessOneIsInstalled)
{
    HeadlessHost host;
    IAdsSdk& simulated = AdsSdk::Current();
    // Current must hand out the world's own service and not a separate one, and the same object on
    // each call.
    EXPECT_EQ(&simulated, &host.GetWorld().Service<SimulatedAdsSdk>());
    EXPECT_EQ(&AdsSdk::Current(), &simulated);

    SimulatedAdsSdk installed(host.GetWorld());
    {
        // Installs the other service for this block only; when the scope ends, Current goes back
        // to the world's.
        ScopedAdsSdk use(installed);
        EXPECT_EQ(&AdsSdk::Current(), &installed);
    }
    EXPECT_EQ(&AdsSdk::Current(), &simulated);

    // The service made on first use is stepped by its world like any other.
    ASSERT_TRUE(simulated.Initialize("app"));
    host.Step();
    EXPECT_TRUE(simulated.IsInitialized());
}

} // namespace
