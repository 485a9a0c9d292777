/*
 * Settles a finished level: the score earned becomes a stored score, coins and perhaps an unlock,
 * or a defeat costs a heart. EndLevel reads the stored entry first, then branches on the reason
 * and lets the progress, wallet and inventory managers write within one open transaction. The
 * returned result is filled along the way, its durability last.
 */
#include "economy/LevelEndRules.h"

#include "economy/DataManager.h"
#include "economy/GameDataManager.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"

#include <algorithm>

namespace Vantrel
{

using Gameplay::Logic::EEndGameReason;

LevelEndRules::LevelEndRules(DataManager& data, GameDataManager& levels, GameProgressManager& progress,
                             WalletManager& wallet, InventoryManager& inventory)
    : _data(data), _levels(levels), _progress(progress), _wallet(wallet), _inventory(inventory)
{
}

int LevelEndRules::CoinsForScore(int score, const Gameplay::Logic::StarsCondtions& starsConditions)
{
    // Thresholds are tested from the highest down, since a three-star score also meets the two
    // lower ones. Reaching a threshold exactly counts.
    if (score >= starsConditions.ThirdStarScore)
    {
        return WalletManager::COINS_FOR_THREE_STARS;
    }
    if (score >= starsConditions.SecondStarScore)
    {
        return WalletManager::COINS_FOR_TWO_STARS;
    }
    if (score >= starsConditions.FirstStarScore)
    {
        return WalletManager::COINS_FOR_ONE_STAR;
    }
    return 0;
}

int LevelEndRules::GrantCoins(int score, const Gameplay::Logic::StarsCondtions& starsConditions)
{
    const int coins = CoinsForScore(score, starsConditions);
    if (coins > 0)
    {
        _wallet.ModifyCoins(coins);
    }
    return coins;
}

LevelEndResult LevelEndRules::EndLevel(GameLevelData& level, GameRegionData* region, EEndGameReason reason,
                                       int score)
{
    LevelEndResult result;
    {
        DataManager::Transaction transaction(_data);
        const auto stored = _progress.GetDataForLevel(level.LevelId());
        if (reason == EEndGameReason::Victory)
        {
            // Only the stored score keeps the best. With 900 stored and 400 scored now, 900 stays,
            // while coins and unlock below are judged by 400.
            result.StoredScore = stored ? std::max(stored->Score, score) : score;
            _progress.SetDataForLevel(level, result.StoredScore);
            result.Coins = GrantCoins(score, level.LogicData.StarsConditions);
            if (score >= level.LogicData.StarsConditions.FirstStarScore && region != nullptr)
            {
                if (const LevelInRegion next = _levels.GetNextLevel(*region, level.LevelId()))
                {
                    _progress.CreateProgress(*next.Level);
                    result.UnlockedLevel = next.Level;
                }
            }
        }
        else
        {
            // A first defeat creates the entry, so the lookup below can be dereferenced.
            if (!stored)
            {
                _progress.CreateProgress(level);
            }
            result.StoredScore = _progress.GetDataForLevel(level.LevelId())->Score;
            // Asked before the heart is taken: afterwards, losing the last heart would look like
            // having had none.
            result.HeartTaken = _inventory.HasHearts();
            _inventory.LooseHeart();
        }
        _progress.StoreData();
    }
    // Asked after the block has closed the transaction, so the answer covers this level's end.
    result.Saved = _data.IsPlayerDataDurable();
    return result;
}

} // namespace Vantrel
