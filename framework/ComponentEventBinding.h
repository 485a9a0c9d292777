#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "tools/EventBinder.h"

#include <memory>

namespace Kestrum
{

// A binding to an event that a component owns (a panel's, the application root's): it is added
// and removed only while that component lives, so a binder that outlives the component (a state
// when the world closes) has nothing left to touch.
template <typename... Args> class ComponentEventBinding final : public Vantrel::Tools::IEventBinding
{
public:
    ComponentEventBinding(Engine::Component& owner, Vantrel::Tools::Event<Args...>& target,
                          const Vantrel::Tools::Callback<Args...>& callback)
        : _owner(&owner), _target(&target), _callback(callback)
    {
    }

    void Bind() override
    {
        if (_owner)
        {
            _target->AddListener(_callback);
        }
    }
    void Unbind() override
    {
        if (_owner)
        {
            _target->RemoveListener(_callback);
        }
    }

private:
    Engine::Handle<Engine::Component> _owner;
    Vantrel::Tools::Event<Args...>* _target;
    Vantrel::Tools::Callback<Args...> _callback;
};

// Binds receiver's method to an event of owner through binder.
template <typename T, typename... Args>
void BindOwned(Vantrel::Tools::EventBinder& binder, Engine::Component& owner,
               Vantrel::Tools::Event<Args...>& target, T* receiver, void (T::*method)(Args...))
{
    binder.AddBinding(std::make_unique<ComponentEventBinding<Args...>>(
        owner, target, Vantrel::Tools::Callback<Args...>(receiver, method)));
}

} // namespace Kestrum
