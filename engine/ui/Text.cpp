/*
 * Renders a string into a texture at screen resolution, keeps that texture while it is still
 * valid, and draws it as a quad aligned in the object's rectangle. Draw calls Prepare, which picks
 * the pixel size, shrinking it for BestFit and then applying the pixel cap. A TextSizeGroup gives
 * its texts a common size: it prepares them, takes the smallest fitted size and sets it as the cap
 * of each, which takes effect at their next Prepare.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{

Text::Text() = default;

// The rendered texture and the pixel cap are not copied; the copy renders its own texture when it
// is first prepared.
Text::Text(const Text& other)
    : Graphic(other), Alignment(other.Alignment), Wrap(other.Wrap), BestFit(other.BestFit),
      MinFontSize(other.MinFontSize), ShadowColor(other.ShadowColor), ShadowOffset(other.ShadowOffset),
      _text(other._text), _font(other._font), _fontSize(other._fontSize)
{
}

Text::~Text() = default;

void Text::SetText(const std::string& text)
{
    // Setting the same text again keeps the texture, so callers may do it every frame.
    if (text != _text)
    {
        _text = text;
        _dirty = true;
    }
}

void Text::SetFontSize(float size)
{
    if (size != _fontSize)
    {
        _fontSize = size;
        _dirty = true;
    }
}

void Text::SetFont(const std::string& family)
{
    if (family != _font)
    {
        _font = family;
        _dirty = true;
    }
}

Vector2 Text::RenderedSize() const
{
    if (!_texture)
    {
        return {};
    }
    return {static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())};
}

namespace
{
// The width in pixels of the widest word of the text (words part at spaces and line breaks).
int WidestWord(TTF_Font* font, const std::string& text)
{
    if (font == nullptr)
    {
        return 0;
    }
    int widest = 0;
    std::size_t start = 0;
    std::string word;
    while (start < text.size())
    {
        // At the last word the search finds nothing and the end is clamped to the text's size, so
        // start then passes it and the loop stops. Separators in a row give end == start and are
        // skipped.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start)
        {
            word.assign(text, start, end - start);
            int width = 0;
            if (TTF_SizeUTF8(font, word.c_str(), &width, nullptr) == 0)
            {
                widest = std::max(widest, width);
            }
        }
        start = end + 1;
    }
    return widest;
}

int WrappedAlign(TextAnchor anchor)
{
    switch (anchor)
    {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_CENTER;
    }
}
} // namespace

void Text::Prepare(Graphics& graphics, float canvasScale)
{
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr || _text.empty() || canvasScale <= 0.0f)
    {
        return;
    }
    const Color color = EffectiveColor();
    if (color.a <= 0.0f)
    {
        return;
    }
    // The wrap width below is at least 1 even for a tiny box, because 0 stands for unwrapped text.
    const Rect r = rect->GetRect();
    // Wrapped lines keep a pixel clear of the box's sides.
    const int wrap = Wrap ? std::max(1, static_cast<int>(std::floor(r.width * canvasScale)) - 2) : 0;
    const int align = WrappedAlign(Alignment);
    // The height counts only for BestFit, since otherwise it just moves the quad. Colour is not
    // compared because Draw applies it as a tint, so a fade does not render the text again.
    const bool stale = _dirty || !_texture || !graphics.Owns(*_texture) || _renderedWrap != wrap ||
                       _renderedAlign != align || _renderedScale != canvasScale ||
                       _renderedBestFit != BestFit || (BestFit && _renderedHeight != r.height) ||
                       _renderedCap != _pixelCap;
    if (stale)
    {
        // Rendering at the final pixel size avoids scaling the glyphs later: size 40 at canvas
        // scale 0.75 gives 30 pixels.
        int pixels = std::max(1, static_cast<int>(std::lround(_fontSize * canvasScale)));
        const int minPixels = std::max(1, static_cast<int>(std::lround(MinFontSize * canvasScale)));
        _texture = graphics.RenderText(graphics.GetFont(_font, pixels), _text, wrap, align);
        if (BestFit)
        {
            // A shrunk text keeps clear of its box's sides.
            const float maxW = r.width * canvasScale - 2.0f;
            const float maxH = r.height * canvasScale + 1.0f;
            // Each round renders, measures and shrinks, at most 8 times. The text may still be too
            // large when it stops at minPixels or runs out of rounds.
            for (int attempt = 0; attempt < 8 && _texture && pixels > minPixels; ++attempt)
            {
                const float w = static_cast<float>(_texture->Width());
                const float h = static_cast<float>(_texture->Height());
                // Wrapped, a size fits only when no word has to be broken across lines: no word is
                // wider than the wrap width the renderer breaks at (whole pixels).
                const float wrapWidth = static_cast<float>(wrap) - 2.0f;
                // The width of a wrapped texture does not show whether a word was broken, so the
                // widest word is measured instead.
                const float word =
                    Wrap ? static_cast<float>(WidestWord(graphics.GetFont(_font, pixels), _text)) : 0.0f;
                if ((Wrap ? word <= wrapWidth : w <= maxW) && h <= maxH)
                {
                    break;
                }
                const float ratio =
                    std::min(Wrap ? (word > wrapWidth ? wrapWidth / word : 1.0f) : maxW / w, maxH / h);
                // The size is scaled by the worse overshoot: 300 pixels of text in 198 gives a
                // ratio of 0.66, and 40 becomes 26. The pixels - 1 bound makes each round progress
                // even when the ratio rounds back to the same size.
                const int next = std::max(minPixels, std::min(pixels - 1, static_cast<int>(pixels * ratio)));
                pixels = next;
                _texture = graphics.RenderText(graphics.GetFont(_font, pixels), _text, wrap, align);
            }
        }
        // Stored before the cap is applied, so the fitted size does not depend on the cap and a
        // group can grow again once its texts allow it.
        _fittedPixels = pixels;
        // The cap only lowers the size; 0 means there is none.
        if (_pixelCap > 0 && _pixelCap < pixels)
        {
            pixels = _pixelCap;
            _texture = graphics.RenderText(graphics.GetFont(_font, pixels), _text, wrap, align);
        }
        _renderedLineWidth = 0.0f;
        if (_texture)
        {
            _renderedLineWidth = static_cast<float>(_texture->Width());
            int width = 0;
            TTF_Font* font = graphics.GetFont(_font, pixels);
            if (Wrap && font != nullptr && _text.find('\n') == std::string::npos &&
                TTF_SizeUTF8(font, _text.c_str(), &width, nullptr) == 0 && width <= wrap)
            {
                // A wrapped text that fits on one line counts with its own measured width rather
                // than the texture's.
                _renderedLineWidth = static_cast<float>(width);
            }
        }
        // These values feed the stale test above, apart from _renderedPixels. A new input that
        // affects the rendering belongs in both places, or the old texture stays in use. If
        // rendering failed, the missing texture makes the next Prepare try again.
        _renderedPixels = pixels;
        _renderedWrap = wrap;
        _renderedAlign = align;
        _renderedScale = canvasScale;
        _renderedBestFit = BestFit;
        _renderedHeight = r.height;
        _renderedCap = _pixelCap;
        _dirty = false;
    }
}

void Text::Draw(Graphics& graphics, float canvasScale)
{
    const RectTransform* rect = GetRectTransform();
    // Prepare returns early in these cases and leaves an earlier texture in place, so without this
    // check a text that was emptied would still be drawn.
    if (rect == nullptr || _text.empty() || canvasScale <= 0.0f || EffectiveColor().a <= 0.0f)
    {
        return;
    }
    Prepare(graphics, canvasScale);
    const Color color = EffectiveColor();
    const Rect r = rect->GetRect();
    if (!_texture || _texture->Get() == nullptr)
    {
        return;
    }
    // Back to canvas units, because the matrix applies the scale again: 300 pixels at scale 1.5
    // are 200 units.
    const float w = static_cast<float>(_texture->Width()) / canvasScale;
    const float h = static_cast<float>(_texture->Height()) / canvasScale;
    // Relies on TextAnchor being numbered row by row from the top, left to right: 5 gives column 2
    // and row 1, the middle right.
    const int column = static_cast<int>(Alignment) % 3;
    const int row = static_cast<int>(Alignment) / 3;
    const float x = column == 0 ? r.x : (column == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w);
    // This is the upper edge of the text, with y pointing up. In a box from -50 to 50, a text 40
    // high in the middle row gets top 20 and reaches down to -20.
    const float top = row == 0 ? r.y + r.height : (row == 1 ? r.y + (r.height + h) * 0.5f : r.y + h);
    const Matrix2D& m = rect->LocalToWorld();
    if (ShadowColor.a > 0.0f)
    {
        const float sx = x + ShadowOffset.x;
        const float sy = top + ShadowOffset.y;
        Color shadow = ShadowColor;
        // The shadow fades with the text: 0.5 under a text alpha of 0.4 draws at 0.2. It is drawn
        // first so that the text covers it.
        shadow.a *= color.a;
        const Quad shadowQuad{{m.TransformPoint({sx, sy}), m.TransformPoint({sx + w, sy}),
                               m.TransformPoint({sx + w, sy - h}), m.TransformPoint({sx, sy - h})}};
        graphics.DrawTexture(_texture->Get(), shadowQuad, shadow);
    }
    const Quad quad{{m.TransformPoint({x, top}), m.TransformPoint({x + w, top}),
                     m.TransformPoint({x + w, top - h}), m.TransformPoint({x, top - h})}};
    graphics.DrawTexture(_texture->Get(), quad, color);
}

void Text::SetPixelCap(int pixels)
{
    // No dirty flag is needed, as Prepare compares the cap with the one it last rendered with.
    _pixelCap = std::max(0, pixels);
}

void TextSizeGroup::Prepare(Graphics& graphics, float canvasScale)
{
    std::vector<Text*> texts;
    GetGameObject()->GetComponentsInChildren(texts);
    int smallest = 0;
    for (Text* text : texts)
    {
        if (!text->GetGameObject()->ActiveInHierarchy())
        {
            continue;
        }
        text->Prepare(graphics, canvasScale);
        if (text->FittedPixelSize() > 0)
        {
            // 0 means nothing fitted yet, so the first size is taken as it is: 32, 28 and 40 give
            // 28.
            smallest = smallest == 0 ? text->FittedPixelSize() : std::min(smallest, text->FittedPixelSize());
        }
    }
    for (Text* text : texts)
    {
        // Inactive texts had no say in the size but get the cap too, so they match once shown.
        // With no fitted text at all, the 0 lifts the cap.
        text->SetPixelCap(smallest);
    }
}

} // namespace Engine
