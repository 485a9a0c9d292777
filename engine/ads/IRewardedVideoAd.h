#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/RewardItem.h"
#include "tools/Event.h"

#include <string>

namespace Engine::Ads
{

// The advertising service's rewarded video: load one for an ad unit, then show it once.
// Every outcome is an event raised on the main thread in a later frame than the call that
// caused it, never inside that call. Listeners must be removed before their receiver goes.
//
// A load ends with OnAdLoaded or OnAdFailedToLoad. A show raises OnAdOpened, then either
// OnAdRewarded followed by OnAdClosed (watched to the end) or OnAdClosed alone (closed early).
// A new load may be started while a video is showing.
class IRewardedVideoAd
{
public:
    virtual ~IRewardedVideoAd() = default;

    // Starts loading a video for the ad unit. False (warning logged) while a load is under way
    // or a video is loaded and not yet shown.
    virtual bool LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    // Shows the loaded video. False (warning logged) when none is loaded or one is showing.
    // Each loaded video is shown at most once.
    virtual bool Show() = 0;

    virtual bool IsLoaded() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsShowing() const = 0;

    Vantrel::Tools::Event<> OnAdLoaded;
    Vantrel::Tools::Event<const AdError&> OnAdFailedToLoad;
    Vantrel::Tools::Event<> OnAdOpened;
    Vantrel::Tools::Event<const RewardItem&> OnAdRewarded;
    Vantrel::Tools::Event<> OnAdClosed;
};

} // namespace Engine::Ads
