/*
 * Assembles the object tree that block views are copied from, together with the animator
 * controller that drives it. The clip helpers supply curves and the condition helpers supply
 * tests, which MakeController joins into states and transitions. Build then creates the children
 * and stores them in the BlockView's fields, so that the view can reach them without searching.
 */
#include "scenes/BlockViewTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/BoardArt.h"
#include "view/BlockView.h"
#include "view/BlockViewAnimatorPreExit.h"
#include "view/BlockViewHintMarker.h"

#include <string>

namespace Vantrel::Scenes
{

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorCondition;
using Gameplay::View::EAnimationType;
using Gameplay::View::EAnimationTypeExt;

namespace
{
std::shared_ptr<AnimationClip> Clip(const char* name, float length)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    return clip;
}

// A little hop: squash, stretch up, settle.
std::shared_ptr<AnimationClip> HopClip()
{
    // Width and height move against each other, which keeps the area about the same: 1.07 by 0.91
    // at 0.12, then 0.95 by 1.07 at 0.28. The offset dips with the squash and rises with the
    // stretch. Each curve ends on its starting value, so the block finishes at rest.
    auto clip = Clip("Hop", 0.55f);
    clip->ScaleX =
        AnimationCurve({{0.0f, 1.0f}, {0.12f, 1.07f}, {0.28f, 0.95f}, {0.42f, 1.02f}, {0.55f, 1.0f}}, true);
    clip->ScaleY =
        AnimationCurve({{0.0f, 1.0f}, {0.12f, 0.91f}, {0.28f, 1.07f}, {0.42f, 0.98f}, {0.55f, 1.0f}}, true);
    clip->OffsetY = AnimationCurve({{0.0f, 0.0f}, {0.12f, -0.03f}, {0.28f, 0.06f}, {0.55f, 0.0f}}, true);
    return clip;
}

// A head tilt to each side.
std::shared_ptr<AnimationClip> WiggleClip()
{
    auto clip = Clip("Wiggle", 0.6f);
    // The swings shrink from 7 to 6 to 2.5 degrees and end upright.
    clip->Rotation =
        AnimationCurve({{0.0f, 0.0f}, {0.14f, -7.0f}, {0.3f, 6.0f}, {0.45f, -2.5f}, {0.6f, 0.0f}}, true);
    return clip;
}

// Two pulses that point at a block the player could move.
std::shared_ptr<AnimationClip> NudgeClip()
{
    // The curve is back at 1 by 0.9, a little before the clip ends.
    auto clip = Clip("Nudge", 1.0f);
    clip->Scale =
        AnimationCurve({{0.0f, 1.0f}, {0.2f, 1.14f}, {0.45f, 0.97f}, {0.65f, 1.1f}, {0.9f, 1.0f}}, true);
    return clip;
}

// Type and variant only choose a clip; this trigger is what lets it start, so each any-state
// transition asks for it.
AnimatorCondition Starts()
{
    return {AnimatorCondition::Mode::If, EAnimationTypeExt::KEY_START_TRIGGER, 0};
}

AnimatorCondition TypeIs(EAnimationType type)
{
    return {AnimatorCondition::Mode::Equals, EAnimationTypeExt::KEY_TYPE, static_cast<int>(type)};
}

AnimatorCondition VariantIs(int variant)
{
    return {AnimatorCondition::Mode::Equals, EAnimationTypeExt::KEY_VARIANT, variant};
}

std::shared_ptr<const Engine::AnimatorController> MakeController()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddInteger(EAnimationTypeExt::KEY_TYPE);
    controller->AddInteger(EAnimationTypeExt::KEY_VARIANT);
    controller->AddTrigger(EAnimationTypeExt::KEY_START_TRIGGER);
    const int none = controller->AddState("None", nullptr);
    const int hop = controller->AddState("Hop", HopClip());
    const int wiggle = controller->AddState("Wiggle", WiggleClip());
    const int nudge = controller->AddState("Nudge", NudgeClip());
    // One object serves all three states, so it should keep no data that belongs to just one of
    // them.
    const auto preExit = std::make_shared<Gameplay::View::BlockViewAnimatorPreExit>();
    for (const int state : {hop, wiggle, nudge})
    {
        controller->AddBehaviour(state, preExit);
        // There are no conditions here: the state is left once the clip has played to 1.0 of its
        // length.
        controller->AddTransition(state, none, {}, true, 1.0f);
    }
    controller->AddBehaviour(nudge, std::make_shared<Gameplay::View::BlockViewHintMarker>());
    controller->AddAnyStateTransition(hop, {Starts(), TypeIs(EAnimationType::Idle), VariantIs(0)});
    controller->AddAnyStateTransition(wiggle, {Starts(), TypeIs(EAnimationType::Idle), VariantIs(1)});
    // No variant is tested, so a possible move nudges whatever the variant is. For Idle, a variant
    // other than 0 or 1 matches no transition, and a new one needs its own state and transition.
    controller->AddAnyStateTransition(nudge, {Starts(), TypeIs(EAnimationType::PossibleMove)});
    return controller;
}

Engine::SpriteRenderer* Sprite(Engine::GameObject* object, std::string_view picture, float size)
{
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(std::string(picture));
    sprite->Size = {size, size};
    return sprite;
}
} // namespace

std::shared_ptr<const Engine::AnimatorController> BlockViewTemplate::Controller()
{
    // Built on the first call and then shared by every caller, which is why it is handed out as
    // const.
    static const std::shared_ptr<const Engine::AnimatorController> controller = MakeController();
    return controller;
}

Gameplay::View::BlockView* BlockViewTemplate::Build(Engine::Transform* parent)
{
    using Engine::GameObject;
    GameObject* root = GameObject::Create("BlockView", parent);
    // Switched off before the components are added, so the template is never active while it is
    // put together.
    root->SetActive(false);
    auto* view = root->AddComponent<Gameplay::View::BlockView>();
    view->Collider = root->AddComponent<Engine::BoxCollider2D>();

    GameObject* shadow = GameObject::Create("Shadow", root->GetTransform());
    // Smaller z is nearer the front: the hint at -0.01, the visual at 0, the selection at 0.01 and
    // the shadow at 0.02.
    shadow->GetTransform()->SetLocalPosition({0.0f, -0.06f, 0.02f});
    view->Shadow = Sprite(shadow, "", BLOCK_SIZE);

    GameObject* selection = GameObject::Create("Selection", root->GetTransform());
    selection->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.01f});
    // Larger than BLOCK_SIZE, so a rim of (1.08 - 0.94) / 2 = 0.07 shows on each side of the
    // block.
    Sprite(selection, BoardArt::SELECTION, 1.08f);
    selection->SetActive(false);
    view->SelectionMarker = selection;

    GameObject* visual = GameObject::Create("Visual", root->GetTransform());
    view->Image = Sprite(visual, "", BLOCK_SIZE);
    auto* animator = visual->AddComponent<Engine::Animator>();
    animator->SetController(Controller());
    view->EngineAnimatorController = animator;

    // A child of the visual, not of the root, so it moves and scales along with the animated
    // picture.
    GameObject* hint = GameObject::Create("Hint", visual->GetTransform());
    hint->GetTransform()->SetLocalPosition({0.0f, 0.0f, -0.01f});
    Sprite(hint, BoardArt::HINT, 1.0f);
    hint->SetActive(false);
    view->HintMarker = hint;
    return view;
}

} // namespace Vantrel::Scenes
