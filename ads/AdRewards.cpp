/*
 * Defines the shared reward objects with their amounts; their static lifetime lets a pending
 * request point at them.
 */
#include "ads/AdRewards.h"

namespace Vantrel::Ads
{

const CoinAdReward AdRewards::SHOP_COIN_REWARD{300};
const HeartAdReward AdRewards::SHOP_HEARTS_REWARD{3};
const CoinAdReward AdRewards::PRE_LEVEL_COIN_REWARD{10};
const CoinAdReward AdRewards::LEVEL_AFTER_WIN_REWARD{10};

} // namespace Vantrel::Ads
