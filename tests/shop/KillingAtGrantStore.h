/*
 * Stands between a shop and the sandbox store: the shop initializes it as its purchasing service,
 * and it registers itself with the store as the listener. Initialization results and purchase
 * failures pass straight on to the shop, while a purchase handed over for granting ends the
 * process. Initialize has to come first, since the callbacks go through the shop pointer it sets.
 */
#pragma once

#include "engine/purchasing/IPurchaseListener.h"
#include "engine/purchasing/IPurchasingService.h"
#include "engine/purchasing/SandboxPurchasingService.h"

#include <csignal>
#include <unistd.h>

namespace ShopTests
{

// Passes the store's calls on to the shop; kills the process when the store asks for a grant.
class KillingAtGrantStore final : public Engine::Purchasing::IPurchasingService,
                                  public Engine::Purchasing::IPurchaseListener
{
public:
    explicit KillingAtGrantStore(Engine::Purchasing::SandboxPurchasingService& store) : _store(store) {}

    bool Initialize(Engine::Purchasing::IPurchaseListener& listener,
                    const Engine::Purchasing::PurchasingConfiguration& configuration) override
    {
        // Kept before the store is called, so that a callback made during its Initialize already
        // finds the shop.
        _shop = &listener;
        return _store.Initialize(*this, configuration);
    }
    bool IsInitialized() const override { return _store.IsInitialized(); }
    bool IsInitializing() const override { return _store.IsInitializing(); }
    void DetachListener(const Engine::Purchasing::IPurchaseListener& listener) override
    {
        if (&listener == _shop)
        {
            // The store knows this object as its listener, not the shop, so this object is what
            // gets detached.
            _store.DetachListener(*this);
        }
    }

    void OnInitialized(Engine::Purchasing::IPurchaseController& controller,
                       Engine::Purchasing::IPurchaseExtensions& extensions) override
    {
        _shop->OnInitialized(controller, extensions);
    }
    void OnInitializeFailed(Engine::Purchasing::InitializationFailure reason) override
    {
        _shop->OnInitializeFailed(reason);
    }
    Engine::Purchasing::PurchaseAnswer ProcessPurchase(const Engine::Purchasing::PurchaseEvent&) override
    {
        // Paid and kept as pending by the store, not granted yet.
        ::raise(SIGKILL);
        // Never reached, as SIGKILL cannot be caught; the signature needs an answer.
        return Engine::Purchasing::PurchaseAnswer::Pending;
    }
    void OnPurchaseFailed(const Engine::Purchasing::Product& product,
                          Engine::Purchasing::PurchaseFailure reason) override
    {
        _shop->OnPurchaseFailed(product, reason);
    }

private:
    Engine::Purchasing::SandboxPurchasingService& _store;
    Engine::Purchasing::IPurchaseListener* _shop = nullptr;
};

} // namespace ShopTests
