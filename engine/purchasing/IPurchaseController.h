#pragma once

#include "engine/purchasing/Product.h"
#include "engine/purchasing/ProductCollection.h"

#include <string>

namespace Engine::Purchasing
{

// The initialized service as the game drives it: the products on sale, buying one, and
// confirming purchases that the game answered pending.
class IPurchaseController
{
public:
    virtual ~IPurchaseController() = default;

    virtual const ProductCollection& Products() const = 0;
    // Starts buying the product. Every call ends, in a later frame, in exactly one listener
    // call: ProcessPurchase once paid, or OnPurchaseFailed (an unknown identifier or an
    // unavailable product: ProductUnavailable; another purchase under way or this product's
    // last one still pending: ExistingPurchasePending).
    virtual void StartPurchase(const std::string& productId) = 0;
    // Finishes a purchase the listener answered pending. False (warning logged) when the
    // product has no pending purchase.
    virtual bool CompletePendingPurchase(const Product& product) = 0;
};

} // namespace Engine::Purchasing
