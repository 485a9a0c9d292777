/*
 * Provides comparable callbacks and an event that calls a list of them. A callback stores its
 * receiver and function pointer as raw bytes, along with a thunk that knows their real types, so
 * callbacks for different classes share one type and fit in one vector. The event copies callbacks
 * in and finds them again by equality. It does not own receivers, so each must unsubscribe before
 * it is destroyed.
 */
#pragma once

#include "tools/TypeName.h"

#include <cstddef>
#include <cstring>
#include <fmt/format.h>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::Tools
{

// A callable bound to one receiver and one of its member functions (or to a free
// function). Two callbacks compare equal when they name the same receiver and the
// same function; that equality is what RemoveListener uses.
template <typename... Args> class Callback
{
public:
    // An empty callback has no thunk; test it with operator bool before calling it.
    Callback() = default;

    template <typename T>
    Callback(T* receiver, void (T::*method)(Args...))
        : _receiver(const_cast<void*>(static_cast<const void*>(receiver))), _thunk(&MemberThunk<T, false>)
    {
        // The bytes are copied into a fixed buffer, so a larger pointer must stop the build rather
        // than overrun it.
        static_assert(sizeof(method) <= sizeof(_method), "member pointer too large");
        std::memcpy(_method, &method, sizeof(method));
    }

    template <typename T>
    Callback(const T* receiver, void (T::*method)(Args...) const)
        : _receiver(const_cast<void*>(static_cast<const void*>(receiver))), _thunk(&MemberThunk<T, true>)
    {
        static_assert(sizeof(method) <= sizeof(_method), "member pointer too large");
        std::memcpy(_method, &method, sizeof(method));
    }

    explicit Callback(void (*function)(Args...)) : _thunk(&FunctionThunk)
    {
        std::memcpy(_method, &function, sizeof(function));
    }

    void operator()(Args... args) const { _thunk(_receiver, _method, args...); }

    explicit operator bool() const { return _thunk != nullptr; }
    const void* Receiver() const { return _receiver; }

    // The thunk is part of the comparison because it stands for the receiver's type and constness.
    // A callback made through a base pointer therefore differs from one made through the derived
    // type, even at the same address.
    friend bool operator==(const Callback& a, const Callback& b)
    {
        return a._receiver == b._receiver && a._thunk == b._thunk &&
               std::memcmp(a._method, b._method, sizeof(a._method)) == 0;
    }

private:
    // Never defined; it only serves to size the buffer for a pointer to a member function.
    struct Unknown;
    using Storage = unsigned char[sizeof(void(Unknown::*)())];
    using Thunk = void (*)(void*, const Storage&, Args&...);

    template <typename T, bool IsConst>
    static void MemberThunk(void* receiver, const Storage& storage, Args&... args)
    {
        if constexpr (IsConst)
        {
            void (T::*method)(Args...) const;
            // Restores the bytes to the type they were copied from; the thunk was chosen for the
            // same T and constness in the constructor.
            std::memcpy(&method, storage, sizeof(method));
            (static_cast<const T*>(receiver)->*method)(args...);
        }
        else
        {
            void (T::*method)(Args...);
            std::memcpy(&method, storage, sizeof(method));
            (static_cast<T*>(receiver)->*method)(args...);
        }
    }

    static void FunctionThunk(void*, const Storage& storage, Args&... args)
    {
        void (*function)(Args...);
        std::memcpy(&function, storage, sizeof(function));
        function(args...);
    }

    void* _receiver = nullptr;
    Thunk _thunk = nullptr;
    // Zeroed so that bytes a shorter pointer leaves unused are equal in every callback; operator==
    // compares the whole buffer.
    Storage _method{};
};

// Publish/subscribe event with zero to four arguments. Listeners run newest first;
// a listener may remove itself (or one added after it) while it is being called.
template <typename... Args> class Event
{
    static_assert(sizeof...(Args) <= 4, "events carry at most four arguments");

public:
    using Callback = Tools::Callback<Args...>;

    // Duplicates are kept: a callback added twice is called twice and has to be removed twice.
    void AddListener(const Callback& callback) { m_Listeners.push_back(callback); }

    template <typename T> void AddListener(T* receiver, void (T::*method)(Args...))
    {
        AddListener(Callback(receiver, method));
    }

    // Removes the oldest matching entry only, and returns false if there is none.
    bool RemoveListener(const Callback& callback)
    {
        for (auto it = m_Listeners.begin(); it != m_Listeners.end(); ++it)
        {
            if (*it == callback)
            {
                m_Listeners.erase(it);
                return true;
            }
        }
        return false;
    }

    template <typename T> bool RemoveListener(T* receiver, void (T::*method)(Args...))
    {
        return RemoveListener(Callback(receiver, method));
    }

    void RemoveAllListeners() { m_Listeners.clear(); }

    void Invoke(Args... args) const
    {
        // The count is taken before the first call, so when listeners are only added meanwhile,
        // the new ones wait for the next Invoke.
        const std::size_t n = m_Listeners.size();
        for (std::size_t i = n; i-- > 0;)
        {
            // The list may have shrunk during a call. If the newest of three listeners clears it,
            // indexes 1 and 0 are both past the end and are skipped.
            if (i >= m_Listeners.size())
            {
                continue;
            }
            // Copied so that listeners added during the call cannot invalidate it.
            const Callback listener = m_Listeners[i];
            listener(args...);
        }
    }

    std::size_t ListenerCount() const { return m_Listeners.size(); }

    std::string ToString() const
    {
        std::string types;
        ((types += (types.empty() ? "" : ", ") + std::string(TypeName<Args>())), ...);
        return fmt::format("[Event, ListenerCount: {0}, Types: {1}]", m_Listeners.size(), types);
    }

private:
    std::vector<Callback> m_Listeners;
};

} // namespace Vantrel::Tools
