/*
 * Turns elapsed time into tween progress and reports the time used.
 */
#include "view/ATweenAnimation.h"

namespace Vantrel::Gameplay::View
{

AnimProgress ATweenAnimation::OnUpdate(float deltaTime)
{
    _elapsed += deltaTime;
    // Also catches a Duration of 0, which would otherwise divide by zero below.
    if (_elapsed >= Settings.Duration)
    {
        SetProgress(1.0f);
        // Duration 0.5, 0.4 elapsed and a step of 0.2 give 0.1 used.
        return {true, deltaTime - (_elapsed - Settings.Duration)};
    }
    SetProgress(
        Tools::Tween::Calculate(Settings.TweenType, Settings.TweenMethod, _elapsed / Settings.Duration));
    return {false, deltaTime};
}

} // namespace Vantrel::Gameplay::View
