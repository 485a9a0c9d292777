#pragma once

#include "engine/purchasing/IPurchaseListener.h"
#include "engine/purchasing/PurchasingConfiguration.h"

namespace Engine::Purchasing
{

// The platform's in-app purchase service. The game configures its products, initializes the
// service with a listener and, once told it is initialized, buys through the controller it
// was given:
//
//     PurchasingConfiguration configuration;
//     configuration.AddProduct("coins_1000", ProductType::Consumable);
//     PurchasingService::Current().Initialize(shop, configuration);
//     // later: shop.OnInitialized(controller, extensions) or shop.OnInitializeFailed(reason)
//     controller.StartPurchase("coins_1000");
//     // later: shop.ProcessPurchase(purchase) -> Complete or Pending, or shop.OnPurchaseFailed
class IPurchasingService
{
public:
    virtual ~IPurchasingService() = default;

    // Starts the initialization; the listener hears the outcome in a later frame, then gets
    // every purchase still pending from before. Initializing again replaces the listener and
    // the products. False (warning logged) while an initialization or a purchase is under way.
    // The listener must stay alive until it is detached or the service is gone.
    virtual bool Initialize(IPurchaseListener& listener, const PurchasingConfiguration& configuration) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsInitializing() const = 0;
    // The listener hears nothing more. A purchase paid meanwhile stays pending for the next
    // initialization; nothing paid is lost.
    virtual void DetachListener(const IPurchaseListener& listener) = 0;
};

} // namespace Engine::Purchasing
