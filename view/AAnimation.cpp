/*
 * Runs a leaf once: the first Update calls OnStart and then steps the item, later ones only step
 * it, and the finishing step calls OnEnd before the result is returned.
 */
#include "view/AAnimation.h"

#include <stdexcept>

namespace Vantrel::Gameplay::View
{

AnimProgress AAnimation::Update(float deltaTime)
{
    if (_state == EAnimationState::Pending)
    {
        _state = EAnimationState::Running;
        OnStart();
    }
    if (_state != EAnimationState::Running)
    {
        throw std::logic_error("AAnimation: a finished animation was stepped again");
    }
    const AnimProgress result = OnUpdate(deltaTime);
    if (result.Finished)
    {
        _state = EAnimationState::Stopped;
        OnEnd();
    }
    return result;
}

} // namespace Vantrel::Gameplay::View
