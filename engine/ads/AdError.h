#pragma once

#include <string>

namespace Engine::Ads
{

enum class AdErrorCode
{
    // The service had no advert to give for the ad unit.
    NoFill,
    // The advert could not be fetched (also when the device is offline).
    NetworkError,
    // The request cannot be served as asked (no ad unit identifier).
    InvalidRequest,
    // The service was not initialized when the load was due.
    NotInitialized
};

// Why a rewarded video failed to load: a code and a readable message.
struct AdError
{
    AdErrorCode Code = AdErrorCode::NoFill;
    std::string Message;
};

} // namespace Engine::Ads
