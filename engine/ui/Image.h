#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine
{

struct ImageSource;

// A picture stretched over the rectangle (or fitted inside it with PreserveAspect); without a
// picture a plain Tint rectangle. Sliced pictures (panels, buttons) keep their borders at a
// fixed size and stretch only the middle: Border (left, bottom, right, top) is in the
// picture's own pixels, drawn BorderScale canvas units per picture pixel.
class Image : public Graphic
{
public:
    enum class ImageType
    {
        Simple,
        Sliced
    };

    bool PreserveAspect = false;
    // Rasterised away from the frame (a large picture such as a landscape): nothing is drawn
    // until the picture is ready (see Graphics).
    bool Streamed = false;
    ImageType Type = ImageType::Simple;
    float BorderLeft = 0.0f;
    float BorderBottom = 0.0f;
    float BorderRight = 0.0f;
    float BorderTop = 0.0f;
    float BorderScale = 1.0f;
    // Slices with the same border on every side.
    void SetSliced(float border, float scale = 1.0f);

    const std::string& Sprite() const { return _sprite; }
    // A content path ("art/ui/panel.svg"); empty for a plain rectangle.
    void SetSprite(const std::string& path);

    void Draw(Graphics& graphics, float canvasScale) override;

private:
    bool DrawSliced(Graphics& graphics, float canvasScale, const Rect& r, Color color);

    std::string _sprite;
    ImageSource* _source = nullptr;
};

// Clips the drawing and the pointer hits of its children to its rectangle (axis-aligned).
class RectMask : public Component
{
};

} // namespace Engine
