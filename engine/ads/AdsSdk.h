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

// Installs a service for the lifetime of the scope (tests of what drives the service).
class ScopedAdsSdk
{
public:
    explicit ScopedAdsSdk(IAdsSdk& sdk) { AdsSdk::Install(&sdk); }
    ~ScopedAdsSdk() { AdsSdk::Install(nullptr); }
    ScopedAdsSdk(const ScopedAdsSdk&) = delete;
    ScopedAdsSdk& operator=(const ScopedAdsSdk&) = delete;
};

} // namespace Engine::Ads
