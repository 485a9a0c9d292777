#pragma once

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Engine
{

struct ImageSource;

// Draws a picture in world space: Size world units (one unit per board cell by default),
// centred on the object's position by Pivot, tinted by Tint and the transform's alpha.
// Without a picture it draws a plain Tint rectangle. A sliced sprite (a frame) keeps its
// Borders (picture pixels) at BorderScale world units per picture pixel and stretches its middle
// over Size.
class SpriteRenderer : public Renderer
{
public:
    enum class SpriteDrawMode
    {
        Simple,
        Sliced
    };

    Vector2 Size{1.0f, 1.0f};
    Vector2 Pivot{0.5f, 0.5f};
    Color Tint = Color::White();
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    SliceBorders Borders;
    float BorderScale = 0.01f;

    // Whether the picture is missing (drawn as a placeholder); read on first use.
    bool IsMissing();

    const std::string& Sprite() const { return _sprite; }
    // A content path ("art/blocks/red.svg"); empty for none.
    void SetSprite(const std::string& path);

    void Render(Graphics& graphics, const Matrix2D& worldToScreen) override;

private:
    std::string _sprite;
    ImageSource* _source = nullptr;
};

} // namespace Engine
