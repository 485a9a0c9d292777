#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "tools/Event.h"

namespace Engine
{

class RectTransform;

// A horizontal slider over its own rectangle: pressing or dragging sets the value from the
// pointer's x. FillRect (if set) is stretched from the left to the value; HandleRect (if set)
// is anchored at the value. OnValueChanged is raised with the new value when it changes.
// As a switch (ToggleOnClick), a press moves nothing: a tap anywhere on it flips the value
// between MinValue and MaxValue, and a drag moves it as a slider would.
class Slider : public Component, public IPointerClickHandler, public IDragHandler
{
public:
    Slider() = default;
    Slider(const Slider& other);

    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    bool ToggleOnClick = false;
    Handle<RectTransform> FillRect;
    Handle<RectTransform> HandleRect;

    Vantrel::Tools::Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void Awake() override { UpdateVisuals(); }
    void OnCloned(const CloneMap& map) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();

    float _value = 0.0f;
    bool _interactable = true;
};

} // namespace Engine
