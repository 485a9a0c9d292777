#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine
{

struct ImageSource;

// A picture stretched over the rectangle (or fitted inside it with PreserveAspect); without a
// picture a plain Tint rectangle.
class Image : public Graphic
{
public:
    bool PreserveAspect = false;

    const std::string& Sprite() const { return _sprite; }
    // A content path ("art/ui/panel.svg"); empty for a plain rectangle.
    void SetSprite(const std::string& path);

    void Draw(Graphics& graphics, float canvasScale) override;

private:
    std::string _sprite;
    ImageSource* _source = nullptr;
};

// Clips the drawing and the pointer hits of its children to its rectangle (axis-aligned).
class RectMask : public Component
{
};

} // namespace Engine
