#pragma once

#include "view/IAnimation.h"

namespace Vantrel::Gameplay::View
{

// Waits a number of seconds; hands on the part of the last frame it did not need.
class WaitAnimation : public IAnimation
{
public:
    explicit WaitAnimation(float waitTime) : WaitTime(waitTime) {}

    AnimProgress Update(float deltaTime) override
    {
        _elapsed += deltaTime;
        if (WaitTime <= _elapsed)
        {
            return {true, deltaTime - (_elapsed - WaitTime)};
        }
        return {false, deltaTime};
    }

    float WaitTime;

private:
    float _elapsed = 0.0f;
};

} // namespace Vantrel::Gameplay::View
