#pragma once

#include "engine/purchasing/PurchasingFailures.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Purchasing
{

// The sandbox store's behaviour, with failures on demand for tests and QA. Read when each
// operation is decided; may be changed at any time.
struct SandboxPurchasingSettings
{
    // The store's product file in the data folder, read at every initialization.
    std::string ProductsFile = "products.json";
    // Where the store keeps the purchases paid and not yet finished between runs (the app
    // sets one in the player's data folder, before the first initialization); empty: in
    // memory only.
    std::filesystem::path PendingPurchasesFile;
    // Initialization fails with this reason.
    std::optional<InitializationFailure> FailInitialization;
    // Every confirmed purchase fails with this reason instead of being paid.
    std::optional<PurchaseFailure> FailPurchases;
    // Products listed but not on sale now (not available to purchase).
    std::vector<std::string> UnavailableProducts;
};

} // namespace Engine::Purchasing
