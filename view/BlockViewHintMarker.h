#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "view/BlockView.h"

namespace Vantrel::Gameplay::View
{

// Attached to the possible-move state of a block visual's animator: the block view shows its
// hint marker while the state plays.
class BlockViewHintMarker final : public Engine::StateMachineBehaviour
{
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorState&) override
    {
        Show(animator, true);
    }
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorState&) override
    {
        Show(animator, false);
    }

private:
    static void Show(Engine::Animator& animator, bool shown)
    {
        if (BlockView* view = animator.GetComponentInParent<BlockView>())
        {
            view->SetHintMarker(shown);
        }
    }
};

} // namespace Vantrel::Gameplay::View
