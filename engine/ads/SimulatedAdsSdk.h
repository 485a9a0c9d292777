#pragma once

#include "engine/ads/IAdsSdk.h"
#include "engine/ads/SimulatedAdsSettings.h"
#include "engine/ads/SimulatedRewardedVideoAd.h"
#include "engine/core/World.h"

#include <cstdint>
#include <string>

namespace Engine::Ads
{

// An advertising service that shows nothing and raises the events a real one would, after
// simulated delays of unscaled frame time: the start completes in a later frame, a load
// after LoadSeconds (loaded, or failed as set or while the device is offline), a show opens
// in the next frame and is rewarded and closed after WatchSeconds (closed early on Skip).
// Everything is raised from the world's frame, before the components' Update.
//
//     SimulatedAdsSdk& sdk = world.Service<SimulatedAdsSdk>();  // or a local one in tests
//     sdk.Settings().LoadResult = SimulatedLoadResult::NoFill;
//
// It must not outlive its world.
class SimulatedAdsSdk final : public IAdsSdk, public IWorldService, private IFrameHook
{
public:
    explicit SimulatedAdsSdk(World& world, SimulatedAdsSettings settings = {});
    ~SimulatedAdsSdk() override;
    SimulatedAdsSdk(const SimulatedAdsSdk&) = delete;
    SimulatedAdsSdk& operator=(const SimulatedAdsSdk&) = delete;

    bool Initialize(const std::string& applicationId) override;
    bool IsInitialized() const override { return _init == InitState::Done; }
    bool IsInitializing() const override { return _init == InitState::Starting; }
    SimulatedRewardedVideoAd& RewardedVideoAd() override { return _video; }

    // Read when each operation is decided; may be changed at any time.
    SimulatedAdsSettings& Settings() { return _settings; }
    const SimulatedAdsSettings& Settings() const { return _settings; }

    const std::string& ApplicationId() const { return _applicationId; }
    World& GetWorld() const { return *_world; }

private:
    enum class InitState
    {
        NotStarted,
        Starting,
        Done
    };

    void BeforeUpdate(float deltaTime) override;

    World* _world;
    SimulatedAdsSettings _settings;
    SimulatedRewardedVideoAd _video;
    InitState _init = InitState::NotStarted;
    std::string _applicationId;
    std::uint64_t _initFrame = 0;
    double _initRemaining = 0.0;
};

} // namespace Engine::Ads
