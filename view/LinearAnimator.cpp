/*
 * Steps one queued item at a time and passes leftover frame time on by recursion.
 */
#include "view/LinearAnimator.h"

namespace Vantrel::Gameplay::View
{

AnimProgress LinearAnimator::OnUpdate(float deltaTime)
{
    if (!_current)
    {
        if (_animations.empty())
        {
            return {true, 0.0f};
        }
        _current = std::move(_animations.front());
        _animations.pop_front();
    }
    const AnimProgress result = _current->Update(deltaTime);
    if (!result.Finished)
    {
        return {false, deltaTime};
    }
    _current.reset();
    if (result.UsedTime >= deltaTime)
    {
        return {false, deltaTime}; // the empty queue is noticed at the next step
    }
    // Given 0.1 s of which the item used 0.04, the next gets 0.06; with nothing queued, the result
    // is finished with 0.04 used.
    const AnimProgress rest = OnUpdate(deltaTime - result.UsedTime);
    return {rest.Finished && _animations.empty(), result.UsedTime + rest.UsedTime};
}

} // namespace Vantrel::Gameplay::View
