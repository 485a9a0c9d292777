#pragma once

#include "engine/core/World.h"
#include "framework/StateMachine.h"
#include "ui/AppServices.h"

#include <memory>
#include <vector>

namespace Vantrel
{

class BaseVantrelState;

// The application's state machine: one state per screen family (the intro, the main menu, the
// gameplay). One instance per world, made on first use with its states registered; a scene's
// start-up component switches the state when its scene comes up.
class GameStateManager final : public Engine::IWorldService
{
public:
    explicit GameStateManager(Engine::World& world);
    ~GameStateManager() override;

    static GameStateManager& Instance();

    // Makes the machine if there is none and registers the states in order (intro, main menu,
    // gameplay); no state is started.
    void RegisterStates();

    // The application root's managers, for every state (registered or registered later): the
    // root hands them over once it has made them; they serve while the root lives.
    void HandServices(const AppServices& services);

    template <typename T> T* GoToState() { return _stateMachine->TransitionToState<T>(); }
    // The registered state of that type; nullptr before the states are registered.
    template <typename T> T* GetState() const
    {
        return _stateMachine ? _stateMachine->GetState<T>() : nullptr;
    }
    Kestrum::BaseState* CurrentState() const
    {
        return _stateMachine ? _stateMachine->CurrentState() : nullptr;
    }

private:
    std::unique_ptr<Kestrum::StateMachine> _stateMachine;
    std::vector<std::unique_ptr<BaseVantrelState>> _states;
    AppServices _services;
};

} // namespace Vantrel
