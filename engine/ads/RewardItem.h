#pragma once

#include <string>

namespace Engine::Ads
{

// What a watched rewarded video pays, as the ad unit is set up on the service.
struct RewardItem
{
    std::string Type;
    int Amount = 0;
};

} // namespace Engine::Ads
