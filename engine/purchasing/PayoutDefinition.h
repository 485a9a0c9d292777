#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Purchasing
{

// What a payout gives: an amount of a currency, an item, or something else.
enum class PayoutKind
{
    Currency,
    Item,
    Other
};

// "Currency", "Item", "Other".
const char* ToString(PayoutKind kind);
// The exact (case-sensitive) name; none for anything else.
std::optional<PayoutKind> ParsePayoutKind(std::string_view name);

// What the buyer of a product receives, as the store describes it. The game reads the parts
// it needs: a currency's quantity, an item's subtype and data.
struct PayoutDefinition
{
    PayoutKind Kind = PayoutKind::Other;
    std::string Subtype;
    double Quantity = 0.0;
    std::string Data;

    friend bool operator==(const PayoutDefinition&, const PayoutDefinition&) = default;
};

} // namespace Engine::Purchasing
