/*
 * Keeps event subscriptions as objects, so that a subscriber can detach, reattach or drop all of
 * them with one call. Each binding pairs an event with a callback behind a common interface, and
 * the binder owns them in one list. Bindings point to their events without owning them, so an
 * event must outlive the binder or be released by UnbindAll first.
 */
#pragma once

#include "tools/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Tools
{

// Hides the argument types, so events with different signatures fit in one list.
class IEventBinding
{
public:
    virtual ~IEventBinding() = default;
    virtual void Bind() = 0;
    virtual void Unbind() = 0;
};

template <typename... Args> class EventBinding final : public IEventBinding
{
public:
    EventBinding(Event<Args...>& target, const Callback<Args...>& callback)
        : m_Target(&target), m_Callback(callback)
    {
    }

    void Bind() override { m_Target->AddListener(m_Callback); }
    void Unbind() override { m_Target->RemoveListener(m_Callback); }

private:
    Event<Args...>* m_Target;
    Callback<Args...> m_Callback;
};

// Collects a subscriber's bindings so they can be switched off and on together and
// dropped at the end of the subscriber's life (also on destruction).
class EventBinder
{
public:
    EventBinder() = default;
    // A copy would remove the same listeners a second time.
    EventBinder(const EventBinder&) = delete;
    EventBinder& operator=(const EventBinder&) = delete;
    ~EventBinder() { UnbindAll(); }

    template <typename... Args> void Bind(Event<Args...>& evt, const Callback<Args...>& callback)
    {
        AddBinding(std::make_unique<EventBinding<Args...>>(evt, callback));
    }

    template <typename T, typename... Args>
    void Bind(Event<Args...>& evt, T* receiver, void (T::*method)(Args...))
    {
        Bind(evt, Callback<Args...>(receiver, method));
    }

    void AddBinding(std::unique_ptr<IEventBinding> binding)
    {
        // While disabled the binding is only stored; Enable attaches it later.
        if (!IsDisabled)
        {
            binding->Bind();
        }
        m_Bindings.push_back(std::move(binding));
    }

    void Disable()
    {
        if (IsDisabled)
        {
            return;
        }
        IsDisabled = true;
        for (auto& binding : m_Bindings)
        {
            binding->Unbind();
        }
    }

    void Enable()
    {
        // Without this check a second Enable would register each callback twice, and one Unbind
        // removes only one of them.
        if (!IsDisabled)
        {
            return;
        }
        IsDisabled = false;
        for (auto& binding : m_Bindings)
        {
            // Attaching appends to the event's list, so after Enable these listeners run before
            // those that stayed subscribed.
            binding->Bind();
        }
    }

    void UnbindAll()
    {
        for (auto& binding : m_Bindings)
        {
            binding->Unbind();
        }
        // IsDisabled is left as it is, so a disabled binder still needs Enable before new bindings
        // take effect.
        m_Bindings.clear();
    }

    std::size_t BindingCount() const { return m_Bindings.size(); }

    std::string ToString() const
    {
        return std::string("[EventBinder, Disabled: ") + (IsDisabled ? "True" : "False") + "]";
    }

    bool IsDisabled = false;

private:
    std::vector<std::unique_ptr<IEventBinding>> m_Bindings;
};

} // namespace Vantrel::Tools
