#include "engine/ui/Image.h"

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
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
    const RectTransform* rect = GetRectTransform();
    const float naturalW = static_cast<float>(_source->Width);
    const float naturalH = static_cast<float>(_source->Height);
    const float k = canvasScale * BorderScale;
    SDL_Texture* texture = graphics.ImageTexture(_source, static_cast<int>(std::ceil(naturalW * k)),
                                                 static_cast<int>(std::ceil(naturalH * k)));
    if (texture == nullptr)
    {
        return false; // drawn as a placeholder by the simple path
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Borders in local units, shrunk together when the rectangle is smaller than they are.
    float left = BorderLeft * BorderScale, right = BorderRight * BorderScale;
    float bottom = BorderBottom * BorderScale, top = BorderTop * BorderScale;
    if (left + right > r.width && left + right > 0.0f)
    {
        const float f = r.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > r.height && bottom + top > 0.0f)
    {
        const float f = r.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y + r.height, r.y + r.height - top, r.y + bottom, r.y}; // top down
    const float sx = static_cast<float>(tw) / naturalW;
    const float sy = static_cast<float>(th) / naturalH;
    const float us[4] = {0.0f, BorderLeft * sx, static_cast<float>(tw) - BorderRight * sx,
                         static_cast<float>(tw)};
    const float vs[4] = {0.0f, BorderTop * sy, static_cast<float>(th) - BorderBottom * sy,
                         static_cast<float>(th)};
    const Matrix2D& m = rect->LocalToWorld();
    // Rotated pieces are placed with rounding; overlapping them a little hides the seams.
    const bool rotated = std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f;
    const float pixel = std::sqrt(m.a * m.a + m.b * m.b);
    const float overlap = rotated && pixel > 0.0f ? 0.75f / pixel : 0.0f;
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            float x0 = xs[column], x1 = xs[column + 1];
            float y0 = ys[row], y1 = ys[row + 1];
            if (x1 - x0 <= 0.0f || y0 - y1 <= 0.0f)
            {
                continue;
            }
            x0 -= column > 0 ? overlap : 0.0f;
            x1 += column < 2 ? overlap : 0.0f;
            y0 += row > 0 ? overlap : 0.0f;
            y1 -= row < 2 ? overlap : 0.0f;
            const Quad quad{{m.TransformPoint({x0, y0}), m.TransformPoint({x1, y0}),
                             m.TransformPoint({x1, y1}), m.TransformPoint({x0, y1})}};
            graphics.DrawTextureRegion(
                texture, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, quad,
                color);
        }
    }
    return true;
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
        graphics.DrawImage(_source, quad, color);
    }
}

} // namespace Engine
