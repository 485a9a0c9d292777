#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "view/EAnimationType.h"

namespace Vantrel::Gameplay::View
{

// Attached to the one-shot states of a block visual's animator: leaving such a state sets
// "Type" back to None, which tells the block's animator driver that the animation has ended.
class BlockViewAnimatorPreExit final : public Engine::StateMachineBehaviour
{
public:
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorState&) override
    {
        animator.SetInteger(EAnimationTypeExt::KEY_TYPE, static_cast<int>(EAnimationType::None));
    }
};

} // namespace Vantrel::Gameplay::View
