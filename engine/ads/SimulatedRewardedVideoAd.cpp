/*
 * Simulates a rewarded video with two independent state machines, one for the load and one for the
 * show. LoadAd and Show only check and record a request; the events come from Advance, which the
 * service calls each frame. Each machine remembers the frame its stage began in and does nothing
 * until a later one, which keeps events out of the calls that cause them. Because the machines are
 * separate, the next video can load while one is showing.
 */
#include "engine/ads/SimulatedRewardedVideoAd.h"

#include "engine/ads/SimulatedAdsSdk.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <stdexcept>

namespace Engine::Ads
{

namespace
{
// Absorbs rounding in the countdowns: taking 0.1 from 1.0 ten times in doubles leaves about 1e-16,
// which would otherwise cost one more frame.
constexpr double WAIT_EPSILON = 1e-6;
}

bool SimulatedRewardedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId)
{
    if (IsLoading())
    {
        Log::Warning("[Ads] Load refused: a rewarded video is loading already");
        return false;
    }
    if (IsLoaded())
    {
        Log::Warning("[Ads] Load refused: a rewarded video is loaded and not shown yet");
        return false;
    }
    ++_loadRequests;
    _lastRequest = request;
    _lastAdUnitId = adUnitId;
    const std::uint64_t frame = _sdk.GetWorld().FrameCount();
    if (_sdk.IsInitialized())
    {
        StartLoading(frame);
    }
    else
    {
        // Also entered when the service was never started; StepLoad then reports NotInitialized in
        // a later frame, so the caller learns of it through the event and not from the return
        // value.
        _load = LoadState::WaitingForInitialization;
        _loadFrame = frame;
    }
    return true;
}

bool SimulatedRewardedVideoAd::Show()
{
    if (IsShowing())
    {
        Log::Warning("[Ads] Show refused: a rewarded video is showing already");
        return false;
    }
    if (!IsLoaded())
    {
        Log::Warning("[Ads] Show refused: no rewarded video is loaded");
        return false;
    }
    const SimulatedAdsSettings& settings = _sdk.Settings();
    _load = LoadState::None; // a video is shown once
    _show = ShowState::Opening;
    _showFrame = _sdk.GetWorld().FrameCount();
    _showSkipped = settings.Skip;
    // Skip, the duration and the reward are copied now, so changing the settings during the show
    // affects only the next one.
    _showRemaining = settings.Skip ? settings.SkipAfterSeconds : settings.WatchSeconds;
    _showReward = RewardItem{settings.RewardType, settings.RewardAmount};
    return true;
}

void SimulatedRewardedVideoAd::Advance(std::uint64_t frame, double deltaTime)
{
    // A listener of OnAdLoaded may call Show during this step; that show carries the current frame
    // number, so StepShow leaves it for the next frame.
    StepLoad(frame, deltaTime);
    StepShow(frame, deltaTime);
}

void SimulatedRewardedVideoAd::StartLoading(std::uint64_t frame)
{
    _load = LoadState::Loading;
    _loadFrame = frame;
    _loadRemaining = _sdk.Settings().LoadSeconds;
}

void SimulatedRewardedVideoAd::StepLoad(std::uint64_t frame, double deltaTime)
{
    // Stages begun in this frame (by a listener) go on in the next one.
    if (frame <= _loadFrame)
    {
        return;
    }
    if (_load == LoadState::WaitingForInitialization)
    {
        // While the service is still starting neither branch applies, and the load keeps waiting.
        if (_sdk.IsInitialized())
        {
            StartLoading(frame); // the delay counts from the next frame
        }
        else if (!_sdk.IsInitializing())
        {
            FailLoad(AdErrorCode::NotInitialized, "The advertising service is not initialized");
        }
        return;
    }
    if (_load != LoadState::Loading)
    {
        return;
    }
    // Checked before the countdown, so an empty identifier fails on the first step whatever
    // LoadSeconds is.
    if (_lastAdUnitId.empty())
    {
        FailLoad(AdErrorCode::InvalidRequest, "Invalid request: no ad unit identifier");
        return;
    }
    // With LoadSeconds 1.0 and frames of 0.25 seconds, a load started in frame 10 leaves 0.75
    // after frame 11 and ends in frame 14.
    _loadRemaining -= deltaTime;
    if (_loadRemaining > WAIT_EPSILON)
    {
        return;
    }
    if (Application::InternetReachability() == NetworkReachability::NotReachable)
    {
        FailLoad(AdErrorCode::NetworkError, "Network error: the device is offline");
        return;
    }
    switch (_sdk.Settings().LoadResult)
    {
    case SimulatedLoadResult::Fill:
        FinishLoad();
        return;
    case SimulatedLoadResult::NoFill:
        FailLoad(AdErrorCode::NoFill, "No fill: no advert is available for this ad unit");
        return;
    case SimulatedLoadResult::NetworkError:
        FailLoad(AdErrorCode::NetworkError, "Network error: the advert could not be fetched");
        return;
    }
    // Reached only if the setting holds a value outside the enumeration, since each case above
    // returns.
    throw std::invalid_argument("unknown simulated load result");
}

void SimulatedRewardedVideoAd::FinishLoad()
{
    // Set before the event, so that a listener can call Show straight away.
    _load = LoadState::Loaded;
    OnAdLoaded.Invoke();
}

void SimulatedRewardedVideoAd::FailLoad(AdErrorCode code, std::string message)
{
    // Settled before the listeners run, so that they may load again.
    _load = LoadState::None;
    const AdError error{code, std::move(message)};
    OnAdFailedToLoad.Invoke(error);
}

void SimulatedRewardedVideoAd::StepShow(std::uint64_t frame, double deltaTime)
{
    if (_show == ShowState::None || frame <= _showFrame)
    {
        return;
    }
    if (_show == ShowState::Opening)
    {
        // The countdown below runs in this same frame, so a duration of 0 raises opened, rewarded
        // and closed one after another in a single step.
        _show = ShowState::Playing;
        OnAdOpened.Invoke();
    }
    // Listeners cannot end a show, so it is still playing here.
    _showRemaining -= deltaTime;
    if (_showRemaining > WAIT_EPSILON)
    {
        return;
    }
    if (!_showSkipped)
    {
        // Still counts as showing, so a Show made by a reward listener is refused until the video
        // has closed.
        _show = ShowState::Rewarding;
        const RewardItem reward = _showReward;
        OnAdRewarded.Invoke(reward);
    }
    // Cleared before the event, so that a listener of OnAdClosed can show the next video if one is
    // already loaded.
    _show = ShowState::None;
    OnAdClosed.Invoke();
}

} // namespace Engine::Ads
