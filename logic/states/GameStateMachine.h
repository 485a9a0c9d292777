#pragma once

#include "logic/states/AGameState.h"

#include <array>
#include <memory>

namespace Vantrel::Gameplay::Logic
{

class GameStateMachine
{
public:
    explicit GameStateMachine(GameInstance& game);
    ~GameStateMachine();

    void TransitionTo(EGameStateID stateID);
    bool CanTransition(const AGameState& nextState) const;
    bool Update();
    bool SetState(AGameState& state);
    AGameState& FindState(EGameStateID stateID) const;
    template <typename T> T& FindState(EGameStateID stateID) const
    {
        return static_cast<T&>(FindState(stateID));
    }
    AGameState* GetNextState() const { return _nextState; }
    AGameState* CurrentState() const { return _currentState; }
    EGameStateID CurrentStateID() const { return _currentStateID; }
    bool HasCurrentState() const { return _currentState != nullptr; }
    // Takes the current and the requested state of another level's machine and what each state
    // holds. Not while that machine is entering a state (its level is between two steps then).
    void CopyFrom(const GameStateMachine& other);

    // Debugging aids: perform the pending change regardless of the pause.
    void TransitionToNextState();
    void EDITOR_ForceNextState();
    bool EDITOR_HasPendingStateTransition() const { return _nextState != nullptr; }

    GameInstance& Game;
    bool Breakpoint = false;

private:
    AGameState* _currentState = nullptr;
    static constexpr std::size_t STATE_COUNT = 8;
    std::array<std::unique_ptr<AGameState>, STATE_COUNT> _states;
    AGameState* _nextState = nullptr;
    EGameStateID _currentStateID = EGameStateID::BoardSetup;
    // A state change asked for while a state is being entered waits for that entry to return.
    bool _entering = false;
    AGameState* _deferred = nullptr;
};

} // namespace Vantrel::Gameplay::Logic
