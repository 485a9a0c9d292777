/*
 * Builds a level from its parts, drives it and copies it. Each part except the generator receives
 * this instance and reaches the others through it. Start puts the state machine into BoardSetup,
 * and Update then advances it. Clone builds a fresh level and overwrites its state through
 * CopyFrom.
 */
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

#include <stdexcept>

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

// Defaulted here, where the parts' types are complete; the header just declares them, and
// std::unique_ptr needs the full type to delete.
GameInstance::~GameInstance() = default;

void GameInstance::CopyFrom(const GameInstance& other)
{
    // Copying onto itself would lose the state: a layer, for one, empties its list before reading
    // the source's.
    if (&other == this)
    {
        return;
    }
    // Compares addresses, not contents, because blocks are matched to their definitions by
    // pointer.
    if (&other.LevelDefinition != &LevelDefinition ||
        &other.BlockDefinitionRegistry != &BlockDefinitionRegistry)
    {
        throw std::invalid_argument("A level copies only a level of the same definitions");
    }
    // The board first: the others find their blocks on it.
    Board->CopyFrom(*other.Board);
    StateMachine->CopyFrom(*other.StateMachine);
    *Random = *other.Random;
    Status->CopyFrom(*other.Status);
    AbilityManager->CopyFrom(*other.AbilityManager);
    DeathManager->CopyFrom(*other.DeathManager);
    MetricsManager->CopyFrom(*other.MetricsManager);
    Player->CopyFrom(*other.Player);
}

std::unique_ptr<GameInstance> GameInstance::Clone() const
{
    // The seed 0 has no effect on the copy, since CopyFrom replaces the generator's state.
    auto copy = std::make_unique<GameInstance>(LevelDefinition, BlockDefinitionRegistry, 0);
    copy->CopyFrom(*this);
    return copy;
}

void GameInstance::Start()
{
    StateMachine->TransitionTo(EGameStateID::BoardSetup);
}

void GameInstance::Update()
{
    StateMachine->Update();
}

} // namespace Vantrel::Gameplay::Logic
