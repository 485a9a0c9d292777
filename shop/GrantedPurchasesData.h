#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vantrel::Shop
{

// One store transaction whose payout has been granted.
struct GrantedPurchase
{
    std::string TransactionId;
    std::string ProductId;
};

// The store transactions granted lately, oldest first, stored under "shop_granted_purchases_json"
// so that a purchase the store delivers again is never granted twice.
struct GrantedPurchasesData
{
    static constexpr const char* RECORD_NAME = "GrantedPurchasesData";

    std::vector<GrantedPurchase> Purchases;

    nlohmann::ordered_json ToJson() const;
    // Throws RecordFormatError.
    static GrantedPurchasesData FromJson(const nlohmann::json& value);
};

} // namespace Vantrel::Shop
