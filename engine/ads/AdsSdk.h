#pragma once

#include "engine/ads/IAdsSdk.h"

namespace Engine::Ads
{

// The advertising service the game uses: the one installed (a phone build's), otherwise the
// current world's SimulatedAdsSdk, made on first use.
class AdsSdk
{
public:
    // Throws std::logic_error when nothing is installed and no world exists.
    static IAdsSdk& Current();
    // Installs a service (not owned; nullptr restores the simulated one).
    static void Install(IAdsSdk* sdk);
};

} // namespace Engine::Ads
