/*
 * Draws the rectangle as a plain fill, a stretched picture or a sliced one. Draw looks the picture
 * up by path when it first needs it and keeps the pointer until SetSprite changes the path. It
 * then shrinks the rectangle to the picture's proportions if asked, tries slicing, and otherwise
 * sends one transformed quad.
 */
#include "engine/ui/Image.h"

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine
{

void Image::SetSprite(const std::string& path)
{
    if (path == _sprite)
    {
        return;
    }
    _sprite = path;
    // Makes the next visible Draw look up the new path; the old pointer belongs to the old path.
    _source = nullptr;
}

void Image::SetSliced(float border, float scale)
{
    Type = ImageType::Sliced;
    BorderLeft = BorderBottom = BorderRight = BorderTop = border;
    BorderScale = scale;
}

bool Image::DrawSliced(Graphics& graphics, float canvasScale, const Rect& r, Color color)
{
    const SliceBorders borders{BorderLeft, BorderBottom, BorderRight, BorderTop};
    return graphics.DrawSliced(_source, GetRectTransform()->LocalToWorld(), r, borders, BorderScale,
                               canvasScale, color);
}

void Image::Draw(Graphics& graphics, float canvasScale)
{
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr)
    {
        return;
    }
    const Color color = EffectiveColor();
    if (color.a <= 0.0f)
    {
        return;
    }
    if (!_sprite.empty() && _source == nullptr)
    {
        _source = ImageLibrary::Get(_sprite);
    }
    Rect r = rect->GetRect();
    if (PreserveAspect && _source != nullptr && !_source->Missing && _source->Width > 0 &&
        _source->Height > 0 && r.width > 0 && r.height > 0)
    {
        const float aspect = static_cast<float>(_source->Width) / static_cast<float>(_source->Height);
        if (r.width / r.height > aspect)
        {
            // The rectangle is too wide: 200 by 100 with a square picture becomes 100 wide, moved
            // in by 50.
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        }
        else
        {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    // When slicing is not possible or DrawSliced returns false, the picture is stretched as a
    // whole below.
    if (Type == ImageType::Sliced && _source != nullptr && !_source->Missing && _source->Width > 0 &&
        _source->Height > 0 && DrawSliced(graphics, canvasScale, r, color))
    {
        return;
    }
    const Matrix2D& m = rect->LocalToWorld();
    const Quad quad{{m.TransformPoint({r.x, r.y + r.height}),
                     m.TransformPoint({r.x + r.width, r.y + r.height}),
                     m.TransformPoint({r.x + r.width, r.y}), m.TransformPoint({r.x, r.y})}};
    if (_sprite.empty())
    {
        graphics.FillQuad(quad, color);
    }
    else
    {
        graphics.DrawImage(_source, quad, color, Streamed);
    }
}

} // namespace Engine
