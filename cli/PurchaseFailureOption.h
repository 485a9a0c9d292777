#pragma once

#include "engine/purchasing/PurchasingFailures.h"

#include <optional>
#include <string>

namespace Vantrel::Cli
{

// The testers' --fail-purchases REASON: every purchase of the run fails with that reason, so that
// each failure path of the shops can be seen. REASON is one of cancelled, declined, unavailable,
// pending, offline, unknown. Throws UsageError for anything else.
Engine::Purchasing::PurchaseFailure ParsePurchaseFailure(const std::string& reason);

constexpr const char* PURCHASE_FAILURE_NAMES = "cancelled|declined|unavailable|pending|offline|unknown";

} // namespace Vantrel::Cli
