#pragma once

#include <cstdint>

namespace Vantrel::Shop
{

// Which shop lists a product.
enum class ShopType : std::int32_t
{
    CoinShop = 0,
    BoosterShop = 1
};

} // namespace Vantrel::Shop
