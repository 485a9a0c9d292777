#pragma once

#include "engine/purchasing/IPurchasingService.h"

namespace Engine::Purchasing
{

// The purchase service the game uses: the one installed (a phone build's), otherwise the
// current world's SandboxPurchasingService, made on first use.
class PurchasingService
{
public:
    // Throws std::logic_error when nothing is installed and no world exists.
    static IPurchasingService& Current();
    // Installs a service (not owned; nullptr restores the sandbox).
    static void Install(IPurchasingService* service);
};

// Installs a service for the lifetime of the scope (tests of what drives the service).
class ScopedPurchasingService
{
public:
    explicit ScopedPurchasingService(IPurchasingService& service) { PurchasingService::Install(&service); }
    ~ScopedPurchasingService() { PurchasingService::Install(nullptr); }
    ScopedPurchasingService(const ScopedPurchasingService&) = delete;
    ScopedPurchasingService& operator=(const ScopedPurchasingService&) = delete;
};

} // namespace Engine::Purchasing
