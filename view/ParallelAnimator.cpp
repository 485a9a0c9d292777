#include "view/ParallelAnimator.h"

#include <algorithm>
#include <iterator>

namespace Vantrel::Gameplay::View
{

AnimProgress ParallelAnimator::OnUpdate(float deltaTime)
{
    float used = 0.0f;
    bool finished = true;
    if (_animations.empty())
    {
        return {finished, used};
    }
    // From the last item to the first. Items queued here during the step go to the back, behind
    // the ones being stepped; list positions stay valid while others are added or dropped.
    auto it = std::prev(_animations.end());
    while (true)
    {
        const bool first = it == _animations.begin();
        const auto before = first ? it : std::prev(it);
        const AnimProgress result = (*it)->Update(deltaTime);
        if (result.Finished)
        {
            _animations.erase(it);
            finished = _animations.empty();
            used = deltaTime;
        }
        else
        {
            used = std::max(used, result.UsedTime);
            finished = false;
        }
        if (first)
        {
            break;
        }
        it = before;
    }
    return {finished, used};
}

} // namespace Vantrel::Gameplay::View
