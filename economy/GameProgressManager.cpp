/*
 * Keeps the player's level entries in memory and answers whether a level is open and how many
 * stars it has earned. Initialize has to come before loading, storing or buying, because those go
 * through the data manager or the wallet. A change goes into the entry list first and is then
 * announced through the level's event; writing the record is a separate step, which a purchase
 * takes in one transaction with the coins.
 */
#include "economy/GameProgressManager.h"

#include "economy/DataManager.h"
#include "economy/GameDataManager.h"
#include "economy/WalletManager.h"

#include <stdexcept>

namespace Vantrel
{

DataManager& GameProgressManager::Data() const
{
    if (!_dataManager)
    {
        throw std::logic_error("GameProgressManager used before Initialize");
    }
    return *_dataManager;
}

void GameProgressManager::Initialize(DataManager& dataManager, WalletManager& walletManager)
{
    _dataManager = &dataManager;
    _walletManager = &walletManager;
}

void GameProgressManager::LoadData()
{
    _progressData = Data().LoadRecord<GameProgressData>(_storageFileKey);
}

void GameProgressManager::StoreData()
{
    Data().StoreRecord(_storageFileKey, _progressData);
}

bool GameProgressManager::TryGetProgressData(const std::string& id, ProgressData& data) const
{
    for (const ProgressData& entry : _progressData.Data)
    {
        if (entry.Id == id)
        {
            data = entry;
            return true;
        }
    }
    return false;
}

std::optional<ProgressData> GameProgressManager::GetDataForLevel(const std::string& id) const
{
    ProgressData data;
    if (TryGetProgressData(id, data))
    {
        return data;
    }
    return std::nullopt;
}

void GameProgressManager::SetDataForLevel(GameLevelData& data, int score)
{
    _progressData.SetData(data.LevelId(), score);
    data.OnDataUpdated.Invoke();
}

void GameProgressManager::CreateProgress(GameLevelData& nextLevel)
{
    _progressData.CreateData(nextLevel.LevelId());
    nextLevel.OnDataUpdated.Invoke();
}

bool GameProgressManager::TryBuyLevelUnlock(GameLevelData& data, GameRegionData& regionData,
                                            const ProgressData* /*progress*/)
{
    if (!_walletManager)
    {
        throw std::logic_error("GameProgressManager used before Initialize");
    }
    if (_walletManager->GetCoins() < WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE)
    {
        return false;
    }
    {
        // The coins and the level are stored together: never the one without the other.
        DataManager::Transaction transaction(Data());
        _walletManager->ModifyCoins(-WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE);
        // Only the list in memory changes here, so StoreData has to follow before the
        // transaction's scope ends.
        CreateProgress(data);
        StoreData();
    }
    // The level after the bought one gets no entry; its event lets listeners look at it again now
    // that the level before it is open. After the last level of the last region there is none to
    // notify.
    if (const LevelInRegion next = _gameDataManager.GetNextLevel(regionData, data.LevelId()))
    {
        next.Level->OnDataUpdated.Invoke();
    }
    return true;
}

bool GameProgressManager::IsLevelAvailable(const GameLevelData& level) const
{
    return level.IsUnlockedByDefault || GetDataForLevel(level.LevelId()).has_value();
}

int GameProgressManager::GetStars(const GameLevelData& level) const
{
    const std::optional<ProgressData> entry = GetDataForLevel(level.LevelId());
    const int score = entry ? entry->Score : -1;
    const auto& stars = level.LogicData.StarsConditions;
    // Each threshold reached adds one star: a score of 250 against 100, 200 and 300 gives 1 + 1 +
    // 0 = 2. The -1 of a missing or unplayed entry stays below thresholds of 0 or more.
    return (score >= stars.FirstStarScore ? 1 : 0) + (score >= stars.SecondStarScore ? 1 : 0) +
           (score >= stars.ThirdStarScore ? 1 : 0);
}

void GameProgressManager::Reload()
{
    // The entries are replaced before the first event, so listeners already see the reloaded
    // state.
    LoadData();
    for (GameRegionData& region : _gameDataManager.GetGameData().Regions)
    {
        for (GameLevelData& level : region.Levels)
        {
            level.OnDataUpdated.Invoke();
        }
    }
}

void GameProgressManager::DEBUG_ClearProgress()
{
    _progressData.Data.clear();
    StoreData();
}

} // namespace Vantrel
