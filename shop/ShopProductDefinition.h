#pragma once

#include "engine/purchasing/PayoutDefinition.h"
#include "engine/purchasing/ProductType.h"
#include "shop/ShopType.h"

#include <string>

namespace Vantrel::Shop
{

// One product of the shop catalogue. Id is the product's identifier in the purchase service.
// A coin pack: CoinShop, a Currency payout whose quantity is the coins. A booster: BoosterShop,
// an Item payout of subtype "Booster" whose data names the booster ("Hammer", ...); one
// booster per purchase, whatever the quantity.
struct ShopProductDefinition
{
    std::string Id;
    Engine::Purchasing::ProductType ProductType = Engine::Purchasing::ProductType::Consumable;
    Shop::ShopType ShopType = Shop::ShopType::CoinShop;
    Engine::Purchasing::PayoutDefinition Payout;
};

// The coin price of a product that can be bought for coins.
struct VirtualCurrencyPrices
{
    std::string Id;
    int Price = 0;
};

} // namespace Vantrel::Shop
