#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "view/AnimSettings.h"
#include "view/AnimationMemory.h"
#include "view/EAnimationState.h"
#include "view/EAnimationType.h"
#include "view/IAnimation.h"
#include "view/ParticleVFXAnimation.h"
#include "view/ReturnToPoolAnimation.h"

#include <functional>
#include <list>
#include <memory>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Vantrel::Gameplay::Logic
{
struct Position;
}

namespace Vantrel::Gameplay::View
{

class AnimationManager;
class IAnimatedBlockView;
class PositionCurveProvider;

// A group of animation items (owned), registered with the manager as soon as something is
// queued on it. Builder operations queue one item each and return the animator for chaining.
// Animators are always held by std::shared_ptr (the manager and an enclosing group may both
// hold one); the builder operations make every item and group in animation memory.
class AAnimator : public IAnimation, public std::enable_shared_from_this<AAnimator>
{
public:
    AAnimator(AnimationManager& manager, bool pausing, AAnimator* parent);
    ~AAnimator() override = default;
    AAnimator(const AAnimator&) = delete;
    AAnimator& operator=(const AAnimator&) = delete;

    AnimProgress Update(float deltaTime) override;

    // Queued items (a sequence's current item is no longer queued).
    std::size_t Count() const { return _animations.size(); }
    EAnimationState State() const { return _state; }
    AnimationManager& Manager() const { return _manager; }

    // Queues an item; a stopped animator becomes pending and registers with the manager.
    void Add(std::shared_ptr<IAnimation> animation);

    // A new sequential or parallel group queued here; returns the group.
    AAnimator& Linear();
    AAnimator& Parallel();
    // The enclosing animator; nullptr for a top-level one.
    AAnimator* EndGroup() const { return _parent; }

    // Waits at this item until `blockView` holds the cell's lock (requested when the item starts).
    AAnimator& RequestLock(IAnimatedBlockView& blockView, const Logic::Position& position);
    AAnimator& ReleaseLock(IAnimatedBlockView& blockView, const Logic::Position& position);
    AAnimator& RefreshSprite(IAnimatedBlockView& target);
    AAnimator& EngineAnimation(IAnimatedBlockView& target, EAnimationType type, int variant);
    AAnimator& Wait(float time);
    AAnimator& Invoke(std::function<void()> callback);
    // Tweens of a transform's local position (straight, or along the provider's curves; the
    // provider is not owned and must outlive the item) and local scale.
    AAnimator& Position(Engine::Transform& transform, Engine::Vector3 position, const AnimSettings& settings,
                        const PositionCurveProvider* curveProvider = nullptr);
    AAnimator& Scale(Engine::Transform& transform, Engine::Vector3 scale, const AnimSettings& settings);
    // Destroys the object when the item is reached.
    AAnimator& Destroy(Engine::GameObject& target);

    // Plays an effect from `pool` at the block view (attached to it when setParent); nothing
    // is queued when there is no pool (or it has been destroyed).
    template <typename TPool>
    AAnimator& ParticleVFX(IAnimatedBlockView& blockView, TPool* pool, bool setParent)
    {
        if (Engine::IsAlive(pool))
        {
            Add(MakeAnimation<ParticleVFXAnimation<TPool>>(*pool, blockView, setParent));
        }
        return *this;
    }

    // Gives `obj` back to `pool` (a pool with Return(obj)) when the item is reached.
    template <typename TPool, typename TObject> AAnimator& ReturnToPool(TPool& pool, TObject obj)
    {
        Add(MakeAnimation<ReturnToPoolAnimation<TPool, TObject>>(pool, std::move(obj)));
        return *this;
    }

    // Whether a step of this animator blocks the level (holds a pause while registered).
    const bool Pausing;

protected:
    virtual void OnStart() = 0;
    virtual AnimProgress OnUpdate(float deltaTime) = 0;
    virtual void OnEnd() = 0;

    using Queue = std::list<std::shared_ptr<IAnimation>, AnimationAllocator<std::shared_ptr<IAnimation>>>;
    Queue _animations;

private:
    AnimationManager& _manager;
    AAnimator* _parent;
    EAnimationState _state = EAnimationState::Stopped;
};

} // namespace Vantrel::Gameplay::View
