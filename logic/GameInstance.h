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

    // Makes this level the same as `other`, a level of the same definitions: board and layers,
    // turn state, status, goals' counts, removal queue, player input and the generator's state.
    // Nothing is raised, and no listener of `other` is copied: this level keeps its own, and
    // its pause count. Not from inside a step of `other` (a listener or a state's entry).
    void CopyFrom(const GameInstance& other);
    // A new level equal to this one (CopyFrom), without listeners or pauses.
    std::unique_ptr<GameInstance> Clone() const;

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
