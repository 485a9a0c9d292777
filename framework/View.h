#pragma once

#include "engine/core/Component.h"

#include <utility>

namespace Kestrum
{

// A component bound to one model object.
template <typename T> class View : public Engine::Component
{
public:
    T Model{};

    virtual void Initialize(T model) { Model = std::move(model); }

protected:
    View() = default;
    View(const View& other) = default;
};

} // namespace Kestrum
