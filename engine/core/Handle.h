#pragma once

// Handle<T>: a reference to an engine object that reads as absent once the object is
// destroyed. Use it for every link to an object that the engine may destroy:
//
//     Handle<Button> _okButton = button;       // from a raw pointer
//     if (_okButton) _okButton->SetInteractable(false);
//     Button* b = _okButton.Get();             // nullptr when absent
//
// Copying a handle is cheap (one shared counter); comparing compares the referenced object.

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace Engine
{

template <typename T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object)
    {
        if (object != nullptr)
        {
            _object = object;
            _life = static_cast<const Object*>(object)->Life();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get()))
    {
    }

    // The object, or nullptr when there is none or it has been destroyed.
    T* Get() const { return (_life && _life->Alive) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The object the handle was made for, even when destroyed (compare only, never use).
    const T* Target() const { return _object; }

    void Reset()
    {
        _object = nullptr;
        _life.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* _object = nullptr;
    std::shared_ptr<LifeToken> _life;
};

} // namespace Engine
