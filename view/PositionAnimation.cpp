/*
 * Records the local position at the start, then places the transform between it and the target for
 * each progress value, by curve or straight line.
 */
#include "view/PositionAnimation.h"

#include "view/PositionCurveProvider.h"

namespace Vantrel::Gameplay::View
{

void PositionAnimation::OnStart()
{
    if (Engine::Transform* transform = Target.Get())
    {
        _startPosition = transform->LocalPosition();
    }
}

void PositionAnimation::SetProgress(float progress)
{
    Engine::Transform* transform = Target.Get();
    if (transform == nullptr)
    {
        return;
    }
    Engine::Vector2 xy;
    if (_curveProvider != nullptr)
    {
        xy = _curveProvider->Evaluate({_startPosition.x, _startPosition.y},
                                      {_targetPosition.x, _targetPosition.y}, progress);
    }
    else
    {
        // From 2 to 6 at progress 0.25 this gives 2 * 0.75 + 6 * 0.25 = 3.
        xy = {_startPosition.x * (1.0f - progress) + _targetPosition.x * progress,
              _startPosition.y * (1.0f - progress) + _targetPosition.y * progress};
    }
    // Only x and y are blended.
    transform->SetLocalPosition({xy.x, xy.y, _targetPosition.z});
}

} // namespace Vantrel::Gameplay::View
