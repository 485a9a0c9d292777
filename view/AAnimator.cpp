/*
 * Runs a queue of animation items and offers the builder operations that fill it. Add wakes a
 * stopped animator by making it pending and registering it with the manager; the next Update
 * starts it, and OnUpdate of the concrete group works through the queue. Once that reports
 * finished, the animator stops and can be filled again, so unlike a leaf it may run many times.
 */
#include "view/AAnimator.h"

#include "view/ALockAnimation.h"
#include "view/AnimationManager.h"
#include "view/CallbackAnimation.h"
#include "view/DestroyAnimation.h"
#include "view/EngineAnimatorAnimation.h"
#include "view/LinearAnimator.h"
#include "view/ParallelAnimator.h"
#include "view/PositionAnimation.h"
#include "view/RefreshSpriteAnimation.h"
#include "view/ScaleAnimation.h"
#include "view/WaitAnimation.h"

#include <stdexcept>

namespace Vantrel::Gameplay::View
{

AAnimator::AAnimator(AnimationManager& manager, bool pausing, AAnimator* parent)
    : Pausing(pausing), _manager(manager), _parent(parent)
{
}

AnimProgress AAnimator::Update(float deltaTime)
{
    if (_state == EAnimationState::Pending)
    {
        _state = EAnimationState::Running;
        OnStart();
    }
    // An animator with nothing queued has stayed Stopped and reports finished with no time used,
    // so an empty group does not hold up the sequence around it.
    if (_state != EAnimationState::Running)
    {
        return {true, 0.0f};
    }
    const AnimProgress result = OnUpdate(deltaTime);
    if (result.Finished)
    {
        // Items left in a stopped animator would wait unseen until another Add registered it
        // again, so finishing early counts as an error of the concrete group.
        if (!_animations.empty())
        {
            throw std::logic_error("AAnimator: finished with items still queued");
        }
        // Set before OnEnd, so that an item queued from OnEnd finds the animator stopped and
        // registers it anew; that state then stays Pending.
        _state = EAnimationState::Stopped;
        OnEnd();
    }
    return result;
}

void AAnimator::Add(std::shared_ptr<IAnimation> animation)
{
    if (!animation)
    {
        throw std::invalid_argument("AAnimator.Add: no animation");
    }
    _animations.push_back(std::move(animation));
    // A pending or running animator is registered already, and pushing it again would step it
    // twice per frame and hold a second pause. shared_from_this requires that a std::shared_ptr
    // already owns the animator.
    if (_state == EAnimationState::Stopped)
    {
        _state = EAnimationState::Pending;
        _manager.Push(shared_from_this());
    }
}

AAnimator& AAnimator::Linear()
{
    // The reference is taken before the move empties the pointer; from then on the queue keeps the
    // group alive. The group points back to this animator without owning it, so the two form no
    // ownership cycle.
    auto group = MakeAnimation<LinearAnimator>(_manager, Pausing, this);
    AAnimator& result = *group;
    Add(std::move(group));
    return result;
}

AAnimator& AAnimator::Parallel()
{
    // The group takes over Pausing, so inside a pausing animator it holds a pause of its own once
    // something is queued on it.
    auto group = MakeAnimation<ParallelAnimator>(_manager, Pausing, this);
    AAnimator& result = *group;
    Add(std::move(group));
    return result;
}

AAnimator& AAnimator::RequestLock(IAnimatedBlockView& blockView, const Logic::Position& position)
{
    Add(MakeAnimation<RequestLockAnimation>(blockView, position));
    return *this;
}

AAnimator& AAnimator::ReleaseLock(IAnimatedBlockView& blockView, const Logic::Position& position)
{
    Add(MakeAnimation<ReleaseLockAnimation>(blockView, position));
    return *this;
}

AAnimator& AAnimator::RefreshSprite(IAnimatedBlockView& target)
{
    Add(MakeAnimation<RefreshSpriteAnimation>(target));
    return *this;
}

AAnimator& AAnimator::EngineAnimation(IAnimatedBlockView& target, EAnimationType type, int variant)
{
    Add(MakeAnimation<EngineAnimatorAnimation>(target, type, variant));
    return *this;
}

AAnimator& AAnimator::Wait(float time)
{
    Add(MakeAnimation<WaitAnimation>(time));
    return *this;
}

AAnimator& AAnimator::Invoke(std::function<void()> callback)
{
    Add(MakeAnimation<CallbackAnimation>(std::move(callback)));
    return *this;
}

AAnimator& AAnimator::Position(Engine::Transform& transform, Engine::Vector3 position,
                               const AnimSettings& settings, const PositionCurveProvider* curveProvider)
{
    Add(MakeAnimation<PositionAnimation>(transform, position, settings, curveProvider));
    return *this;
}

AAnimator& AAnimator::Scale(Engine::Transform& transform, Engine::Vector3 scale, const AnimSettings& settings)
{
    Add(MakeAnimation<ScaleAnimation>(transform, scale, settings));
    return *this;
}

AAnimator& AAnimator::Destroy(Engine::GameObject& target)
{
    Add(MakeAnimation<DestroyAnimation>(target));
    return *this;
}

} // namespace Vantrel::Gameplay::View
