#pragma once

namespace Engine::Purchasing
{

// Why the purchase service could not be initialized.
enum class InitializationFailure
{
    // The store cannot be reached (also when the device is offline) or purchases are off.
    ServiceUnavailable,
    // None of the configured products is sold by the store.
    NoProductsAvailable,
    // The store's own product data is missing or broken.
    InvalidProductData
};

// Why a purchase did not go through.
enum class PurchaseFailure
{
    // The service is not initialized or cannot reach the store.
    ServiceUnavailable,
    // Another purchase is under way, or this product's last purchase is still pending.
    ExistingPurchasePending,
    // The store does not sell the product (unknown identifier) or not now.
    ProductUnavailable,
    // The buyer said no at the confirmation.
    UserCancelled,
    // The payment was refused.
    PaymentDeclined,
    Unknown
};

const char* ToString(InitializationFailure reason);
const char* ToString(PurchaseFailure reason);

} // namespace Engine::Purchasing
