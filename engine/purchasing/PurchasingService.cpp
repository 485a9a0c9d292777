/*
 * Keeps one process-wide pointer to an installed service and returns that service, or else the
 * current world's sandbox, which is looked up anew on each call.
 */
#include "engine/purchasing/PurchasingService.h"

#include "engine/purchasing/SandboxPurchasingService.h"

namespace Engine::Purchasing
{

namespace
{
IPurchasingService*& Installed()
{
    static IPurchasingService* service = nullptr;
    return service;
}
} // namespace

IPurchasingService& PurchasingService::Current()
{
    if (IPurchasingService* installed = Installed())
    {
        return *installed;
    }
    return World::Current().Service<SandboxPurchasingService>();
}

void PurchasingService::Install(IPurchasingService* service)
{
    Installed() = service;
}

} // namespace Engine::Purchasing
