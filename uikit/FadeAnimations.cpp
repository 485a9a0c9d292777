/*
 * Builds four animator controllers from clips made in code; each call returns a new one. They
 * share a pattern: a looping rest state, a one-shot clip that a trigger starts from any state, and
 * a transition back to rest that needs no trigger. The fade differs in that its FadeOut state has
 * no way back to rest. The fade out and the banner also raise an event at their end for code that
 * waits for them.
 */
#include "uikit/FadeAnimations.h"

namespace Vantrel::UiKit
{

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorCondition;

namespace
{
constexpr float FADE_SECONDS = 0.25f;

// Leaves looping and the curves at their defaults; the caller sets what the clip animates.
std::shared_ptr<AnimationClip> Clip(const char* name, float length)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    return clip;
}

AnimatorCondition Trigger(const char* name)
{
    return {AnimatorCondition::Mode::If, name, 0};
}
} // namespace

std::shared_ptr<const Engine::AnimatorController> FadeInOutController()
{
    auto shown = Clip("Shown", 1.0f);
    shown->Loop = true;
    shown->Alpha = AnimationCurve::Constant(1.0f);

    auto fadeIn = Clip("FadeIn", FADE_SECONDS);
    fadeIn->Alpha = AnimationCurve({{0.0f, 0.0f}, {FADE_SECONDS, 1.0f}});
    fadeIn->Scale = AnimationCurve({{0.0f, 0.92f}, {FADE_SECONDS, 1.0f}}, true);

    auto fadeOut = Clip("FadeOut", FADE_SECONDS);
    fadeOut->Alpha = AnimationCurve({{0.0f, 1.0f}, {FADE_SECONDS, 0.0f}});
    fadeOut->Scale = AnimationCurve({{0.0f, 1.0f}, {FADE_SECONDS, 0.95f}}, true);
    // Placed at the clip's full length, where alpha reaches 0, so whoever reacts to it does not
    // cut the fade short.
    fadeOut->Events.push_back({FADE_SECONDS, "OnAnimationFinished"});

    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddTrigger("FadeIn");
    controller->AddTrigger("FadeOut");
    const int idle = controller->AddState("Shown", shown);
    const int in = controller->AddState("FadeIn", fadeIn);
    const int out = controller->AddState("FadeOut", fadeOut);
    controller->AddAnyStateTransition(in, {Trigger("FadeIn")});
    controller->AddAnyStateTransition(out, {Trigger("FadeOut")});
    // Only the fade in goes on to Shown. FadeOut ends at alpha 0 and has to stay there until
    // FadeIn is triggered; a link to Shown would make the object visible again.
    controller->AddTransition(in, idle, {}, true, 1.0f);
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> PopBannerController()
{
    auto hidden = Clip("Hidden", 1.0f);
    hidden->Loop = true;
    hidden->Alpha = AnimationCurve::Constant(0.0f);

    constexpr float length = 1.2f;
    auto show = Clip("Show", length);
    // Fully visible from 0.12 s to 0.9 s and gone at 1.2 s. Ending at 0 matches the Hidden clip,
    // so the change of state is not seen.
    show->Alpha = AnimationCurve({{0.0f, 0.0f}, {0.12f, 1.0f}, {0.9f, 1.0f}, {length, 0.0f}});
    // Overshoots to 1.15 at 0.18 s, settles at 1.0 by 0.3 s, then grows slowly to 1.05 through the
    // hold and the fade.
    show->Scale = AnimationCurve({{0.0f, 0.3f}, {0.18f, 1.15f}, {0.3f, 1.0f}, {length, 1.05f}}, true);
    show->Events.push_back({length, "OnShowingFinished"});

    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddTrigger("Show");
    const int idle = controller->AddState("Hidden", hidden);
    const int pop = controller->AddState("Show", show);
    controller->AddAnyStateTransition(pop, {Trigger("Show")});
    controller->AddTransition(pop, idle, {}, true, 1.0f);
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> BounceController()
{
    auto rest = Clip("Rest", 1.0f);
    rest->Loop = true;

    constexpr float length = 0.3f;
    auto bounce = Clip("Bounce", length);
    // Starts and ends at 1.0, because Rest has no scale curve of its own to bring the size back.
    bounce->Scale = AnimationCurve({{0.0f, 1.0f}, {0.1f, 1.18f}, {length, 1.0f}}, true);

    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddTrigger("Bounce");
    const int idle = controller->AddState("Rest", rest);
    const int swell = controller->AddState("Bounce", bounce);
    controller->AddAnyStateTransition(swell, {Trigger("Bounce")});
    controller->AddTransition(swell, idle, {}, true, 1.0f);
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> CameraZoomController()
{
    auto rest = Clip("Rest", 1.0f);
    rest->Loop = true;

    constexpr float length = 0.6f;
    auto zoom = Clip("Zoom", length);
    // Dips to 0.94 in 0.25 s and takes the remaining 0.35 s to return to 1.0, so it ends at the
    // scale it began with.
    zoom->Scale = AnimationCurve({{0.0f, 1.0f}, {0.25f, 0.94f}, {length, 1.0f}}, true);

    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddTrigger("Zoom");
    const int idle = controller->AddState("Rest", rest);
    const int push = controller->AddState("Zoom", zoom);
    controller->AddAnyStateTransition(push, {Trigger("Zoom")});
    controller->AddTransition(push, idle, {}, true, 1.0f);
    return controller;
}

} // namespace Vantrel::UiKit
