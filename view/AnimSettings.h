#pragma once

#include "tools/Tween.h"

namespace Vantrel::Gameplay::View
{

// Timing of a tween.
struct AnimSettings
{
    float Duration = 0.0f; // seconds
    Tools::ETween TweenType = Tools::ETween::Linear;
    Tools::EMethod TweenMethod = Tools::EMethod::In;
};

} // namespace Vantrel::Gameplay::View
