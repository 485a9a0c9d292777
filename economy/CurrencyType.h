#pragma once

#include <cstdint>

namespace Vantrel
{

// The currency of a purchase.
enum class CurrencyType : std::int32_t
{
    Coins = 0,
    RealCurrency = 1
};

} // namespace Vantrel
