/*
 * Owns one object per turn state and moves the level between them. A state asks for its successor
 * through AGameState::SetState, which reaches TransitionTo: the change is made at once, or kept in
 * _nextState while a pause or the breakpoint holds it, until Update can make it.
 * GameStateMachine::SetState leaves the old state, announces the change and enters the new one. A
 * request made during that entry waits in _deferred, so a cascade runs as a loop in the outermost
 * call.
 */
#include "logic/states/GameStateMachine.h"

#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/PauseManager.h"
#include "logic/states/GameStates.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Vantrel::Gameplay::Logic
{

std::string_view ToString(EGameStateID value)
{
    switch (value)
    {
    case EGameStateID::BoardSetup:
        return "BoardSetup";
    case EGameStateID::PlayerInput:
        return "PlayerInput";
    case EGameStateID::ResolveChains:
        return "ResolveChains";
    case EGameStateID::ResolveDropPoints:
        return "ResolveDropPoints";
    case EGameStateID::Results:
        return "Results";
    case EGameStateID::Gravity:
        return "Gravity";
    case EGameStateID::Defeat:
        return "Defeat";
    case EGameStateID::CheckVictory:
        return "CheckVictory";
    }
    return "Unknown";
}

void AGameState::SetState(EGameStateID stateID)
{
    // Tested here because a held request would not meet the check in GameStateMachine::SetState
    // until later.
    if (stateID == ID)
    {
        throw std::logic_error("A state cannot ask for itself: " + std::string(ToString(ID)));
    }
    Game.StateMachine->TransitionTo(stateID);
}

GameStateMachine::GameStateMachine(GameInstance& game) : Game(game)
{
    // FindState searches by ID, but CopyFrom pairs the states of two machines by index, so both
    // rely on this one order. Fewer than STATE_COUNT entries would leave null pointers that
    // FindState dereferences.
    _states = {
        std::make_unique<BoardSetupGameState>(game),        std::make_unique<PlayerInputGameState>(game),
        std::make_unique<GravityGameState>(game),           std::make_unique<ResolveChainsGameState>(game),
        std::make_unique<ResolveDropPointsGameState>(game), std::make_unique<CheckVictoryGameState>(game),
        std::make_unique<ResultsGameState>(game),           std::make_unique<DefeatGameState>(game)};
}

GameStateMachine::~GameStateMachine() = default;

AGameState& GameStateMachine::FindState(EGameStateID stateID) const
{
    for (const auto& state : _states)
    {
        if (state->ID == stateID)
        {
            return *state;
        }
    }
    throw std::invalid_argument("No state has the ID " + std::to_string(static_cast<int>(stateID)));
}

void GameStateMachine::TransitionTo(EGameStateID stateID)
{
    AGameState& state = FindState(stateID);
    if (CanTransition(state))
    {
        _nextState = nullptr;
        SetState(state);
    }
    else
    {
        // There is one slot: a later request replaces the one held.
        _nextState = &state;
    }
}

bool GameStateMachine::CanTransition(const AGameState& nextState) const
{
    if (Breakpoint)
    {
        return false;
    }
    const bool paused = Game.PauseManager->IsPaused();
    // A current state that obeys the pause decides alone. Otherwise the target decides: Gravity
    // ignores the pause, so while paused it can be left only for a state that ignores it too.
    if (_currentState != nullptr && _currentState->ObeyPause())
    {
        return !paused;
    }
    return !nextState.ObeyPause() || !paused;
}

bool GameStateMachine::Update()
{
    if (_nextState == nullptr || !CanTransition(*_nextState))
    {
        return false;
    }
    AGameState* next = _nextState;
    // Emptied before the entry, which may hold a new request here; clearing it afterwards would
    // lose that request.
    _nextState = nullptr;
    SetState(*next);
    return true;
}

bool GameStateMachine::SetState(AGameState& state)
{
    if (_currentState != nullptr && _currentState->ID == state.ID)
    {
        throw std::logic_error("The state is already current: " + std::string(ToString(state.ID)));
    }
    if (_entering)
    {
        // Asked from inside a state's entry (its last step): entered as soon as that returns, in
        // the loop below, so that a long cascade does not nest one entry inside the other.
        _deferred = &state;
        return true;
    }
    _entering = true;
    // The destructor also runs on an exception; otherwise a throwing entry would leave _entering
    // set and later requests would only be deferred.
    struct Reset
    {
        GameStateMachine& Machine;
        ~Reset()
        {
            Machine._entering = false;
            Machine._deferred = nullptr;
        }
    } reset{*this};
    for (AGameState* next = &state; next != nullptr; next = std::exchange(_deferred, nullptr))
    {
        // A request made from Leave was compared with the old state, so it is compared again here.
        if (_currentState != nullptr && _currentState->ID == next->ID)
        {
            throw std::logic_error("The state is already current: " + std::string(ToString(next->ID)));
        }
        AGameState* old = _currentState;
        if (old != nullptr)
        {
            old->Leave();
        }
        _currentState = next;
        Game.Events->OnStateChanged.Invoke(next, old);
        _currentStateID = next->ID;
        next->Enter();
    }
    return true;
}

void GameStateMachine::CopyFrom(const GameStateMachine& other)
{
    if (other._entering || _entering)
    {
        throw std::logic_error("A level cannot be copied while a state is being entered");
    }
    // The other machine's pointers lead to its own states, so each is replaced by this machine's
    // state of the same ID.
    const auto counterpart = [this](const AGameState* state)
    { return state == nullptr ? nullptr : &FindState(state->ID); };
    _currentState = counterpart(other._currentState);
    _nextState = counterpart(other._nextState);
    _currentStateID = other._currentStateID;
    Breakpoint = other.Breakpoint;
    for (std::size_t i = 0; i < _states.size(); ++i)
    {
        _states[i]->CopyFrom(*other._states[i]);
    }
}

// Does not ask CanTransition, so it passes over the breakpoint as well.
void GameStateMachine::TransitionToNextState()
{
    if (_nextState == nullptr)
    {
        return;
    }
    AGameState* next = _nextState;
    _nextState = nullptr;
    SetState(*next);
}

void GameStateMachine::EDITOR_ForceNextState()
{
    TransitionToNextState();
}

} // namespace Vantrel::Gameplay::Logic
