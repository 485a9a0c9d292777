#pragma once

#include "logic/BlockDefinition.h"
#include "logic/GameLevelLogicDefinition.h"
#include "logic/Random.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Gameplay::Logic
{

struct EventsHolder;
class Board;
class Player;
class GameStatus;
class GameStateMachine;
class PauseManager;
class AbilityManager;
class DeathManager;
class MetricsManager;

// One level being played: owns the board and every manager of the rules, and runs the turn
// as a state machine. Without a view holding a pause, each step runs to rest at once.
class GameInstance
{
public:
    // The definitions must outlive the instance. The same seed and gestures give the same game.
    GameInstance(const GameLevelLogicDefinition& levelDefinition,
                 const BlockDefinitionRegistry& blockDefinitionRegistry, std::uint64_t seed);
    ~GameInstance();
    GameInstance(const GameInstance&) = delete;
    GameInstance& operator=(const GameInstance&) = delete;

    void Start();
    void Update();

    const GameLevelLogicDefinition& LevelDefinition;
    const Logic::BlockDefinitionRegistry& BlockDefinitionRegistry;
    std::unique_ptr<EventsHolder> Events;
    std::unique_ptr<Logic::Board> Board;
    std::unique_ptr<Logic::Random> Random;
    std::unique_ptr<GameStatus> Status;
    std::unique_ptr<GameStateMachine> StateMachine;
    std::unique_ptr<Logic::PauseManager> PauseManager;
    std::unique_ptr<Logic::AbilityManager> AbilityManager;
    std::unique_ptr<Logic::DeathManager> DeathManager;
    std::unique_ptr<Logic::MetricsManager> MetricsManager;
    std::unique_ptr<Logic::Player> Player;
};

} // namespace Vantrel::Gameplay::Logic
