#pragma once

#include "view/AnimProgress.h"

namespace Vantrel::Gameplay::View
{

// One item of an animation program, stepped once per frame.
class IAnimation
{
public:
    virtual ~IAnimation() = default;
    virtual AnimProgress Update(float deltaTime) = 0;
};

} // namespace Vantrel::Gameplay::View
