#pragma once

#include "view/IAnimation.h"

#include <functional>

namespace Vantrel::Gameplay::View
{

// Calls a callback at its first step and finishes without using time.
class CallbackAnimation : public IAnimation
{
public:
    explicit CallbackAnimation(std::function<void()> callback) : _callback(std::move(callback)) {}

    AnimProgress Update(float) override
    {
        if (_callback)
        {
            _callback();
        }
        return {true, 0.0f};
    }

private:
    std::function<void()> _callback;
};

} // namespace Vantrel::Gameplay::View
