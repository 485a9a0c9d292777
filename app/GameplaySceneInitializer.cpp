#include "app/GameplaySceneInitializer.h"

#include "app/GameStateManager.h"
#include "app/GameplayGameState.h"
#include "gameplay/GameplayManager.h"

namespace Vantrel
{

using Gameplay::Visuals::GameplayManager;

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
    _binder.UnbindAll();
    GameplayManager& manager = GameplayManager::Instance();
    _binder.Bind(manager.OnGameInitialized, this, &GameplaySceneInitializer::OnGameInitialized);
    _binder.Bind(manager.OnGameUninitialized, this, &GameplaySceneInitializer::OnGameUninitialized);
    GameStateManager::Instance().GoToState<GameplayGameState>();
}

void GameplaySceneInitializer::OnGameInitialized()
{
    OnGameUninitialized();
}

void GameplaySceneInitializer::OnGameUninitialized() {}

void GameplaySceneInitializer::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(VisualsManager, "VisualsManager", missing);
    Kestrum::RequireReference(GameHolder, "GameHolder", missing);
    Kestrum::RequireReference(GameCamera, "GameCamera", missing);
}

void GameplaySceneInitializer::OnDestroy()
{
    _binder.UnbindAll();
}

void GameplaySceneInitializer::OnCloned(const Engine::CloneMap& map)
{
    VisualsManager = map.Map(VisualsManager);
    GameHolder = map.Map(GameHolder);
    GameCamera = map.Map(GameCamera);
}

} // namespace Vantrel
