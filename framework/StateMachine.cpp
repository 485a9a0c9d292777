/*
 * Keeps a list of distinct states and one current state, and on a transition leaves the old state
 * before entering the new one. Transitions accept only registered states, while Start takes any
 * state that is not null.
 */
#include "framework/StateMachine.h"

#include "engine/services/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrum
{

StateMachine::StateMachine()
{
    _registeredStates.reserve(INITIAL_CAPACITY);
}

void StateMachine::RegisterState(BaseState* state)
{
    if (state == nullptr)
    {
        throw std::invalid_argument("StateMachine::RegisterState: state is null");
    }
    // Set even when the state is already listed, so registering again reclaims a state that
    // another machine has registered since.
    state->ParentMachine = this;
    if (std::find(_registeredStates.begin(), _registeredStates.end(), state) == _registeredStates.end())
    {
        _registeredStates.push_back(state);
    }
}

void StateMachine::Start(BaseState* state)
{
    if (state == nullptr)
    {
        throw std::invalid_argument("StateMachine::Start: state is null");
    }
    _currentState = state;
    _currentState->EnterState();
}

bool StateMachine::TransitionToState(BaseState* state, const std::string& typeName)
{
    if (state == nullptr ||
        std::find(_registeredStates.begin(), _registeredStates.end(), state) == _registeredStates.end())
    {
        LogUnknownState(typeName);
        return false;
    }
    Transition(state);
    return true;
}

void StateMachine::Transition(BaseState* state)
{
    if (_currentState != nullptr)
    {
        _currentState->LeaveState();
    }
    // Assigned before EnterState, so a transition made during entry leaves the new state, not the
    // old one.
    _currentState = state;
    _currentState->EnterState();
}

void StateMachine::LogUnknownState(const std::string& typeName)
{
    Engine::Log::MessageFormat("Could not make transition to {0} state, unknown state - register!", typeName);
}

} // namespace Kestrum
