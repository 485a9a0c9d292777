/*
 * Holds the level in play and tells listeners when it is made, activated and dropped. Level data
 * and a block registry have to be set first; InitializeGameInstance then builds the logic from
 * them, and StartGameInstance starts it. The logic pointer and the _running flag are separate, so
 * a level that is over can still be read although it no longer counts as running. Freezing acts on
 * the registered view through ApplyFreeze, called when a view arrives or the list of holders
 * changes.
 */
#include "gameplay/GameplayManager.h"

#include "economy/GameLevelData.h"
#include "engine/services/Log.h"
#include "engine/services/RandomGenerator.h"
#include "logic/EBoosterType.h"
#include "logic/inputs/Player.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Gameplay::Visuals
{

GameplayManager::GameplayManager(Engine::World& world)
{
    (void)world;
    _freezeHolders.reserve(8);
}

GameplayManager::~GameplayManager() = default;

GameplayManager& GameplayManager::Instance()
{
    return Engine::World::Current().Service<GameplayManager>();
}

void GameplayManager::SetGameplayData(GameRegionData* regionData, GameLevelData& data, int levelIndex)
{
    CurrentLevelData = &data;
    CurrentLevelRegionData = regionData;
    CurrentLevelIndex = levelIndex;
}

void GameplayManager::SetBlockDefinitionRegistry(
    const Logic::BlockDefinitionRegistry& blockDefinitionRegistry)
{
    BlockDefinitionRegistry = &blockDefinitionRegistry;
}

void GameplayManager::InitializeGameInstance()
{
    if (CurrentLevelData == nullptr || BlockDefinitionRegistry == nullptr)
    {
        throw std::logic_error(
            "GameplayManager: a level and a block registry must be set before a level starts");
    }
    const std::uint64_t seed =
        Seed ? *Seed : static_cast<std::uint64_t>(Engine::RandomGenerator::Shared().Range(0, 0x7fffffff));
    // Built before the current level is touched: if the constructor throws, the old level, the
    // running flag and the listeners stay as they were.
    auto next =
        std::make_unique<Logic::GameInstance>(CurrentLevelData->LogicData, *BlockDefinitionRegistry, seed);
    Retire();
    GameInstance = std::move(next);
    // Set before the event, so a listener that asks IsLevelRunning gets true and finds the new
    // level in GameInstance.
    _running = true;
    OnGameInitialized.Invoke();
}

void GameplayManager::StartGameInstance()
{
    if (GameInstance == nullptr)
    {
        throw std::logic_error("GameplayManager::StartGameInstance: no level");
    }
    GameInstance->Start();
}

void GameplayManager::RegisterInstanceView(View::GameInstanceView* view)
{
    GameInstanceView = view;
    // Holders may have frozen play before this view existed, so the present state is applied to
    // it; without holders this enables the view.
    ApplyFreeze();
}

void GameplayManager::UninitializeGameInstance()
{
    // Cleared before the event so that listeners already see the level as not running, while
    // GameInstance itself can still be read.
    _running = false;
    GameInstanceView.Reset();
    OnGameUninitialized.Invoke();
}

void GameplayManager::FinishGameInstance()
{
    _running = false;
    GameInstanceView.Reset();
}

void GameplayManager::EndGameInstance()
{
    _running = false;
    GameInstanceView.Reset();
    Retire();
}

void GameplayManager::Retire()
{
    // The check protects the level already kept. After EndGameInstance has retired level A, making
    // level B calls this again with no current level; moving the null pointer would destroy A too
    // early. Retiring B later replaces A and so destroys it.
    if (GameInstance != nullptr)
    {
        _retiredInstance = std::move(GameInstance);
    }
}

bool GameplayManager::CanUseBooster(Logic::EBoosterType boosterType) const
{
    (void)boosterType;
    // The type plays no part in the answer. IsLevelRunning comes first because it also ensures
    // that GameInstance is not null before Player is read.
    return IsLevelRunning() && GameInstance->Player->HasInput();
}

void GameplayManager::RequestBoosterUsage(Logic::EBoosterType boosterType)
{
    if (GameInstance == nullptr)
    {
        throw std::logic_error("GameplayManager::RequestBoosterUsage: no level");
    }
    Engine::Log::MessageFormat("Booster {0} armed", Logic::ToString(boosterType));
    GameInstance->Player->SetBooster(boosterType);
}

void GameplayManager::CancelBoosterUsage()
{
    if (GameInstance != nullptr)
    {
        GameInstance->Player->SetBooster(Logic::EBoosterType::None);
    }
}

void GameplayManager::OnLevelGoalPanelDismissed()
{
    OnGameplayActivated.Invoke();
}

void GameplayManager::Freeze(const void* holder)
{
    // A holder is listed at most once, so one Unfreeze undoes repeated Freeze calls by it. The
    // pointer serves as an identity and is not dereferenced.
    if (!IsFrozenBy(holder))
    {
        _freezeHolders.push_back(holder);
        ApplyFreeze();
    }
}

void GameplayManager::Unfreeze(const void* holder)
{
    const auto it = std::find(_freezeHolders.begin(), _freezeHolders.end(), holder);
    if (it != _freezeHolders.end())
    {
        _freezeHolders.erase(it);
        ApplyFreeze();
    }
}

bool GameplayManager::IsFrozenBy(const void* holder) const
{
    return std::find(_freezeHolders.begin(), _freezeHolders.end(), holder) != _freezeHolders.end();
}

void GameplayManager::ReleaseAllFreezes()
{
    if (!_freezeHolders.empty())
    {
        _freezeHolders.clear();
        ApplyFreeze();
    }
}

// A frozen view steps neither its animations nor the level nor the player's input.
void GameplayManager::ApplyFreeze()
{
    if (View::GameInstanceView* view = GameInstanceView.Get())
    {
        if (IsFrozen())
        {
            view->Disable();
        }
        else
        {
            view->Enable();
        }
    }
}

} // namespace Vantrel::Gameplay::Visuals
