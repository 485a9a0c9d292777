/*
 * Turns the text of the option into the purchase failure it names, by an exact, case-sensitive
 * search: "declined" is found, "Declined" throws.
 */
#include "cli/PurchaseFailureOption.h"

#include "cli/UsageError.h"

#include <array>
#include <string_view>
#include <utility>

namespace Vantrel::Cli
{

using Engine::Purchasing::PurchaseFailure;

PurchaseFailure ParsePurchaseFailure(const std::string& reason)
{
    // Keep these names in step with PURCHASE_FAILURE_NAMES, which the error message prints. The
    // size must match the entries too: a larger one would add an empty name that an empty reason
    // matches.
    static constexpr std::array<std::pair<std::string_view, PurchaseFailure>, 6> NAMES{{
        {"cancelled", PurchaseFailure::UserCancelled},
        {"declined", PurchaseFailure::PaymentDeclined},
        {"unavailable", PurchaseFailure::ProductUnavailable},
        {"pending", PurchaseFailure::ExistingPurchasePending},
        {"offline", PurchaseFailure::ServiceUnavailable},
        {"unknown", PurchaseFailure::Unknown},
    }};
    for (const auto& [name, failure] : NAMES)
    {
        if (reason == name)
        {
            return failure;
        }
    }
    throw UsageError("--fail-purchases takes " + std::string(PURCHASE_FAILURE_NAMES) + ", not \"" + reason +
                     "\"");
}

} // namespace Vantrel::Cli
