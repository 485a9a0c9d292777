/*
 * Picks the advertising service through one process-wide pointer, falling back to the current
 * world's simulated service whenever that pointer is null.
 */
#include "engine/ads/AdsSdk.h"

#include "engine/ads/SimulatedAdsSdk.h"

namespace Engine::Ads
{

namespace
{
IAdsSdk*& Installed()
{
    static IAdsSdk* sdk = nullptr;
    return sdk;
}
} // namespace

IAdsSdk& AdsSdk::Current()
{
    if (IAdsSdk* installed = Installed())
    {
        return *installed;
    }
    return World::Current().Service<SimulatedAdsSdk>();
}

void AdsSdk::Install(IAdsSdk* sdk)
{
    Installed() = sdk;
}

} // namespace Engine::Ads
