#pragma once

// ObjectEventBinder: listeners on the events of engine objects that may go first (a button of a
// panel, a panel another screen releases). Each binding keeps a handle to the object that owns
// the event; unbinding skips objects already destroyed, so nothing touches a freed event:
//
//     _binder.Bind(popup, popup->OnCloseButtonClicked, this, &CoinShopGameState::OnInfoClose);
//     _binder.BindClick(_closeButton.Get(), this, &UICoinShopPanel::HandleCloseButtonClicked);
//     _binder.UnbindAll(); // also when the binder goes
//
// Binding on an absent object does nothing. A copy of a binder binds nothing (a copied
// component starts without listeners).

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tools/Event.h"

#include <memory>
#include <vector>

namespace Vantrel
{

class ObjectEventBinder
{
public:
    ObjectEventBinder() = default;
    ObjectEventBinder(const ObjectEventBinder&) {}
    ObjectEventBinder& operator=(const ObjectEventBinder&) = delete;
    ~ObjectEventBinder() { UnbindAll(); }

    template <typename TReceiver, typename... Args>
    void Bind(const Engine::Object* owner, Tools::Event<Args...>& evt, TReceiver* receiver,
              void (TReceiver::*method)(Args...))
    {
        if (!Engine::IsAlive(owner))
        {
            return;
        }
        auto binding =
            std::make_unique<Binding<Args...>>(owner, evt, Tools::Callback<Args...>(receiver, method));
        evt.AddListener(binding->Listener);
        _bindings.push_back(std::move(binding));
    }

    template <typename TReceiver>
    void BindClick(Engine::Button* button, TReceiver* receiver, void (TReceiver::*method)())
    {
        if (button != nullptr)
        {
            Bind(button, button->OnClick, receiver, method);
        }
    }

    void UnbindAll()
    {
        for (const auto& binding : _bindings)
        {
            binding->Unbind();
        }
        _bindings.clear();
    }

    bool Empty() const { return _bindings.empty(); }

private:
    struct IBinding
    {
        virtual ~IBinding() = default;
        virtual void Unbind() = 0;
    };

    template <typename... Args> struct Binding final : IBinding
    {
        Binding(const Engine::Object* owner, Tools::Event<Args...>& evt, Tools::Callback<Args...> listener)
            : Owner(const_cast<Engine::Object*>(owner)), Target(&evt), Listener(listener)
        {
        }
        void Unbind() override
        {
            if (Owner)
            {
                Target->RemoveListener(Listener);
            }
        }

        Engine::Handle<Engine::Object> Owner;
        Tools::Event<Args...>* Target;
        Tools::Callback<Args...> Listener;
    };

    std::vector<std::unique_ptr<IBinding>> _bindings;
};

} // namespace Vantrel
