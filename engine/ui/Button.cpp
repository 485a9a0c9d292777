/*
 * Turns pointer events into a click event and keeps the target graphic's tint in step with two
 * flags, interactable and pressed.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine
{

// The pressed flag and OnClick are left at their defaults, so a button copied in mid-press starts
// released.
Button::Button(const Button& other)
    : Component(other), IPointerClickHandler(other), TargetGraphic(other.TargetGraphic),
      Shortcut(other.Shortcut), _interactable(other._interactable)
{
}

void Button::Awake()
{
    if (!TargetGraphic)
    {
        TargetGraphic = GetComponent<Graphic>();
    }
    ApplyTint();
}

void Button::OnCloned(const CloneMap& map)
{
    TargetGraphic = map.Map(TargetGraphic);
}

void Button::OnDisable()
{
    // A button disabled in mid-press would otherwise come back still pressed.
    _pressed = false;
    ApplyTint();
}

void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    if (!interactable)
    {
        _pressed = false;
    }
    ApplyTint();
}

void Button::ApplyTint()
{
    if (Graphic* graphic = TargetGraphic.Get())
    {
        graphic->SetStateTint(!_interactable ? DISABLED_TINT : (_pressed ? PRESSED_TINT : Color::White()));
    }
}

void Button::OnPointerDown(const PointerEventData&)
{
    if (_interactable)
    {
        _pressed = true;
        ApplyTint();
    }
}

void Button::OnPointerUp(const PointerEventData&)
{
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&)
{
    // Checked again here because the button may have been switched off since the press, and a
    // shortcut key calls this without one.
    if (_interactable && IsActiveAndEnabled())
    {
        OnClick.Invoke();
    }
}

} // namespace Engine
