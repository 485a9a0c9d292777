#pragma once

#include "engine/core/Math.h"

#include <functional>

namespace Vantrel::Gameplay::View
{

// A curved path: per axis, a curve from a tween's eased progress to the weight of the target
// on that axis. The curves are expected to give 0 at progress 0 and 1 at progress 1; a
// missing curve is the straight line (weight = progress).
class PositionCurveProvider
{
public:
    using Curve = std::function<float(float)>;

    PositionCurveProvider() = default;
    PositionCurveProvider(Curve x, Curve y) : X(std::move(x)), Y(std::move(y)) {}

    Engine::Vector2 Evaluate(Engine::Vector2 start, Engine::Vector2 target, float progress) const;

    Curve X;
    Curve Y;
};

} // namespace Vantrel::Gameplay::View
