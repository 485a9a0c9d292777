#pragma once

#include <string>

namespace Engine::Ads
{

// What a simulated load gives when its delay is over (an offline device always fails).
enum class SimulatedLoadResult
{
    Fill,
    NoFill,
    NetworkError
};

// The simulated advertising service's behaviour. Times are seconds of unscaled frame time;
// 0 or less completes in the next frame. A load's outcome is decided when its delay is
// over, from the settings and the reachability then; a show's course when it starts.
struct SimulatedAdsSettings
{
    float InitializationSeconds = 0.0f;
    float LoadSeconds = 1.0f;
    SimulatedLoadResult LoadResult = SimulatedLoadResult::Fill;
    // Time from the show to the reward and the close.
    float WatchSeconds = 5.0f;
    // The player closes the video early: closed after SkipAfterSeconds, without reward.
    bool Skip = false;
    float SkipAfterSeconds = 1.0f;
    std::string RewardType = "coins";
    int RewardAmount = 10;
};

} // namespace Engine::Ads
