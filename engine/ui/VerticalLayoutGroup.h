#pragma once

// VerticalLayoutGroup: stacks the active children of its object from the top down, in
// sibling order, each keeping its own height (its SizeDelta.y) and stretched to the width
// (ControlWidth) between the paddings. With FitHeight the object's own height becomes that of
// the stack (its vertical anchors must be equal, as for scroll view content). The layout is
// applied every frame after Update and whenever Apply is called (a ScrollView applies its
// content's layout before measuring).

#include "engine/core/Component.h"

namespace Engine
{

class VerticalLayoutGroup : public Component
{
public:
    float Spacing = 0.0f;
    float PaddingTop = 0.0f;
    float PaddingBottom = 0.0f;
    float PaddingLeft = 0.0f;
    float PaddingRight = 0.0f;
    bool ControlWidth = true;
    bool FitHeight = true;

    void Apply();
    // The height of the stack with the paddings, as of the last Apply.
    float PreferredHeight() const { return _height; }

protected:
    void LateUpdate(float deltaTime) override
    {
        (void)deltaTime;
        Apply();
    }

private:
    float _height = 0.0f;
};

} // namespace Engine
