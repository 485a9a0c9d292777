#pragma once

#include "engine/ads/IRewardedVideoAd.h"
#include "tools/Event.h"

#include <string>

namespace Engine::Ads
{

// The advertising service: started once with the application's identifier, it then serves
// the rewarded video. Loads asked for before the start has completed wait for it.
class IAdsSdk
{
public:
    virtual ~IAdsSdk() = default;

    // Starts the service; OnInitialized is raised in a later frame. False (warning logged)
    // when it was started already. Throws std::invalid_argument for an empty identifier.
    virtual bool Initialize(const std::string& applicationId) = 0;
    virtual bool IsInitialized() const = 0;
    // Started and not yet initialized.
    virtual bool IsInitializing() const = 0;

    virtual IRewardedVideoAd& RewardedVideoAd() = 0;

    Vantrel::Tools::Event<> OnInitialized;
};

} // namespace Engine::Ads
