#pragma once

#include "engine/purchasing/PurchasingFailures.h"

#include <filesystem>
#include <optional>

namespace Vantrel::Shop
{

// How the shop drives the sandbox store of this build (a phone build's store ignores them).
struct ShopSettings
{
    static constexpr const char* PENDING_PURCHASES_FILE = "pending_purchases.json";

    // Where the sandbox store keeps purchases paid and not yet finished between runs. Empty: the
    // store's own setting, or else PENDING_PURCHASES_FILE in the player's data folder.
    std::filesystem::path PendingPurchasesFile;
    // Every purchase fails with this reason, so that each failure path can be seen: real-money
    // purchases at the sandbox store after its confirmation, booster purchases before any coin
    // is taken.
    std::optional<Engine::Purchasing::PurchaseFailure> FailPurchases;
};

} // namespace Vantrel::Shop
