#include "app/GameStateManager.h"

#include "app/GameplayGameState.h"
#include "app/IntroGameState.h"
#include "app/MainMenuGameState.h"
#include "gameplay/GameplayManager.h"

namespace Vantrel
{

GameStateManager::GameStateManager(Engine::World& world)
{
    (void)world;
    // Made first, so that it is dropped after the states that listen to its level.
    Gameplay::Visuals::GameplayManager::Instance();
    RegisterStates();
}

// The run is over: the current state is not left (the scenes and singletons it would tidy are gone).
GameStateManager::~GameStateManager() = default;

GameStateManager& GameStateManager::Instance()
{
    return Engine::World::Current().Service<GameStateManager>();
}

void GameStateManager::RegisterStates()
{
    if (!_stateMachine)
    {
        _stateMachine = std::make_unique<Kestrum::StateMachine>();
    }
    _states.push_back(std::make_unique<IntroGameState>());
    _states.push_back(std::make_unique<MainMenuGameState>());
    _states.push_back(std::make_unique<GameplayGameState>());
    for (const auto& state : _states)
    {
        state->SetServices(_services);
        _stateMachine->RegisterState(state.get());
    }
}

void GameStateManager::HandServices(const AppServices& services)
{
    _services = services;
    for (const auto& state : _states)
    {
        state->SetServices(_services);
    }
}

} // namespace Vantrel
