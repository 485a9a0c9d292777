/*
 * Turns presses, drags and taps into a value and shows it by moving the anchors of the fill and
 * the handle. Pointer input and SetValue share one path: constrain, compare, store, update the
 * visuals, then notify. SetValueWithoutNotify skips the comparison and the event.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine
{

// OnValueChanged is left out, so a copy starts without the original's listeners.
Slider::Slider(const Slider& other)
    : Component(other), IPointerClickHandler(other), IDragHandler(other), MinValue(other.MinValue),
      MaxValue(other.MaxValue), WholeNumbers(other.WholeNumbers), ToggleOnClick(other.ToggleOnClick),
      FillRect(other.FillRect), HandleRect(other.HandleRect), _value(other._value),
      _interactable(other._interactable)
{
}

void Slider::OnCloned(const CloneMap& map)
{
    FillRect = map.Map(FillRect);
    HandleRect = map.Map(HandleRect);
}

float Slider::Constrain(float value) const
{
    // Ordering the limits lets MinValue exceed MaxValue, for a slider that runs backwards.
    const float lo = std::fmin(MinValue, MaxValue);
    const float hi = std::fmax(MinValue, MaxValue);
    float v = Clamp(value, lo, hi);
    if (WholeNumbers)
    {
        v = std::round(v);
    }
    return v;
}

float Slider::NormalizedValue() const
{
    const float range = MaxValue - MinValue;
    // A backwards range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::fabs(range) < 1e-9f ? 0.0f : Clamp01((_value - MinValue) / range);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Constrain(value);
    UpdateVisuals();
}

void Slider::SetValue(float value)
{
    const float constrained = Constrain(value);
    if (constrained == _value)
    {
        return;
    }
    _value = constrained;
    UpdateVisuals();
    // Raised last, so listeners find the new value and visuals in place.
    OnValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals()
{
    const float t = NormalizedValue();
    if (RectTransform* fill = FillRect.Get())
    {
        fill->SetAnchors({0.0f, fill->AnchorMin().y}, {t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = HandleRect.Get())
    {
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(Vector2 screen)
{
    const RectTransform* rect = GetGameObject()->GetRectTransform();
    if (!_interactable || rect == nullptr)
    {
        return;
    }
    const Rect r = rect->GetRect();
    if (r.width <= 0.0f)
    {
        return;
    }
    const Vector2 local = rect->ScreenToLocal(screen);
    // With r.x = -100 and a width of 200, a local x of 50 gives 0.75; past the ends it stays at
    // the limit.
    SetValue(MinValue + (MaxValue - MinValue) * Clamp01((local.x - r.x) / r.width));
}

void Slider::OnPointerDown(const PointerEventData& data)
{
    if (!ToggleOnClick)
    {
        SetFromPointer(data.Position);
    }
}

void Slider::OnPointerClick(const PointerEventData& data)
{
    (void)data;
    if (ToggleOnClick && _interactable)
    {
        // _value is stored constrained, so the maximum must be constrained as well before
        // comparing. Any value short of it, such as one left by a drag, flips to the maximum.
        SetValue(_value == Constrain(MaxValue) ? MinValue : MaxValue);
    }
}

void Slider::OnDrag(const PointerEventData& data)
{
    SetFromPointer(data.Position);
}

} // namespace Engine
