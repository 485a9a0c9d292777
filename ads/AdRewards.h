#pragma once

#include "ads/AdReward.h"

namespace Vantrel::Ads
{

// The rewards of the advert places, fixed for the run and shared by every caller.
struct AdRewards
{
    // The coin shop.
    static const CoinAdReward SHOP_COIN_REWARD;
    // The heart shop.
    static const HeartAdReward SHOP_HEARTS_REWARD;
    // The level panel of the map, before a level.
    static const CoinAdReward PRE_LEVEL_COIN_REWARD;
    // The win panel after a level.
    static const CoinAdReward LEVEL_AFTER_WIN_REWARD;
};

} // namespace Vantrel::Ads
