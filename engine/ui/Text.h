#pragma once

// Text: UTF-8 text drawn with SDL_ttf (DejaVu fonts). It is rasterised at the canvas's pixel
// size and kept as a texture until the text, size, font, wrapping or the canvas scale changes.

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace Engine
{

class OwnedTexture;

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic
{
public:
    Text();
    Text(const Text& other);
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    // Size in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    // A DejaVu file name without extension ("DejaVuSans", "DejaVuSans-Bold").
    const std::string& Font() const { return _font; }
    void SetFont(const std::string& family);

    TextAnchor Alignment = TextAnchor::MiddleCenter;
    // Wraps lines at the rectangle's width.
    bool Wrap = true;
    // Shrinks the text (down to MinFontSize) until it fits the rectangle.
    bool BestFit = false;
    float MinFontSize = 10.0f;
    // A drop shadow under the text (none while its alpha is 0), offset in canvas units.
    Color ShadowColor = Color::Clear();
    Vector2 ShadowOffset{3.0f, -3.0f};

    void Draw(Graphics& graphics, float canvasScale) override;
    // Rasterises the text when something changed, without drawing it.
    void Prepare(Graphics& graphics, float canvasScale);

    // Pixel size of the last rasterisation (0 before the first draw).
    int RenderedPixelSize() const { return _renderedPixels; }
    // The size BestFit found at the last draw before any cap (0 before the first draw).
    int FittedPixelSize() const { return _fittedPixels; }
    // The largest pixel size to draw at (0: no cap), as a TextSizeGroup sets it.
    void SetPixelCap(int pixels);
    // Size in pixels of the last rasterisation ((0, 0) before the first draw or for no text).
    // A wrapped rasterisation is as wide as the wrap width; RenderedLineWidth is the width of the
    // text itself when it stands on one line (else the wrap width).
    Vector2 RenderedSize() const;
    float RenderedLineWidth() const { return _renderedLineWidth; }

private:
    std::string _text;
    std::string _font = "DejaVuSans";
    float _fontSize = 40.0f;
    std::unique_ptr<OwnedTexture> _texture;
    bool _dirty = true;
    int _renderedPixels = 0;
    int _renderedWrap = -1;
    int _renderedAlign = -1;
    float _renderedScale = 0.0f;
    TextAnchor _renderedAnchor = TextAnchor::MiddleCenter;
    bool _renderedBestFit = false;
    float _renderedHeight = 0.0f;
    float _renderedLineWidth = 0.0f;
    int _fittedPixels = 0;
    int _pixelCap = 0;
    int _renderedCap = 0;
};

// TextSizeGroup: the texts under its object (a row of buttons) are drawn at one size, the
// smallest that each of them fits at. The canvas prepares the group before it draws the texts.
class TextSizeGroup : public Component
{
public:
    void Prepare(Graphics& graphics, float canvasScale);
};

} // namespace Engine
