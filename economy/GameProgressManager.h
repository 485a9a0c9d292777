#pragma once

#include "economy/GameProgressData.h"

#include <optional>
#include <string>

namespace Vantrel
{

class DataManager;
class GameDataManager;
class GameLevelData;
class WalletManager;
struct GameRegionData;

// What the player has achieved: one entry per level that is unlocked or has been played, stored
// as GameProgressData under "game_progress_json". A level is available when it has an entry or
// is unlocked by default.
class GameProgressManager
{
public:
    explicit GameProgressManager(GameDataManager& gameDataManager) : _gameDataManager(gameDataManager) {}

    void Initialize(DataManager& dataManager, WalletManager& walletManager);
    // Loads the record (an empty one when none is stored).
    void LoadData();
    void StoreData();

    GameProgressData& GetProgressData() { return _progressData; }
    const GameProgressData& GetProgressData() const { return _progressData; }
    void SetProgressData(GameProgressData data) { _progressData = std::move(data); }

    // The first entry with that identifier (ordinal comparison).
    bool TryGetProgressData(const std::string& id, ProgressData& data) const;
    std::optional<ProgressData> GetDataForLevel(const std::string& id) const;

    // Records the score and raises the level's OnDataUpdated; does not store.
    void SetDataForLevel(GameLevelData& data, int score);
    // Unlocks the level (an existing entry keeps its score) and raises its OnDataUpdated; does
    // not store.
    void CreateProgress(GameLevelData& nextLevel);
    // Buys the unlock of `data` for WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE coins, the
    // coins and the unlock flushed as one transaction; false, with nothing changed, when the
    // wallet holds fewer. `progress` is not consulted.
    bool TryBuyLevelUnlock(GameLevelData& data, GameRegionData& regionData, const ProgressData* progress);

    bool IsLevelAvailable(const GameLevelData& level) const;
    // Gold stars for the level's entry (a level without one counts as score -1).
    int GetStars(const GameLevelData& level) const;

    // Empties the entry list and stores it.
    void DEBUG_ClearProgress();
    // Reads the record back from the store, then raises OnDataUpdated of every level of the
    // catalogue (the map re-evaluates each marker).
    void Reload();

private:
    DataManager& Data() const;

    GameDataManager& _gameDataManager;
    GameProgressData _progressData;
    const std::string _storageFileKey = "game_progress_json";
    DataManager* _dataManager = nullptr;
    WalletManager* _walletManager = nullptr;
};

} // namespace Vantrel
