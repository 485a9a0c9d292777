#pragma once

#include "engine/purchasing/ProductJson.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
//     {"TransactionCount": 12,
//      "Pending": [{"ProductId": "coins_1000", "TransactionId": "sandbox-3f9c...e1"}]}
//
// TransactionCount counts the transactions made; identifiers do not depend on it (they are
// random, 128 bits), so a lost or damaged file never brings an identifier back.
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
    // Only a regular file of at most Tools::MAX_DATA_FILE_BYTES is read.
    static std::optional<Contents> Read(const std::filesystem::path& file, ProductDataError& error);
    // The same for the file's text.
    static std::optional<Contents> Parse(std::string_view text, ProductDataError& error);
    // The file's text for the contents.
    static std::string Encode(const Contents& contents);
    // Replaces the file as a whole: written aside (file + ".new") and synced, renamed over the
    // file, the folder synced. False when it cannot be written.
    static bool Write(const std::filesystem::path& file, const Contents& contents);
    // Removes a file + ".new" that a write cut off by a crash left behind; true when one was.
    // Anything that cannot be removed is left alone and named in `problem`.
    static bool RemoveLeftover(const std::filesystem::path& file, std::string& problem);
    static std::filesystem::path AsideFile(const std::filesystem::path& file);
};

} // namespace Engine::Purchasing
