#pragma once

// Graphics: drawing on one SDL renderer (a window's or a software surface's). It owns the
// textures of pictures and the fonts. An SVG picture is rasterised in size steps of about 12 %
// (shared by the sizes an animation passes through) and, once it has been drawn at one size in
// STEADY_FRAMES frames in a row, at exactly that size (copied without scaling from then on); all
// cached. A large picture is made at a new size on the picture streamer, the size drawn before
// standing in. A streamed picture (a large one) is rasterised
// on the picture streamer's worker instead: until its size is ready the size drawn before stands in, and
// before any nothing is drawn. Everything is drawn as quads given by their four screen corners (top left, top
// right, bottom right, bottom left), so rotation and scale come for free.

#include "engine/core/Math.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/PictureStreamer.h"
#include "engine/render/SoftwareBlit.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;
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
    // A picture drawn at this many pixels or more is made at a new size (its next size step, its
    // exact size at rest) by the picture streamer, the size drawn before standing in meanwhile;
    // only its first size is made in the frame.
    static constexpr int LARGE_PICTURE_AREA = 256 * 256;

    // Draws on the given renderer (not owned). Given the software renderer's surface (ARGB8888),
    // pictures are drawn straight into it with SoftwareBlit (SDL's own blending, scaling and
    // turning in software is several times slower); the renderer still draws text and shapes.
    explicit Graphics(SDL_Renderer* renderer, SDL_Surface* frame = nullptr);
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
    std::size_t CachedSlicedCount() const { return _slicedTextures.size(); }
    std::size_t CachedTurnedCount() const { return _turnedTextures.size(); }

    // The fonts ship with the content: FONT_FOLDER/<family>.ttf of the data folder, read through
    // Application::ReadDataFile and opened with TTF_OpenFontRW.
    static constexpr const char* FONT_FOLDER = "fonts";

    // A frame's signature instead of its drawing: between BeginSignature and EndSignature every
    // draw call is hashed, not drawn (text textures are still made, as drawing needs them). Two
    // frames with the same signature look the same, so the host need not draw the second. What
    // is drawn inside BeginAmbient/EndAmbient (scenery that moves on its own) goes into a
    // signature of its own, which the host may draw at a lower rate when nothing else moves.
    struct Signature
    {
        std::uint64_t Main = 0;
        std::uint64_t Ambient = 0;
        bool operator==(const Signature&) const = default;
    };
    void BeginSignature();
    Signature EndSignature();
    bool Signing() const { return _signing; }
    void BeginAmbient() { ++_ambientDepth; }
    void EndAmbient() { --_ambientDepth; }

    // Releases every picture raster and closes the fonts (made again as they are drawn): the
    // window's size changed, so the sizes cached are no longer on screen; or the system is short
    // of memory.
    void ReleaseRasters();
    // The picture rasters (pictures at their sizes, sliced pictures put together, turned copies)
    // are kept within a budget: once they pass it, NextFrame releases those not drawn in the last
    // frame (least recently drawn first) until they fit; the turned copies of a released raster go
    // with it. The budget is RASTER_BUDGET_SCREENS frames' worth of pixels, between the two bounds.
    static constexpr double RASTER_BUDGET_SCREENS = 2.0;
    static constexpr std::size_t MIN_RASTER_BUDGET_BYTES = std::size_t{8} * 1024 * 1024;
    static constexpr std::size_t MAX_RASTER_BUDGET_BYTES = std::size_t{32} * 1024 * 1024;
    std::size_t RasterBudgetBytes() const;
    std::size_t RasterBytes() const { return _rasterBytes; }
    // At most this many fonts (a family at a pixel size, each with its glyph cache) stay open:
    // past it, NextFrame closes those not used in the last frame.
    static constexpr std::size_t MAX_OPEN_FONTS = 24;
    std::size_t OpenFontCount() const { return _fonts.size(); }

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
    // Asks the streamer for the picture at w x h under the key, unless it has been asked already.
    void RequestStreamed(ImageSource* source, std::uint64_t key, int w, int h);
    // The texture of the surface (freed) kept under the key; null (the source marked missing) when
    // it cannot be made.
    SDL_Texture* KeepTexture(ImageSource* source, SDL_Surface* surface, std::uint64_t key, int w, int h);
    void CollectStreamed();
    SDL_Texture* Rasterise(ImageSource* source, int w, int h, std::uint64_t key);
    // A texture of the surface (freed), blended only when it has see-through pixels.
    SDL_Texture* MakeTexture(SDL_Surface* surface);

    // An upright sliced picture as drawn: the cuts of its texture (Us, Vs: 0, the two borders,
    // the texture's size) and of the screen rectangle (Xs, Ys, from its top left corner).
    struct SlicedKey
    {
        int Id = 0;
        std::array<int, 4> Us, Vs, Xs, Ys;
        bool operator==(const SlicedKey&) const = default;
    };
    struct SlicedKeyHash
    {
        std::size_t operator()(const SlicedKey& key) const;
    };
    // The sliced picture put together in one texture, once it has been drawn so in STEADY_FRAMES
    // frames in a row (cached); nullptr until then, or when it cannot be made.
    SDL_Texture* SlicedTexture(ImageSource* source, const SlicedKey& key);
    static bool IsOpaque(SDL_Surface& surface);
    // Draws the texture (or its `source` part, when given) into the quad with the tint.
    void Blit(SDL_Texture* texture, const SDL_Rect* source, const Quad& quad, Color tint);

    // The frame's pixels for SoftwareBlit, once the renderer has drawn what it holds.
    SoftwareBlit::Pixels FramePixels();
    SoftwareBlit::Box ClipBox() const;
    void DrawDirect(SDL_Texture* texture, const SoftwareBlit::Pixels& pixels, const SDL_Rect& from,
                    const SDL_FRect& to, SDL_Color tint);

    // A turned copy of a small picture: the software renderer would turn the picture into scratch
    // surfaces of its own at every copy. Instead the picture is turned once for each of
    // TURN_STEPS angles (cached) and copied upright into the turned quad's bounds.
    static constexpr int TURN_STEPS = 64;
    static constexpr int TURNED_AREA = 64 * 64;
    struct TurnedKey
    {
        SDL_Texture* Texture;
        int X, Y, W, H, Step;
        bool Flipped;
        bool operator==(const TurnedKey&) const = default;
    };
    struct TurnedKeyHash
    {
        std::size_t operator()(const TurnedKey& key) const;
    };
    // False when the copy is left to the renderer.
    bool DrawTurned(SDL_Texture* texture, const SoftwareBlit::Pixels& pixels, const SDL_Rect& from,
                    const SDL_FRect& rect, double angle, bool flipped, SDL_Color tint);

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
    // A raster of the sliced and turned caches: null when it could not be made (not tried again).
    struct CachedRaster
    {
        SDL_Texture* Texture = nullptr;
        std::size_t Bytes = 0;
        std::uint64_t LastFrame = 0;
    };
    std::unordered_map<std::uint64_t, SDL_Texture*> _textures;
    std::unordered_map<SlicedKey, CachedRaster, SlicedKeyHash> _slicedTextures;
    std::unordered_map<TurnedKey, CachedRaster, TurnedKeyHash> _turnedTextures;
    // Drawing straight into the software renderer's surface (see the constructor).
    SDL_Surface* _surface = nullptr;
    // The pixels of the pictures' textures (drawn straight into the frame).
    std::unordered_map<SDL_Texture*, SoftwareBlit::Pixels> _pixels;
    std::optional<SoftwareBlit::Box> _clip;
    // Whether the renderer holds drawing not yet done (it draws in batches).
    bool _rendererPending = false;
    std::unique_ptr<PictureStreamer> _streamer;
    std::vector<PictureStreamer::Finished> _streamed;
    // Per streamed picture (by source id): the texture last drawn, standing in for a new size.
    std::unordered_map<int, SDL_Texture*> _streamedShown;
    // The sources of the pictures asked from the streamer, by texture key.
    std::unordered_map<std::uint64_t, ImageSource*> _streamedSources;
    std::array<SizeUse, 512> _sizeUses{};
    std::uint64_t _frame = 0;
    struct OpenFont
    {
        TTF_Font* Font = nullptr; // null: it cannot be opened (not tried again)
        std::uint64_t LastFrame = 0;
    };
    std::unordered_map<FontKey, OpenFont, FontKeyHash> _fonts;
    std::vector<std::string> _missingFonts;
    // The bytes of each font family opened (TTF reads them while the font lives).
    std::unordered_map<std::string, std::string> _fontBytes;
    bool _ttfStarted = false;
    bool _signing = false;
    int _ambientDepth = 0;
    Signature _signature;
    // Counts the textures made, so that a text drawn anew changes the frame's signature even if
    // its texture comes back at the same address.
    std::uint64_t _texturesMade = 0;
    // The bytes of each picture raster of _textures and the frame it was last drawn in.
    struct RasterUse
    {
        std::size_t Bytes = 0;
        std::uint64_t LastFrame = 0;
    };
    std::unordered_map<std::uint64_t, RasterUse> _rasterUses;
    std::size_t _rasterBytes = 0;
    // What TrimRasters may release, least recently drawn first (kept to reuse its storage).
    struct TrimCandidate
    {
        std::uint64_t LastFrame = 0;
        int Kind = 0; // 0: a picture at a size (PictureKey), 1: sliced, 2: turned
        std::uint64_t PictureKey = 0;
        SlicedKey Sliced{};
        TurnedKey Turned{};
    };
    std::vector<TrimCandidate> _trimCandidates;
    void TrimRasters();
    void TrimFonts();
    // Frees a cached texture with its pixels and its turned copies.
    void DestroyCached(SDL_Texture* texture);
    static std::size_t TextureBytes(SDL_Texture* texture);
    int _lastWidth = 0;
    int _lastHeight = 0;
    void Sign(std::uint64_t value);
    void SignFloats(std::initializer_list<float> values);
    void SignQuad(const Quad& quad, Color color);
    // Scaled copies take the nearest pixel (the software renderer) instead of filtering.
    bool _nearestScaling = false;
};

} // namespace Engine
