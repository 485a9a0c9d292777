/*
 * Ties the gameplay manager's two game events to the life of one level view. Start binds the
 * events and only then enters the gameplay state; OnGameInitialized builds a view from the
 * visuals' prefab and OnGameUninitialized destroys it. At most one view is held, because each
 * build first drops the one before.
 */
#include "app/GameplaySceneInitializer.h"

#include "app/GameStateManager.h"
#include "app/GameplayGameState.h"
#include "gameplay/GameplayManager.h"

namespace Vantrel
{

using Gameplay::Visuals::GameplayManager;

// Copies the scene references but neither the view handle nor the bindings, so a copy starts
// without a view and hears no events until its own Start.
GameplaySceneInitializer::GameplaySceneInitializer(const GameplaySceneInitializer& other)
    : Engine::Component(other), VisualsManager(other.VisualsManager), GameHolder(other.GameHolder),
      GameCamera(other.GameCamera)
{
}

void GameplaySceneInitializer::Start()
{
    if (Gameplay::Visuals::GameplayVisualsManager* visuals = VisualsManager.Get())
    {
        visuals->Prepare();
    }
    // Clearing first keeps a repeated Start from binding each handler twice.
    _binder.UnbindAll();
    GameplayManager& manager = GameplayManager::Instance();
    _binder.Bind(manager.OnGameInitialized, this, &GameplaySceneInitializer::OnGameInitialized);
    _binder.Bind(manager.OnGameUninitialized, this, &GameplaySceneInitializer::OnGameUninitialized);
    GameStateManager::Instance().GoToState<GameplayGameState>();
}

void GameplaySceneInitializer::OnGameInitialized()
{
    OnGameUninitialized();
    Gameplay::Visuals::GameplayVisualsManager* visuals = VisualsManager.Get();
    Engine::Transform* holder = GameHolder.Get();
    GameplayManager& manager = GameplayManager::Instance();
    if (visuals == nullptr || holder == nullptr || !visuals->GameInstanceViewPrefab ||
        manager.GameInstance == nullptr)
    {
        return;
    }
    Gameplay::Logic::GameInstance& game = *manager.GameInstance;
    Gameplay::View::GameInstanceView* view =
        visuals->GameInstanceViewPrefab(*holder, game.LevelDefinition, GameCamera.Get());
    if (view == nullptr)
    {
        return;
    }
    // The camera is set before Initialize and the view is registered last, so the manager receives
    // a view that is already set up.
    view->Camera = GameCamera.Get();
    view->Initialize(game);
    _gameInstanceView = view;
    manager.RegisterInstanceView(view);
}

void GameplaySceneInitializer::OnGameUninitialized()
{
    if (Gameplay::View::GameInstanceView* view = _gameInstanceView.Get())
    {
        view->Uninitialize();
        Engine::GameObject::Destroy(view->GetGameObject());
    }
    _gameInstanceView.Reset();
}

void GameplaySceneInitializer::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("VisualsManager", VisualsManager);
    field("GameHolder", GameHolder);
    field("GameCamera", GameCamera);
}

void GameplaySceneInitializer::OnDestroy()
{
    _binder.UnbindAll();
}

void GameplaySceneInitializer::OnCloned(const Engine::CloneMap& map)
{
    // The copied handles still name the original's objects until they are remapped here.
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
