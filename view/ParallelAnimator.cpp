#include "view/ParallelAnimator.h"

#include <algorithm>

namespace Vantrel::Gameplay::View
{

AnimProgress ParallelAnimator::OnUpdate(float deltaTime)
{
    float used = 0.0f;
    bool finished = true;
    for (std::size_t i = _animations.size(); i-- > 0;)
    {
        // Items queued here during the step go to the back: index i and the item stay valid.
        IAnimation* item = _animations[i].get();
        const AnimProgress result = item->Update(deltaTime);
        if (result.Finished)
        {
            _animations.erase(_animations.begin() + static_cast<std::ptrdiff_t>(i));
            finished = _animations.empty();
            used = deltaTime;
        }
        else
        {
            used = std::max(used, result.UsedTime);
            finished = false;
        }
    }
    return {finished, used};
}

} // namespace Vantrel::Gameplay::View
