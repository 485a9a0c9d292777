#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine
{

class Graphics;
class RectTransform;

// Base of what a canvas draws (Image, Text). Tint is the colour; the transform's alpha
// chain multiplies it. RaycastTarget makes it catch pointer presses (also when transparent).
class Graphic : public Component
{
public:
    Color Tint = Color::White();
    bool RaycastTarget = true;

    RectTransform* GetRectTransform() const;
    // Tint times the state tint of a selectable (pressed, disabled) and the alpha chain.
    Color EffectiveColor() const;

    // Draws with the canvas scale (screen pixels per canvas unit).
    virtual void Draw(Graphics& graphics, float canvasScale) = 0;

    // Set by a Button or Slider to show its state.
    void SetStateTint(Color tint) { _stateTint = tint; }

private:
    Color _stateTint = Color::White();
};

} // namespace Engine
