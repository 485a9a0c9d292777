/*
 * Pays out each kind of advert reward and words it twice: ToString builds an English text with
 * singular or plural by Amount, while Name leaves the wording to RewardTexts. Coin amounts go to
 * the wallet and hearts to the inventory, so each payout ignores its other parameter.
 */
#include "ads/AdReward.h"

#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "ui/RewardTexts.h"

#include <fmt/format.h>

namespace Vantrel::Ads
{

std::string CoinAdReward::ToString() const
{
    // Only exactly 1 takes the singular: 1 gives "1 coin", 0 gives "0 coins".
    return fmt::format("{0} {1}", Amount, Amount == 1 ? "coin" : "coins");
}

std::string CoinAdReward::Name() const
{
    return RewardTexts::Coins(Amount);
}

void CoinAdReward::ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager&) const
{
    wallet.ModifyCoins(Amount);
}

std::string HeartAdReward::ToString() const
{
    return fmt::format("{0} {1}", Amount, Amount == 1 ? "heart" : "hearts");
}

std::string HeartAdReward::Name() const
{
    return RewardTexts::Hearts(Amount);
}

void HeartAdReward::ExecuteOnAdSuccess(WalletManager&, InventoryManager& inventory) const
{
    inventory.ModifyHearts(Amount);
}

std::string ScoreMultiplicationAdReward::ToString() const
{
    return fmt::format("{0} {1}", Amount, Amount == 1 ? "coin" : "coins");
}

std::string ScoreMultiplicationAdReward::Name() const
{
    return RewardTexts::Coins(Amount);
}

void ScoreMultiplicationAdReward::ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager&) const
{
    wallet.ModifyCoins(Amount);
}

} // namespace Vantrel::Ads
