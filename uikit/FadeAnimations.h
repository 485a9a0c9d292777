#pragma once

// The small animator set-ups the templates share (procedural clips of the engine's animator).

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace Vantrel::UiKit
{

// "FadeIn" and "FadeOut" triggers: a quick fade and grow in, a fade and shrink out that calls the
// animation event "OnAnimationFinished" at its end.
std::shared_ptr<const Engine::AnimatorController> FadeInOutController();

// The combo banner: hidden until "Show", then a pop, a hold and a fade that calls
// "OnShowingFinished" at its end.
std::shared_ptr<const Engine::AnimatorController> PopBannerController();

// A goal widget's "Bounce" when a block flies to it: a quick swell and back.
std::shared_ptr<const Engine::AnimatorController> BounceController();

// The gameplay camera's "Zoom": a short push in and back when play begins.
std::shared_ptr<const Engine::AnimatorController> CameraZoomController();

} // namespace Vantrel::UiKit
