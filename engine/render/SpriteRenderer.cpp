/*
 * Places a rectangle around the pivot in local space, carries it to the screen through the
 * object's and the camera's matrices, and draws it plain, sliced or stretched. The image is looked
 * up on first need and the pointer kept until the path changes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

#include <cmath>

namespace Engine
{

void SpriteRenderer::SetSprite(const std::string& path)
{
    if (path == _sprite)
    {
        return;
    }
    _sprite = path;
    // Drops the old picture; the next Render or IsMissing looks up the new path.
    _source = nullptr;
}

void SpriteRenderer::Render(Graphics& graphics, const Matrix2D& worldToScreen)
{
    const Transform* transform = GetTransform();
    const float alpha = transform->WorldAlpha();
    Color color = Tint;
    color.a *= alpha;
    if (color.a <= 0.0f)
    {
        return;
    }
    const Matrix2D m = worldToScreen * transform->LocalToWorld();
    // Size 2 x 1 with a pivot of 0.5, 0.5 puts left at -1 and bottom at -0.5.
    const float left = -Pivot.x * Size.x;
    const float bottom = -Pivot.y * Size.y;
    const Quad quad{{m.TransformPoint({left, bottom + Size.y}),
                     m.TransformPoint({left + Size.x, bottom + Size.y}),
                     m.TransformPoint({left + Size.x, bottom}), m.TransformPoint({left, bottom})}};
    if (_sprite.empty())
    {
        graphics.FillQuad(quad, color);
        return;
    }
    if (_source == nullptr)
    {
        _source = ImageLibrary::Get(_sprite);
    }
    // When DrawSliced returns false, the whole picture is stretched over the quad instead.
    if (DrawMode == SpriteDrawMode::Sliced &&
        graphics.DrawSliced(_source, m, {left, bottom, Size.x, Size.y}, Borders, BorderScale,
                            std::sqrt(m.a * m.a + m.b * m.b), color))
    {
        return;
    }
    graphics.DrawImage(_source, quad, color);
}

bool SpriteRenderer::IsMissing()
{
    if (_sprite.empty())
    {
        return false;
    }
    if (_source == nullptr)
    {
        _source = ImageLibrary::Get(_sprite);
    }
    return _source->Missing;
}

} // namespace Engine
