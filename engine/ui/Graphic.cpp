/*
 * Gives drawables their rectangle, null without an object or with a plain transform, and a colour
 * that fades along with the ancestors.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

RectTransform* Graphic::GetRectTransform() const
{
    return GetGameObject() != nullptr ? GetGameObject()->GetRectTransform() : nullptr;
}

Color Graphic::EffectiveColor() const
{
    Color color = Tint * _stateTint;
    color.a *= GetTransform()->WorldAlpha();
    return color;
}

} // namespace Engine
