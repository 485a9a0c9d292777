#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "view/ATweenAnimation.h"

namespace Vantrel::Gameplay::View
{

class PositionCurveProvider;

// Moves a transform's local position from where it is when the tween starts to a target,
// straight or along a curve provider's path; the depth jumps to the target's at the first
// step. A destroyed target is left alone.
class PositionAnimation final : public ATargetTweenAnimation<Engine::Handle<Engine::Transform>>
{
public:
    PositionAnimation(Engine::Transform& target, Engine::Vector3 targetPosition, const AnimSettings& settings,
                      const PositionCurveProvider* curveProvider)
        : ATargetTweenAnimation(Engine::Handle<Engine::Transform>(&target), settings),
          _targetPosition(targetPosition), _curveProvider(curveProvider)
    {
    }

protected:
    void OnStart() override;
    void SetProgress(float progress) override;
    void OnEnd() override {}

private:
    Engine::Vector3 _startPosition{};
    Engine::Vector3 _targetPosition;
    const PositionCurveProvider* _curveProvider;
};

} // namespace Vantrel::Gameplay::View
