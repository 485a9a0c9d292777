#pragma once

#include <string>

namespace Engine::Ads
{

// The identifiers the advertising service is driven with. The defaults are test identifiers,
// which only ever bring test adverts; a build that shows real adverts sets its own.
struct AdsIdentifiers
{
    // The application's identifier on the advertising service.
    std::string ApplicationId = "sim-ads-app-0000000001";
    // The rewarded-video ad unit (38 characters).
    std::string RewardedAdUnitId = "sim-ads-0000000000000001/0000000000001";
    // The device every request names as a test device (32 hexadecimal digits).
    std::string TestDeviceId = "0F1E2D3C4B5A69788796A5B4C3D2E1F0";
};

} // namespace Engine::Ads
