/*
 * Lets an animation sequence trigger a clip on a block view. The step finishes at once, so it does
 * not wait for the clip to end.
 */
#pragma once

#include "view/EAnimationType.h"
#include "view/IAnimatedBlockView.h"
#include "view/IAnimation.h"

namespace Vantrel::Gameplay::View
{

// Starts a one-shot engine animation of the block view; instant.
class EngineAnimatorAnimation final : public IAnimation
{
public:
    EngineAnimatorAnimation(IAnimatedBlockView& target, EAnimationType type, int variant)
        : Target(&target), Type(type), Variant(variant)
    {
    }

    AnimProgress Update(float) override
    {
        Target->SetAnimation(Type, Variant);
        return {true, 0.0f};
    }

    // Not owned; the view must still exist when the step runs.
    IAnimatedBlockView* Target;
    EAnimationType Type;
    int Variant;
};

} // namespace Vantrel::Gameplay::View
