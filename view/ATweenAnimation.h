#pragma once

#include "view/AAnimation.h"
#include "view/AnimSettings.h"

namespace Vantrel::Gameplay::View
{

// A timed leaf: eases its elapsed fraction of Settings.Duration and hands it to SetProgress;
// the last step sets exactly 1.
class ATweenAnimation : public AAnimation
{
public:
    explicit ATweenAnimation(const AnimSettings& settings) : Settings(settings) {}

    AnimSettings Settings;

protected:
    AnimProgress OnUpdate(float deltaTime) override;
    virtual void SetProgress(float progress) = 0;

    float _elapsed = 0.0f;
};

// A tween of one target object.
template <typename TTarget> class ATargetTweenAnimation : public ATweenAnimation
{
public:
    ATargetTweenAnimation(TTarget target, const AnimSettings& settings)
        : ATweenAnimation(settings), Target(std::move(target))
    {
    }

    TTarget Target;
};

} // namespace Vantrel::Gameplay::View
