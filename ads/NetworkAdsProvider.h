#pragma once

#include "ads/IAdsProvider.h"
#include "engine/ads/AdsIdentifiers.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace Engine::Ads
{
class IAdsSdk;
struct AdError;
struct RewardItem;
} // namespace Engine::Ads

namespace Vantrel::Ads
{

// Rewarded adverts from the advertising service (Engine::Ads::AdsSdk::Current()): one video is
// loaded ahead, shown when a caller asks for it (or as soon as it has loaded), and the next one
// is loaded after each advert that was shown.
//
//   idle -> loading -> ready -> showing -> answered (grant or no reward) -> loading ...
//
// A load that fails answers a waiting caller with no reward and loads nothing more until the
// next request (no retry loop while there is no advert to have). A request made while another
// is under way answers the earlier caller with no reward; the later one is answered by what
// follows. A video closed after it has paid its reward reports nothing more.
class NetworkAdsProvider final : public Engine::Component, public IAdsProvider
{
public:
    // The application, ad unit and test-device identifiers (settings).
    Engine::Ads::AdsIdentifiers Identifiers;

    NetworkAdsProvider() = default;
    // A copy of a template takes its settings only; it starts uninitialized.
    NetworkAdsProvider(const NetworkAdsProvider& other) : Component(other), Identifiers(other.Identifiers) {}

    // Starts the service, listens to its rewarded video and loads the first video.
    void Initialize() override;
    // Loads a video unless one is loaded or loading.
    void RequestRewardBasedVideoAd();
    void ShowRewardedAd(const std::string& id, const AdReward& reward, GrantRewardCallback onGrantReward,
                        NoRewardCallback onNoRewardClose) override;
    // No advert is shown; onAddClosed at once.
    void ShowAd(const std::string& id, Tools::Callback<> onAddClosed) override;
    bool IsUserElegibleForRewardedAd() const override { return true; }
    void OnNormalAdShown(bool result);

    bool IsAdLoaded() const { return _rewardBasedAdLoaded; }
    bool IsLoadInProgress() const { return _rewardBasedAdRequestInProgress; }
    bool IsRequestUnderWay() const
    {
        return static_cast<bool>(_onGrantRewardCallback) || static_cast<bool>(_onRewardedAdFail);
    }

protected:
    void OnDestroy() override;

private:
    void OnAdLoaded();
    void OnRewardAdSuccess(const Engine::Ads::RewardItem& item);
    void OnAdClosed();
    void OnRewardAdFailedToLoad(const Engine::Ads::AdError& error);
    // The request's answer, then the next video is loaded.
    void OnRewardedAddShown(bool result);
    // Calls the request's handler for the outcome, once.
    void AnswerRequest(bool result);
    void ShowLoadedVideo();
    void Unsubscribe();

    Engine::Ads::IAdsSdk* _sdk = nullptr;
    Tools::Callback<> _normalAddCallback;
    GrantRewardCallback _onGrantRewardCallback;
    NoRewardCallback _onRewardedAdFail;
    const AdReward* _rewardForCurrentAd = nullptr;
    std::uint64_t _requestCount = 0;
    bool _rewardBasedAdLoaded = false;
    bool _waitingForRewardBasedAd = false;
    bool _rewardBasedAdRequestInProgress = false;
    bool _rewardBasedAdShowing = false;
    bool _wasRewardedForRequest = false;
};

} // namespace Vantrel::Ads
