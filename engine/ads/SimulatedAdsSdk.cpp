/*
 * Runs the simulated service from a frame hook: Initialize only records the start, and
 * BeforeUpdate counts the delay down, raises OnInitialized and then steps the video. The video
 * reads its settings and the start state from here.
 */
#include "engine/ads/SimulatedAdsSdk.h"

#include "engine/services/Log.h"

#include <stdexcept>
#include <utility>

namespace Engine::Ads
{

namespace
{
constexpr double WAIT_EPSILON = 1e-6;
}

// The video receives this object while it is still being built, so its constructor may store the
// reference but not use it.
SimulatedAdsSdk::SimulatedAdsSdk(World& world, SimulatedAdsSettings settings)
    : _world(&world), _settings(std::move(settings)), _video(*this)
{
    _world->AddFrameHook(this);
}

SimulatedAdsSdk::~SimulatedAdsSdk()
{
    if (World::CurrentOrNull() == _world)
    {
        _world->RemoveFrameHook(this);
    }
}

bool SimulatedAdsSdk::Initialize(const std::string& applicationId)
{
    if (applicationId.empty())
    {
        throw std::invalid_argument("the advertising service needs an application identifier");
    }
    if (_init != InitState::NotStarted)
    {
        Log::Warning("[Ads] Initialize ignored: the advertising service was started already");
        return false;
    }
    _applicationId = applicationId;
    _init = InitState::Starting;
    _initFrame = _world->FrameCount();
    _initRemaining = _settings.InitializationSeconds;
    return true;
}

void SimulatedAdsSdk::BeforeUpdate(float deltaTime)
{
    (void)deltaTime; // scaled; the service runs on unscaled time
    const std::uint64_t frame = _world->FrameCount();
    const double unscaled = _world->UnscaledDeltaTime();
    // Requiring a later frame keeps OnInitialized out of the frame that called Initialize, even
    // with a delay of 0.
    if (_init == InitState::Starting && frame > _initFrame)
    {
        _initRemaining -= unscaled;
        if (_initRemaining <= WAIT_EPSILON)
        {
            // Set before the event, so that a LoadAd made by a listener starts loading instead of
            // waiting.
            _init = InitState::Done;
            OnInitialized.Invoke();
        }
    }
    _video.Advance(frame, unscaled);
}

} // namespace Engine::Ads
