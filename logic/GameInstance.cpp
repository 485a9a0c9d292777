#include "logic/GameInstance.h"

#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/EventsHolder.h"
#include "logic/GameStatus.h"
#include "logic/MetricsManager.h"
#include "logic/PauseManager.h"
#include "logic/abilities/AbilityManager.h"
#include "logic/inputs/Player.h"
#include "logic/states/GameStateMachine.h"

namespace Vantrel::Gameplay::Logic
{

GameInstance::GameInstance(const GameLevelLogicDefinition& levelDefinition,
                           const Logic::BlockDefinitionRegistry& blockDefinitionRegistry, std::uint64_t seed)
    : LevelDefinition(levelDefinition), BlockDefinitionRegistry(blockDefinitionRegistry)
{
    // The parts rely on this order.
    Events = std::make_unique<EventsHolder>();
    Board = std::make_unique<Logic::Board>(*this);
    Random = std::make_unique<Logic::Random>(seed);
    Status = std::make_unique<GameStatus>(*this);
    StateMachine = std::make_unique<GameStateMachine>(*this);
    PauseManager = std::make_unique<Logic::PauseManager>(*this);
    AbilityManager = std::make_unique<Logic::AbilityManager>(*this);
    DeathManager = std::make_unique<Logic::DeathManager>(*this);
    MetricsManager = std::make_unique<Logic::MetricsManager>(*this);
    Player = std::make_unique<Logic::Player>(*this);
}

GameInstance::~GameInstance() = default;

void GameInstance::Start()
{
    StateMachine->TransitionTo(EGameStateID::BoardSetup);
}

void GameInstance::Update()
{
    StateMachine->Update();
}

} // namespace Vantrel::Gameplay::Logic
