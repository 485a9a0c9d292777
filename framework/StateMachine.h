#pragma once

#include "framework/BaseState.h"
#include "tools/TypeName.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Kestrum
{

// A machine of state objects. States are not owned: they belong to whoever made them and must
// outlive the machine's use of them.
class StateMachine
{
public:
    StateMachine();

    // Makes this machine the state's ParentMachine and adds the state once.
    void RegisterState(BaseState* state);

    // Makes `state` current and enters it; the previous state is not left.
    void Start(BaseState* state);

    // The first registered state that is a T, or nullptr.
    template <typename T> T* GetState() const
    {
        static_assert(std::is_base_of_v<BaseState, T>, "T must derive from BaseState");
        for (BaseState* state : _registeredStates)
        {
            if (auto* match = dynamic_cast<T*>(state))
            {
                return match;
            }
        }
        return nullptr;
    }

    // Leaves the current state and enters the first registered T; nullptr (and nothing
    // changes) when no T is registered.
    template <typename T> T* TransitionToState()
    {
        T* state = GetState<T>();
        if (state == nullptr)
        {
            LogUnknownState(Vantrel::Tools::TypeName<T>());
            return nullptr;
        }
        Transition(state);
        return state;
    }

    // Leaves the current state and enters `state`; false (logged, nothing changes) when `state`
    // is null or not registered. typeName names the state in the message.
    bool TransitionToState(BaseState* state, const std::string& typeName);

    BaseState* CurrentState() const { return _currentState; }
    const std::vector<BaseState*>& RegisteredStates() const { return _registeredStates; }

private:
    static constexpr std::size_t INITIAL_CAPACITY = 30;

    void Transition(BaseState* state);
    static void LogUnknownState(const std::string& typeName);

    BaseState* _currentState = nullptr;
    std::vector<BaseState*> _registeredStates;
};

} // namespace Kestrum
