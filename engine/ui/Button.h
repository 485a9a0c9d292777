#pragma once

#include "engine/core/Component.h"
#include "engine/core/KeyboardInput.h"
#include "engine/ui/PointerHandlers.h"
#include "tools/Event.h"

namespace Engine
{

class Graphic;

// A clickable control: OnClick is raised when a press and its release both land on the button
// (or its children) while it is interactable. The target graphic (its own Graphic unless set)
// is tinted to show pressed and disabled states.
class Button : public Component, public IPointerClickHandler
{
public:
    static constexpr Color PRESSED_TINT{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr Color DISABLED_TINT{0.78f, 0.78f, 0.78f, 0.5f};

    Button() = default;
    // A copy starts without listeners (they belong to the original's owners).
    Button(const Button& other);

    Vantrel::Tools::Event<> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    Handle<Graphic> TargetGraphic;
    // The key that presses the button as a tap would (Escape for a close or back button, Enter
    // for a panel's default one), when the button is the top-most one the key names and a tap on
    // its middle would reach it (see EventSystem).
    Key Shortcut = Key::Unknown;

    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void ApplyTint();

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine
