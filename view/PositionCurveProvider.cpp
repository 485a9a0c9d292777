/*
 * Blends start and target with a separate weight per axis, so the path bends where the two curves
 * differ.
 */
#include "view/PositionCurveProvider.h"

namespace Vantrel::Gameplay::View
{

Engine::Vector2 PositionCurveProvider::Evaluate(Engine::Vector2 start, Engine::Vector2 target,
                                                float progress) const
{
    const float a = X.Evaluate(progress, progress);
    const float b = Y.Evaluate(progress, progress);
    // From 2 to 6, weight 0.5 gives 4 and weight 1.25 overshoots to 7.
    return {target.x * a + start.x * (1.0f - a), target.y * b + start.y * (1.0f - b)};
}

} // namespace Vantrel::Gameplay::View
