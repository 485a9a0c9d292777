#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace Vantrel::Gameplay::View
{

// A curved path: per axis, a curve from a tween's eased progress to the weight of the target
// on that axis. The curves are expected to give 0 at progress 0 and 1 at progress 1; an empty
// curve is the straight line (weight = progress).
class PositionCurveProvider
{
public:
    PositionCurveProvider() = default;
    PositionCurveProvider(Engine::AnimationCurve x, Engine::AnimationCurve y)
        : X(std::move(x)), Y(std::move(y))
    {
    }

    Engine::Vector2 Evaluate(Engine::Vector2 start, Engine::Vector2 target, float progress) const;

    Engine::AnimationCurve X;
    Engine::AnimationCurve Y;
};

} // namespace Vantrel::Gameplay::View
