/*
 * Connects the scene's visuals to the gameplay manager's events. Prepare has to run before a level
 * is made, because it binds the listeners and hands over the block registry that the manager
 * requires. After that a new level refreshes the background, and the activation event sets off the
 * camera animation. A missing background or animator is passed over.
 */
#include "gameplay/GameplayVisualsManager.h"

#include "engine/core/GameObject.h"
#include "gameplay/GameplayManager.h"

namespace Vantrel::Gameplay::Visuals
{

GameplayVisualsManager::GameplayVisualsManager()
    : _cameraAnimationtrigger(Engine::Animator::StringToHash("Zoom"))
{
}

// The binder is left out, so a copy hears no events until its own Prepare is called.
GameplayVisualsManager::GameplayVisualsManager(const GameplayVisualsManager& other)
    : Engine::Component(other), LevelBackgroundView(other.LevelBackgroundView),
      GameInstanceViewPrefab(other.GameInstanceViewPrefab),
      BlockDefinitionRegistry(other.BlockDefinitionRegistry),
      GameplayCameraAnimator(other.GameplayCameraAnimator),
      _cameraAnimationtrigger(other._cameraAnimationtrigger)
{
}

void GameplayVisualsManager::Prepare()
{
    // Makes a repeated Prepare harmless: without it each handler would be bound twice and run
    // twice per event.
    _binder.UnbindAll();
    GameplayManager& manager = GameplayManager::Instance();
    _binder.Bind(manager.OnGameInitialized, this, &GameplayVisualsManager::OnGameInitialized);
    _binder.Bind(manager.OnGameUninitialized, this, &GameplayVisualsManager::OnGameUninitialized);
    _binder.Bind(manager.OnGameplayActivated, this, &GameplayVisualsManager::OnGameplayActivated);
    // The manager keeps the registry's address, so the registry has to outlive its use there. When
    // none is set here, one given to the manager earlier stays in force.
    if (BlockDefinitionRegistry != nullptr)
    {
        manager.SetBlockDefinitionRegistry(*BlockDefinitionRegistry);
    }
}

void GameplayVisualsManager::OnGameInitialized()
{
    if (Visuals::LevelBackgroundView* background = LevelBackgroundView.Get())
    {
        background->OnGameLogicInitialized();
    }
}

void GameplayVisualsManager::OnGameplayActivated()
{
    if (Engine::Animator* camera = GameplayCameraAnimator.Get())
    {
        // The trigger's hash was computed once in the constructor, so no name is looked up here.
        camera->SetTrigger(_cameraAnimationtrigger);
    }
}

void GameplayVisualsManager::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("LevelBackgroundView", LevelBackgroundView);
    field("GameInstanceViewPrefab", GameInstanceViewPrefab);
    field("BlockDefinitionRegistry", BlockDefinitionRegistry);
    field("GameplayCameraAnimator", GameplayCameraAnimator);
}

void GameplayVisualsManager::OnDestroy()
{
    _binder.UnbindAll();
}

void GameplayVisualsManager::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel::Gameplay::Visuals
