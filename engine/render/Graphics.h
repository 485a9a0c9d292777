#pragma once

// Graphics: drawing on one SDL renderer (a window's or a software surface's). It owns the
// textures of pictures and the fonts. An SVG picture is rasterised in size steps of about 12 %
// (shared by the sizes an animation passes through) and, once it has been drawn at one size in
// STEADY_FRAMES frames in a row, at exactly that size (copied without scaling from then on); all
// cached. A streamed picture (a large one) is rasterised on the picture streamer's worker instead:
// until its size is ready the size drawn before stands in, and before any nothing is drawn.
// Everything is drawn as quads given by their four screen corners (top left, top right, bottom
// right, bottom left), so rotation and scale come for free.

#include "engine/core/Math.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/PictureStreamer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace Engine
{

struct Quad
{
    Vector2 Corners[4];
};

// The fixed borders of a sliced picture (left, bottom, right, top), in the picture's own pixels.
struct SliceBorders
{
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
};

// A texture that frees itself, unless its Graphics has already gone (which freed it).
class OwnedTexture
{
public:
    OwnedTexture(SDL_Texture* texture, std::weak_ptr<int> owner, int width, int height)
        : _texture(texture), _owner(std::move(owner)), _width(width), _height(height)
    {
    }
    ~OwnedTexture();
    OwnedTexture(const OwnedTexture&) = delete;
    OwnedTexture& operator=(const OwnedTexture&) = delete;

    SDL_Texture* Get() const { return _owner.expired() ? nullptr : _texture; }
    bool MadeBy(const std::shared_ptr<int>& owner) const
    {
        return !_owner.owner_before(owner) && !owner.owner_before(_owner);
    }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    SDL_Texture* _texture;
    std::weak_ptr<int> _owner;
    int _width;
    int _height;
};

class Graphics
{
public:
    static constexpr Color PLACEHOLDER_COLOR{1.0f, 0.0f, 1.0f, 1.0f};
    static constexpr int STEADY_FRAMES = 16;
    static constexpr const char* DEFAULT_FONT = "DejaVuSans";

    // Draws on the given renderer (not owned).
    explicit Graphics(SDL_Renderer* renderer);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }
    // Starts a frame's drawing: counts the frames pictures are drawn in and makes the textures of
    // the streamed pictures that are ready.
    void NextFrame();
    // Waits for every streamed picture asked for and makes its texture (a screenshot wants them).
    void FinishStreaming();
    int Width() const;
    int Height() const;

    void Clear(Color color);
    // Clips every following draw to the rectangle (screen pixels); nullopt: no clip.
    void SetClip(const std::optional<Rect>& clip);

    void FillQuad(const Quad& quad, Color color);
    void FillRect(const Rect& rect, Color color);
    // Draws a picture over the quad. A missing picture is drawn as the placeholder colour. A
    // streamed one is drawn once it is ready (see above).
    void DrawImage(ImageSource* source, const Quad& quad, Color tint, bool streamed = false);
    void DrawTexture(SDL_Texture* texture, const Quad& quad, Color tint);
    // Draws the part source (texture pixels) of a texture over the quad.
    void DrawTextureRegion(SDL_Texture* texture, const Rect& source, const Quad& quad, Color tint);
    // Draws a sliced picture over the rectangle r of a local space (y up) that toScreen maps to
    // screen pixels: the borders keep borderScale local units per picture pixel (shrunk together
    // when r is smaller than they are), the middle stretches. pixelsPerUnit is the screen size of
    // one local unit (the picture is rasterised for it). False when the picture is missing.
    bool DrawSliced(ImageSource* source, const Matrix2D& toScreen, const Rect& r, const SliceBorders& borders,
                    float borderScale, float pixelsPerUnit, Color tint);

    // A font by family file name ("DejaVuSans", "DejaVuSans-Bold") at a pixel size; nullptr
    // (logged once) when it cannot be opened.
    TTF_Font* GetFont(const std::string& family, int pixelSize);
    // Renders UTF-8 text in white (tinted when drawn); wrapWidth > 0 wraps lines.
    std::unique_ptr<OwnedTexture> RenderText(TTF_Font* font, const std::string& text, int wrapWidth,
                                             int align);

    // The texture of a picture for a drawn size (cached; see above); nullptr when missing.
    SDL_Texture* ImageTexture(ImageSource* source, int width, int height);
    // The same for a streamed picture: nullptr until one of its sizes is ready.
    SDL_Texture* StreamedImageTexture(ImageSource* source, int width, int height);
    bool Owns(const OwnedTexture& texture) const { return texture.MadeBy(_life); }
    std::size_t CachedTextureCount() const { return _textures.size(); }

    // Where the fonts are looked for (the system's DejaVu folder by default).
    static void SetFontFolder(const std::string& folder);

    static int SizeStep(int size);

private:
    struct SizeUse
    {
        std::uint64_t Key = 0;
        std::uint64_t LastFrame = 0;
        int Frames = 0;
    };

    // Whether the size (texture key) has been drawn in the last STEADY_FRAMES frames.
    bool SteadySize(std::uint64_t key);
    static std::uint64_t TextureKey(const ImageSource& source, int width, int height, bool exact);
    // The key of the texture to draw a picture with at a size (exact once steady, else stepped).
    std::uint64_t SizeKey(const ImageSource& source, int width, int height, int& w, int& h);
    SDL_Texture* MakeTexture(ImageSource* source, SDL_Surface* surface, std::uint64_t key, int w, int h);
    void CollectStreamed();
    SDL_Texture* Rasterise(ImageSource* source, int w, int h, std::uint64_t key);
    static bool IsOpaque(SDL_Surface& surface);
    // Draws the texture (or its `source` part, when given) into the quad with the tint.
    void Blit(SDL_Texture* texture, const SDL_Rect* source, const Quad& quad, Color tint);

    struct FontKey
    {
        std::string Family;
        int Size;
        bool operator==(const FontKey&) const = default;
    };
    struct FontKeyHash
    {
        std::size_t operator()(const FontKey& key) const
        {
            return std::hash<std::string>()(key.Family) ^
                   (static_cast<std::size_t>(key.Size) * 0x9E3779B97F4A7C15ull);
        }
    };

    SDL_Renderer* _renderer;
    std::shared_ptr<int> _life;
    std::unordered_map<std::uint64_t, SDL_Texture*> _textures;
    std::unique_ptr<PictureStreamer> _streamer;
    std::vector<PictureStreamer::Finished> _streamed;
    // Per streamed picture (by source id): the texture last drawn, standing in for a new size.
    std::unordered_map<int, SDL_Texture*> _streamedShown;
    // The sources of the pictures asked from the streamer, by texture key.
    std::unordered_map<std::uint64_t, ImageSource*> _streamedSources;
    std::array<SizeUse, 512> _sizeUses{};
    std::uint64_t _frame = 0;
    std::unordered_map<FontKey, TTF_Font*, FontKeyHash> _fonts;
    std::vector<std::string> _missingFonts;
    bool _ttfStarted = false;
};

} // namespace Engine
