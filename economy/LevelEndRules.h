#pragma once

#include "logic/GameLevelLogicDefinition.h"
#include "logic/GameStatusEnums.h"

namespace Vantrel
{

class DataManager;
class GameDataManager;
class GameLevelData;
class GameProgressManager;
class InventoryManager;
class WalletManager;
struct GameRegionData;

// What the end of a level changed.
struct LevelEndResult
{
    // The level's score as stored now (the better of the stored and the new one for a win).
    int StoredScore = 0;
    // Coins paid for the win (0 for a defeat or a win below the first star).
    int Coins = 0;
    // The level the win unlocked (its entry created or kept), or nullptr.
    GameLevelData* UnlockedLevel = nullptr;
    bool HeartTaken = false;
    // Whether the result is durable; false while the store cannot be written (it is then kept in
    // memory, retried in the background, and the player is told once).
    bool Saved = false;
};

// The rules of a level's end, applied as one transaction of the player's store:
//   - a win keeps the better of the stored and the new score, pays 10, 20 or 30 coins by stars
//     (none below the first star) and, from the first star, unlocks the next level (the next one
//     of the region, else the first of the next region): its entry is created, an existing
//     entry keeps its score;
//   - a defeat (quitting counts as one) never lowers a stored score (a level ended for the first
//     time gets an entry) and takes a heart, if one is left;
//   - all of it (score, coins, unlock, heart) is flushed once, after the rules have run: a crash
//     leaves the store as it was before the end or with the whole end in it, never between. The
//     levels' OnDataUpdated and the wallet's and hearts' events are raised before that flush.
// Buying the unlock of a level for coins is one such transaction too
// (GameProgressManager::TryBuyLevelUnlock).
class LevelEndRules
{
public:
    // Everything given must outlive the object.
    LevelEndRules(DataManager& data, GameDataManager& levels, GameProgressManager& progress,
                  WalletManager& wallet, InventoryManager& inventory);

    // Coins a won level pays for its score: 30, 20 or 10 by stars, none below the first star.
    static int CoinsForScore(int score, const Gameplay::Logic::StarsCondtions& starsConditions);

    // Ends `level` (of `region`; nullptr: no next level is unlocked) with `score`.
    LevelEndResult EndLevel(GameLevelData& level, GameRegionData* region,
                            Gameplay::Logic::EEndGameReason reason, int score);
    // Pays the coins of a won level's score (flushed, unless within a transaction); the coins paid.
    int GrantCoins(int score, const Gameplay::Logic::StarsCondtions& starsConditions);

private:
    DataManager& _data;
    GameDataManager& _levels;
    GameProgressManager& _progress;
    WalletManager& _wallet;
    InventoryManager& _inventory;
};

} // namespace Vantrel
