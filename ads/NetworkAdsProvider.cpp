/*
 * Turns the advert service's events into answers for the caller's request. ShowRewardedAd stores
 * the reward and both handlers, then shows the loaded video or sets _waitingForRewardBasedAd, so
 * that OnAdLoaded shows it on arrival. The reward, close and load-failure events end in
 * AnswerRequest, which empties the stored request before calling a handler. The flags for loaded,
 * loading, showing and waiting decide what each step may do. Initialize has to come first, since a
 * request without _sdk gets no reward.
 */
#include "ads/NetworkAdsProvider.h"

#include "engine/ads/AdsSdk.h"
#include "engine/ads/IAdsSdk.h"
#include "engine/services/Log.h"

namespace Vantrel::Ads
{

using Engine::Ads::IRewardedVideoAd;

void NetworkAdsProvider::Initialize()
{
    Engine::Log::Message("[AdDebug] Initializing Ads...");
    // Only the first call subscribes, so calling Initialize again cannot double the listeners; it
    // merely asks for a video.
    if (_sdk == nullptr)
    {
        _sdk = &Engine::Ads::AdsSdk::Current();
        if (!_sdk->IsInitialized() && !_sdk->IsInitializing())
        {
            _sdk->Initialize(Identifiers.ApplicationId);
        }
        IRewardedVideoAd& video = _sdk->RewardedVideoAd();
        video.OnAdRewarded.AddListener(this, &NetworkAdsProvider::OnRewardAdSuccess);
        video.OnAdFailedToLoad.AddListener(this, &NetworkAdsProvider::OnRewardAdFailedToLoad);
        video.OnAdClosed.AddListener(this, &NetworkAdsProvider::OnAdClosed);
        video.OnAdLoaded.AddListener(this, &NetworkAdsProvider::OnAdLoaded);
    }
    RequestRewardBasedVideoAd();
}

void NetworkAdsProvider::RequestRewardBasedVideoAd()
{
    // A request made during a load relies on this return: no second load starts, and OnAdLoaded
    // serves it when the running one ends.
    if (_sdk == nullptr || _rewardBasedAdRequestInProgress || _rewardBasedAdLoaded)
    {
        return;
    }
    IRewardedVideoAd& video = _sdk->RewardedVideoAd();
    // Set before LoadAd, so that an outcome reported inside that call can clear the flag without
    // it being raised again afterwards.
    _rewardBasedAdRequestInProgress = true;
    Engine::Ads::AdRequest request;
    request.AddTestDevice(Identifiers.TestDeviceId);
    if (!video.LoadAd(request, Identifiers.RewardedAdUnitId))
    {
        // The service is loading or holds a video already: follow it.
        _rewardBasedAdRequestInProgress = video.IsLoading();
        _rewardBasedAdLoaded = video.IsLoaded();
        // A video already held is shown from here, without waiting for a load event.
        if (_rewardBasedAdLoaded && _waitingForRewardBasedAd)
        {
            ShowLoadedVideo();
        }
    }
}

void NetworkAdsProvider::ShowRewardedAd(const std::string&, const AdReward& reward,
                                        GrantRewardCallback onGrantReward, NoRewardCallback onNoRewardClose)
{
    // Read before the handlers are overwritten below, because IsRequestUnderWay looks at those
    // very members.
    const bool answerEarlier = IsRequestUnderWay();
    const NoRewardCallback earlier = _onRewardedAdFail;
    const std::uint64_t request = ++_requestCount;
    _rewardForCurrentAd = &reward;
    _onGrantRewardCallback = onGrantReward;
    _onRewardedAdFail = onNoRewardClose;
    if (answerEarlier)
    {
        Engine::Log::Warning("[AdDebug] A rewarded advert was asked for while another was under way; "
                             "the earlier request gets no reward");
        if (earlier)
        {
            earlier();
        }
        // If the earlier handler calls ShowRewardedAd itself, the counter moves on: this call
        // holds 5, the nested one makes it 6, and the mismatch stops this call. The nested call
        // found this request stored and has already answered its no-reward handler.
        if (request != _requestCount)
        {
            return; // the earlier caller asked again meanwhile: that request is the one under way now
        }
    }
    if (_sdk == nullptr)
    {
        Engine::Log::Error("[AdDebug] Rewarded advert asked for before Initialize");
        AnswerRequest(false);
        return;
    }
    if (_rewardBasedAdShowing)
    {
        return; // the video on screen answers this request
    }
    if (_rewardBasedAdLoaded)
    {
        ShowLoadedVideo();
        return;
    }
    // Raised before the load is asked for, because RequestRewardBasedVideoAd may find a video
    // ready and shows it only to a waiting request.
    _waitingForRewardBasedAd = true;
    RequestRewardBasedVideoAd();
}

void NetworkAdsProvider::ShowLoadedVideo()
{
    _waitingForRewardBasedAd = false;
    _rewardBasedAdLoaded = false; // a video is shown once
    // Reset for each showing; a true left from the previous video would make OnAdClosed swallow
    // the no-reward answer of this one.
    _wasRewardedForRequest = false;
    if (_sdk->RewardedVideoAd().Show())
    {
        _rewardBasedAdShowing = true;
        return;
    }
    Engine::Log::Error("[AdDebug] The loaded rewarded video could not be shown");
    // The loaded flag is already down, so the follow-up load is not skipped as unnecessary.
    OnRewardedAddShown(false);
}

void NetworkAdsProvider::ShowAd(const std::string&, Tools::Callback<> onAddClosed)
{
    if (onAddClosed)
    {
        onAddClosed();
    }
}

void NetworkAdsProvider::OnNormalAdShown(bool result)
{
    Engine::Log::Message(result ? "[AdDebug] The advert was shown" : "[AdDebug] The advert was not shown");
    const Tools::Callback<> callback = _normalAddCallback;
    _normalAddCallback = {};
    if (callback)
    {
        callback();
    }
}

void NetworkAdsProvider::OnAdLoaded()
{
    _rewardBasedAdLoaded = true;
    _rewardBasedAdRequestInProgress = false;
    // With nobody waiting the video is kept, and the next ShowRewardedAd can show it at once.
    if (_waitingForRewardBasedAd)
    {
        ShowLoadedVideo();
    }
}

void NetworkAdsProvider::OnRewardAdSuccess(const Engine::Ads::RewardItem&)
{
    _rewardBasedAdLoaded = false;
    _waitingForRewardBasedAd = false;
    // Lets OnAdClosed tell a paid video from one closed early; otherwise the close would count as
    // a second outcome.
    _wasRewardedForRequest = true;
    Engine::Log::Message("[AdDebug] OnRewardAdSuccess");
    OnRewardedAddShown(true);
}

void NetworkAdsProvider::OnAdClosed()
{
    // Cleared ahead of the early return, since a paid video leaves the screen here too; left true,
    // later requests would stop at the showing check.
    _rewardBasedAdShowing = false;
    if (_wasRewardedForRequest)
    {
        return; // reported when it was earned
    }
    _rewardBasedAdLoaded = false;
    _waitingForRewardBasedAd = false;
    Engine::Log::Error("[AdDebug] OnRewardClosed ");
    OnRewardedAddShown(false);
}

void NetworkAdsProvider::OnRewardAdFailedToLoad(const Engine::Ads::AdError& error)
{
    // A load made ahead can fail with no request stored; AnswerRequest then finds empty handlers
    // and calls nobody.
    _rewardBasedAdLoaded = false;
    _waitingForRewardBasedAd = false;
    _rewardBasedAdRequestInProgress = false;
    Engine::Log::ErrorFormat("[AdDebug] OnRewardAdFail {0}", error.Message);
    // No new load here: the next request starts one.
    AnswerRequest(false);
}

void NetworkAdsProvider::OnRewardedAddShown(bool result)
{
    // If the handler asks for another advert and that starts a load, the call below finds it in
    // progress and returns.
    AnswerRequest(result);
    RequestRewardBasedVideoAd();
}

void NetworkAdsProvider::AnswerRequest(bool result)
{
    Engine::Log::Message(result ? "[AdDebug] The rewarded advert ended with its reward"
                                : "[AdDebug] The rewarded advert ended without its reward");
    // Cleared before the call, so that a handler may ask for the next advert.
    const GrantRewardCallback grant = _onGrantRewardCallback;
    const NoRewardCallback noReward = _onRewardedAdFail;
    const AdReward* reward = _rewardForCurrentAd;
    _onGrantRewardCallback = {};
    _onRewardedAdFail = {};
    _rewardForCurrentAd = nullptr;
    if (result)
    {
        // An outcome whose own handler is empty is dropped; it does not fall back to the other
        // handler.
        if (grant && reward != nullptr)
        {
            grant(*reward);
        }
    }
    else if (noReward)
    {
        noReward();
    }
}

void NetworkAdsProvider::OnDestroy()
{
    Unsubscribe();
}

void NetworkAdsProvider::Unsubscribe()
{
    if (_sdk == nullptr)
    {
        return;
    }
    // Mirrors the subscriptions in Initialize; a listener left behind would be called on a
    // destroyed component.
    IRewardedVideoAd& video = _sdk->RewardedVideoAd();
    video.OnAdRewarded.RemoveListener(this, &NetworkAdsProvider::OnRewardAdSuccess);
    video.OnAdFailedToLoad.RemoveListener(this, &NetworkAdsProvider::OnRewardAdFailedToLoad);
    video.OnAdClosed.RemoveListener(this, &NetworkAdsProvider::OnAdClosed);
    video.OnAdLoaded.RemoveListener(this, &NetworkAdsProvider::OnAdLoaded);
    _sdk = nullptr;
}

} // namespace Vantrel::Ads
