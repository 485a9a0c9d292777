/*
 * Turns each kind of advert reward into its effect and its texts: the coin and score rewards add
 * Amount to the wallet's coins, the heart reward adds Amount to the inventory's hearts. The
 * objects keep no record of a grant, so a second call of ExecuteOnAdSuccess pays again; the caller
 * must make it once per earned advert.
 */
#include "ads/AdReward.h"

#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"

#include <fmt/format.h>

namespace Vantrel::Ads
{

std::string CoinAdReward::ToString() const
{
    return fmt::format("{0}{1}", Amount, "Coins");
}

const char* CoinAdReward::NameKey() const
{
    return "ui_ad_reward_coins";
}

void CoinAdReward::ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager&) const
{
    wallet.ModifyCoins(Amount);
}

std::string HeartAdReward::ToString() const
{
    return fmt::format("{0} Hearts", Amount);
}

const char* HeartAdReward::NameKey() const
{
    return "ui_ad_reward_hearts";
}

void HeartAdReward::ExecuteOnAdSuccess(WalletManager&, InventoryManager& inventory) const
{
    inventory.ModifyHearts(Amount);
}

std::string ScoreMultiplicationAdReward::ToString() const
{
    return fmt::format("{0} ScoreMultiplication", Amount);
}

const char* ScoreMultiplicationAdReward::NameKey() const
{
    return "ui_ad_reward_score_multiplication";
}

void ScoreMultiplicationAdReward::ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager&) const
{
    wallet.ModifyCoins(Amount);
}

} // namespace Vantrel::Ads
