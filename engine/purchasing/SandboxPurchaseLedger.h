#pragma once

#include "engine/purchasing/ProductJson.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Purchasing
{

// A purchase the listener answered pending, kept until the game confirms it.
struct SandboxPendingPurchase
{
    std::string ProductId;
    std::string TransactionId;

    friend bool operator==(const SandboxPendingPurchase&, const SandboxPendingPurchase&) = default;
};

// The sandbox store's own record of what is paid and not yet finished, kept in a file so that
// it outlives the run as a real store's does:
//
//     {"TransactionCount": 12, "Pending": [{"ProductId": "coins_1000", "TransactionId": "sandbox-12"}]}
class SandboxPurchaseLedger
{
public:
    struct Contents
    {
        std::uint64_t TransactionCount = 0;
        std::vector<SandboxPendingPurchase> Pending;
    };

    // A missing file is an empty ledger. None, with the problem in `error`, when the file
    // cannot be read or is not such a record.
    static std::optional<Contents> Read(const std::filesystem::path& file, ProductDataError& error);
    // Replaces the file as a whole (written aside, then renamed). False when it cannot be written.
    static bool Write(const std::filesystem::path& file, const Contents& contents);
};

} // namespace Engine::Purchasing
