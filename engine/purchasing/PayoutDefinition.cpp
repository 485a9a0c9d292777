/*
 * Turns payout kinds into their names and back; parsing compares against ToString, so each
 * spelling is kept in one place.
 */
#include "engine/purchasing/PayoutDefinition.h"

#include <stdexcept>

namespace Engine::Purchasing
{

const char* ToString(PayoutKind kind)
{
    switch (kind)
    {
    case PayoutKind::Currency:
        return "Currency";
    case PayoutKind::Item:
        return "Item";
    case PayoutKind::Other:
        return "Other";
    }
    throw std::invalid_argument("unknown payout kind");
}

std::optional<PayoutKind> ParsePayoutKind(std::string_view name)
{
    // A new kind must join this list too, or its name parses as none.
    for (PayoutKind kind : {PayoutKind::Currency, PayoutKind::Item, PayoutKind::Other})
    {
        if (name == ToString(kind))
        {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace Engine::Purchasing
