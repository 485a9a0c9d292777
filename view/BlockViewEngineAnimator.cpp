/*
 * Starts idle and requested one-shot animations on a block's engine animator and keeps a local
 * record of what is playing. Update refreshes that record from the animator's "Type" parameter, so
 * a one-shot state that sets it back to None on exit makes room for the next animation. An idle
 * needs three things at once: no animation playing, an expired delay and a block of type Animal.
 */
#include "view/BlockViewEngineAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/services/RandomGenerator.h"
#include "logic/Block.h"
#include "view/BlockView.h"

namespace Vantrel::Gameplay::View
{

namespace
{
const std::int32_t TYPE_ID = Engine::Animator::StringToHash(EAnimationTypeExt::KEY_TYPE);
const std::int32_t VARIANT_ID = Engine::Animator::StringToHash(EAnimationTypeExt::KEY_VARIANT);
const std::int32_t START_TRIGGER_ID = Engine::Animator::StringToHash(EAnimationTypeExt::KEY_START_TRIGGER);
} // namespace

BlockViewEngineAnimator::BlockViewEngineAnimator(BlockView& view) : _blockView(&view)
{
    Engine::RandomGenerator& random = Engine::RandomGenerator::Shared();
    if (Engine::Animator* animator = _blockView->EngineAnimatorController.Get())
    {
        // From the template's speed: a pooled view is initialised again and again.
        animator->Speed = _blockView->BaseAnimatorSpeed() + random.Range(-SPEED_VARIATION, SPEED_VARIATION);
    }
    if (CanIdle())
    {
        _idleDelay = random.Range(IDLE_DELAY_MIN, IDLE_DELAY_MAX);
    }
}

bool BlockViewEngineAnimator::CanIdle() const
{
    const Logic::Block* block = _blockView->Block();
    return block != nullptr && block->Definition()->BlockType == Logic::EBlockType::Animal;
}

void BlockViewEngineAnimator::Update(float delta)
{
    // Runs down during other animations too and may go below zero: with 1.2 seconds left and a 2
    // second animation it ends near -0.8, and the idle starts on the first Update that reads None.
    _idleDelay -= delta;
    Engine::Animator* animator = _blockView->EngineAnimatorController.Get();
    if (animator == nullptr)
    {
        return;
    }
    _currentAnimation = static_cast<EAnimationType>(animator->GetInteger(TYPE_ID));
    if (_currentAnimation == EAnimationType::None && _idleDelay <= 0.0f && CanIdle())
    {
        Engine::RandomGenerator& random = Engine::RandomGenerator::Shared();
        _idleDelay = random.Range(IDLE_DELAY_MIN, IDLE_DELAY_MAX);
        SetAnimation(EAnimationType::Idle,
                     random.Range(0, EAnimationTypeExt::GetVariantCount(EAnimationType::Idle)));
    }
}

void BlockViewEngineAnimator::SetAnimation(EAnimationType type, int variant)
{
    // Compares the type alone, so another variant of the playing type is ignored; once Update has
    // read None, the same type can start again.
    if (type == _currentAnimation)
    {
        return;
    }
    _currentAnimation = type;
    _currentVariant = variant;
    if (type == EAnimationType::None)
    {
        return;
    }
    Engine::Animator* animator = _blockView->EngineAnimatorController.Get();
    if (animator == nullptr)
    {
        return;
    }
    // A stopped engine animator stays frozen; the request restarts its playback instead.
    animator->Play();
    animator->SetTrigger(START_TRIGGER_ID);
    animator->SetInteger(TYPE_ID, static_cast<int>(type));
    animator->SetInteger(VARIANT_ID, variant);
}

void BlockViewEngineAnimator::ResetIdleTimer()
{
    _idleDelay = Engine::RandomGenerator::Shared().Range(IDLE_DELAY_MIN, IDLE_DELAY_MAX);
}

} // namespace Vantrel::Gameplay::View
