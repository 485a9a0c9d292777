#pragma once

// HorizontalLayoutGroup: places the active children of its object side by side from the left,
// in sibling order, each keeping its own size (its SizeDelta) and centred vertically. With
// FitWidth the object's own width becomes that of the row (its horizontal anchors must be
// equal); otherwise the row is centred in the object. The layout is applied every frame after
// Update and whenever Apply is called.

#include "engine/core/Component.h"

namespace Engine
{

class HorizontalLayoutGroup : public Component
{
public:
    float Spacing = 0.0f;
    float PaddingLeft = 0.0f;
    float PaddingRight = 0.0f;
    bool FitWidth = false;

    void Apply();
    // The width of the row with the paddings, as of the last Apply.
    float PreferredWidth() const { return _width; }

protected:
    void LateUpdate(float deltaTime) override
    {
        (void)deltaTime;
        Apply();
    }

private:
    float _width = 0.0f;
};

} // namespace Engine
