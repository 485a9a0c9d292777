#pragma once

namespace Kestrum
{

class StateMachine;

// Base of every state object a StateMachine drives.
class BaseState
{
public:
    virtual ~BaseState() = default;

    // The machine the state was last registered with; nullptr before any registration.
    StateMachine* ParentMachine = nullptr;

    void EnterState() { OnStateEntered(); }
    void LeaveState() { OnStateWillLeave(); }

protected:
    virtual void OnStateEntered() = 0;
    virtual void OnStateWillLeave() = 0;
};

} // namespace Kestrum
