#pragma once

#include "view/EAnimationType.h"

namespace Vantrel::Gameplay::View
{

class BlockView;

// Drives the engine animator of one block view's visual: starts one-shot animations through
// its "Type", "Variant" and "StartTrigger" parameters and, for animals, an idle animation every
// 1.2 to 3 seconds while nothing else plays. The animator reports None again ("Type" 0) when a
// one-shot state ends (BlockViewAnimatorPreExit).
class BlockViewEngineAnimator
{
public:
    static constexpr float IDLE_DELAY_MIN = 1.2f;
    static constexpr float IDLE_DELAY_MAX = 3.0f;
    static constexpr float SPEED_VARIATION = 0.1f;

    // Varies the animator's speed around its template speed by up to SPEED_VARIATION.
    explicit BlockViewEngineAnimator(BlockView& view);

    void Update(float delta);
    // Starts an animation unless it is the one playing; None only records the request.
    void SetAnimation(EAnimationType type, int variant);
    bool CanIdle() const;
    void ResetIdleTimer();

    float IdleDelay() const { return _idleDelay; }
    EAnimationType CurrentAnimation() const { return _currentAnimation; }
    int CurrentVariant() const { return _currentVariant; }

private:
    BlockView* _blockView;
    float _idleDelay = 0.0f;
    EAnimationType _currentAnimation = EAnimationType::None;
    int _currentVariant = 0;
};

} // namespace Vantrel::Gameplay::View
