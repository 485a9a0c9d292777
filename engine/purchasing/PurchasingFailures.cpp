/*
 * Gives the failure reasons of initialization and purchase their names, through two overloads
 * chosen by the enum's type. The returned strings are literals, so callers may keep the pointers.
 */
#include "engine/purchasing/PurchasingFailures.h"

#include <stdexcept>

namespace Engine::Purchasing
{

const char* ToString(InitializationFailure reason)
{
    switch (reason)
    {
    case InitializationFailure::ServiceUnavailable:
        return "ServiceUnavailable";
    case InitializationFailure::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailure::InvalidProductData:
        return "InvalidProductData";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, compilers can warn when a new reason lacks a name.
    throw std::invalid_argument("unknown initialization failure");
}

const char* ToString(PurchaseFailure reason)
{
    switch (reason)
    {
    case PurchaseFailure::ServiceUnavailable:
        return "ServiceUnavailable";
    case PurchaseFailure::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailure::UserCancelled:
        return "UserCancelled";
    case PurchaseFailure::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailure::Unknown:
        return "Unknown";
    }
    throw std::invalid_argument("unknown purchase failure");
}

} // namespace Engine::Purchasing
