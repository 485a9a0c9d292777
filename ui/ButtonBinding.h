#pragma once

#include "engine/ui/Button.h"

namespace Vantrel
{

// Adds (bind) or removes the receiver's handler on a button's clicks; nothing without a button.
template <typename T> void BindClick(Engine::Button* button, T* receiver, void (T::*handler)(), bool bind)
{
    if (button == nullptr)
    {
        return;
    }
    if (bind)
    {
        button->OnClick.AddListener(receiver, handler);
    }
    else
    {
        button->OnClick.RemoveListener(receiver, handler);
    }
}

} // namespace Vantrel
