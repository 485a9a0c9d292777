#pragma once

#include "engine/purchasing/Product.h"
#include "engine/purchasing/PurchaseEvent.h"
#include "engine/purchasing/PurchasingFailures.h"

namespace Engine::Purchasing
{

class IPurchaseController;
class IPurchaseExtensions;

// What the game answers for a purchase it was asked to deliver.
enum class PurchaseAnswer
{
    // Delivered: the store finishes the transaction.
    Complete,
    // Not delivered yet: the store keeps the transaction, delivers it again at the next
    // initialization, and finishes it when the game confirms it
    // (IPurchaseController::CompletePendingPurchase).
    Pending
};

// The game's side of the purchase service. Every call comes on the main thread, from the
// world's frame, never inside the call that caused it.
class IPurchaseListener
{
public:
    virtual ~IPurchaseListener() = default;

    // The service is ready; the controller and the extensions live as long as the service.
    virtual void OnInitialized(IPurchaseController& controller, IPurchaseExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    // A paid purchase to deliver. Exceptions pass to the caller of the frame; the purchase
    // then stays pending.
    virtual PurchaseAnswer ProcessPurchase(const PurchaseEvent& purchase) = 0;
    // A purchase that did not go through. For an identifier the store does not know the
    // product is a stand-in (that identifier, unavailable, no texts) valid during the call only.
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

} // namespace Engine::Purchasing
