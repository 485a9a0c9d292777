/*
 * Draws quads, pictures, nine-part sliced pictures and text through an SDL renderer, or straight
 * into an ARGB frame surface when it was given one. Each picture request picks a raster size,
 * looks in caches keyed by size, rasterises or streams what is lacking, and ends in Blit.
 * NextFrame advances the frame counter by which the caches judge age, so it must run once per
 * frame, before drawing. Between BeginSignature and EndSignature the drawing calls are hashed
 * instead of drawn. Textures are known by address in several maps, so destroying one means
 * removing its entries there too.
 */
#include "engine/render/Graphics.h"

#include "engine/render/PictureRaster.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine
{

namespace
{
Uint8 ToByte(float v)
{
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c)
{
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Picture rasters come and go in blocks of megabytes. glibc's allocator raises its threshold for
// mapping a block of its own each time such a block is freed, after which they are carved from
// the heap, which fragments and keeps every megabyte it ever held. A fixed threshold keeps them
// mapped (returned whole when freed) and trims the heap's top sooner.
void KeepLargeBlocksMapped()
{
#if defined(__GLIBC__)
    // A static initialiser runs once per process, so further Graphics objects do not set the
    // allocator again.
    static const bool tuned = []
    {
        // In bytes: a 256 x 256 raster of 4 bytes a pixel takes 262144 and is mapped on its own,
        // while a 128 x 128 one takes 65536 and stays in the heap.
        constexpr int LARGE_BLOCK = 128 * 1024;
        // Setting this threshold by hand also switches off glibc's own adjusting of it.
        mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
        mallopt(M_TRIM_THRESHOLD, LARGE_BLOCK);
        return true;
    }();
    (void)tuned;
#endif
}

constexpr std::uint64_t FNV_START = 1469598103934665603ull;

// One more value in an FNV-1a hash.
std::uint64_t Fnv(std::uint64_t hash, std::uint64_t value)
{
    // The whole 64-bit value goes in as one step, not byte by byte. The order of values matters,
    // so the same values hashed in another order give another result.
    return (hash ^ value) * 1099511628211ull;
}

// Angle, size and centre of a quad, for the renderer's rotated copy. An upright quad has its edges
// on whole pixels (the software renderer would cut them off anyway): neighbours meet without a seam
// and a picture rasterised for that size is copied without scaling.
struct Placement
{
    // The box before rotation, around the quad's centre; Angle, in degrees, then turns it about
    // that centre.
    SDL_FRect Rect;
    double Angle;
    SDL_RendererFlip Flip;
    bool AxisAligned;
};

// Expects the corners of a rectangle in the order top left, top right, bottom right, bottom left
// as seen before any turn. The size comes from the lengths of the two edges that meet in corner 0,
// the angle from the edge towards corner 1.
Placement Place(const Quad& q)
{
    const Vector2 right = q.Corners[1] - q.Corners[0];
    const Vector2 down = q.Corners[3] - q.Corners[0];
    const float width = right.Length();
    const float height = down.Length();
    // With y growing downwards the cross product is positive for an unmirrored quad. One mirrored
    // left to right, with right = (-10, 0) and down = (0, 5), gives -50: a vertical flip and an
    // angle of 180 degrees, which together make the horizontal mirror.
    const float cross = right.x * down.y - right.y * down.x;
    Placement p{};
    p.Flip = cross < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    p.Angle = std::atan2(right.y, right.x) * RAD_TO_DEG;
    const Vector2 centre = (q.Corners[0] + q.Corners[2]) * 0.5f;
    p.Rect = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    // The edges must also point right and down, so mirrored quads and those turned by a half or
    // quarter turn count as not aligned and keep their angle and flip.
    p.AxisAligned = std::fabs(right.y) < 1e-3f && std::fabs(down.x) < 1e-3f && right.x > 0 && down.y > 0;
    if (p.AxisAligned)
    {
        // Both edges are rounded and the size is their difference. For x = 10.4 and width 20.3 the
        // edges are 10 and 31, so the width becomes 21; a neighbour starting at 30.7 also starts
        // at 31. A very thin quad can come out with size 0.
        const float left = std::round(p.Rect.x);
        const float top = std::round(p.Rect.y);
        p.Rect = {left, top, std::round(p.Rect.x + p.Rect.w) - left, std::round(p.Rect.y + p.Rect.h) - top};
    }
    return p;
}
} // namespace

// The owner is watched through the token that Graphics holds as _life. Once that has expired the
// texture is left alone, because SDL frees a renderer's remaining textures together with the
// renderer.
OwnedTexture::~OwnedTexture()
{
    if (!_owner.expired() && _texture != nullptr)
    {
        SDL_DestroyTexture(_texture);
    }
}

// Values go to one of two running hashes: Ambient while _ambientDepth is above zero, Main
// otherwise. A change in ambient drawing therefore leaves Main as it was.
void Graphics::Sign(std::uint64_t value)
{
    std::uint64_t& hash = _ambientDepth > 0 ? _signature.Ambient : _signature.Main;
    hash = Fnv(hash, value);
}

void Graphics::SignFloats(std::initializer_list<float> values)
{
    for (const float value : values)
    {
        // The bit pattern is hashed, not a rounded number, so the smallest movement changes the
        // signature, and 0.0 differs from -0.0.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        Sign(bits);
    }
}

void Graphics::SignQuad(const Quad& quad, Color color)
{
    for (const Vector2& corner : quad.Corners)
    {
        SignFloats({corner.x, corner.y});
    }
    SignFloats({color.r, color.g, color.b, color.a});
}

// Starts both hashes afresh and leaves signing on until EndSignature. While it is on, the drawing
// methods return after hashing their arguments.
void Graphics::BeginSignature()
{
    _signing = true;
    _ambientDepth = 0;
    _signature = {FNV_START, FNV_START};
    // The output size is part of the signature, so the same calls at another window size do not
    // match. Width takes the upper 32 bits and height the lower.
    Sign(static_cast<std::uint64_t>(Width()) << 32 | static_cast<std::uint32_t>(Height()));
}

Graphics::Signature Graphics::EndSignature()
{
    // Finished pictures are taken in before the counter is signed. A picture that arrives from the
    // streamer thus changes the signature even when the drawing calls are the same as before.
    CollectStreamed();
    // The counter also moves when rasters are trimmed or released, not just when a texture is
    // made, so a signature never matches one from before such a change.
    Sign(_texturesMade);
    _signing = false;
    _ambientDepth = 0;
    return _signature;
}

// The budget grows with the output: a 1920 x 1080 screen counts as 8294400 bytes, multiplied by
// the number of screens and held between the two limits. The product is taken in double, and sides
// below 1 count as 1.
std::size_t Graphics::RasterBudgetBytes() const
{
    const double frame =
        static_cast<double>(std::max(1, Width())) * static_cast<double>(std::max(1, Height())) * 4.0;
    return std::clamp(static_cast<std::size_t>(frame * RASTER_BUDGET_SCREENS), MIN_RASTER_BUDGET_BYTES,
                      MAX_RASTER_BUDGET_BYTES);
}

// Counts 4 bytes for each pixel whatever the texture's format: 256 x 128 gives 131072. A null
// texture or a failed query counts as 0, so failed rasters can be kept in the caches without
// weighing on the budget.
std::size_t Graphics::TextureBytes(SDL_Texture* texture)
{
    int w = 0, h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0)
    {
        return 0;
    }
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

void Graphics::DestroyCached(SDL_Texture* texture)
{
    if (texture == nullptr)
    {
        return;
    }
    // Its turned copies are keyed by its address, which a later texture may take.
    for (auto turned = _turnedTextures.begin(); turned != _turnedTextures.end();)
    {
        if (turned->first.Texture == texture)
        {
            if (turned->second.Texture != nullptr)
            {
                _pixels.erase(turned->second.Texture);
                SDL_DestroyTexture(turned->second.Texture);
            }
            // The smaller of the two is subtracted, as the unsigned total would wrap to a huge
            // number if it went below zero.
            _rasterBytes -= std::min(_rasterBytes, turned->second.Bytes);
            turned = _turnedTextures.erase(turned);
        }
        else
        {
            ++turned;
        }
    }
    for (auto shown = _streamedShown.begin(); shown != _streamedShown.end();)
    {
        shown = shown->second == texture ? _streamedShown.erase(shown) : std::next(shown);
    }
    // The entry has to go with the texture: a later texture at the same address would otherwise
    // find these freed pixels, since emplace does not replace an existing entry.
    _pixels.erase(texture);
    SDL_DestroyTexture(texture);
}

// Frees the rasters unused for longest until the total fits the budget. Those used in this frame
// or the one before are not candidates, so the total can stay above the budget when the screen
// needs that much.
void Graphics::TrimRasters()
{
    const std::size_t budget = RasterBudgetBytes();
    if (_rasterBytes <= budget)
    {
        return;
    }
    // Candidates are gathered first and destroyed afterwards, because destroying changes the maps
    // being walked here.
    _trimCandidates.clear();
    for (const auto& [key, use] : _rasterUses)
    {
        // At frame 10 a raster last used in frame 9 stays and one last used in frame 8 may go.
        // NextFrame trims right after counting up, so what was just on screen has an age of one.
        if (use.LastFrame + 1 < _frame)
        {
            _trimCandidates.push_back({use.LastFrame, 0, key, {}, {}});
        }
    }
    for (const auto& [key, raster] : _slicedTextures)
    {
        if (raster.LastFrame + 1 < _frame)
        {
            _trimCandidates.push_back({raster.LastFrame, 1, 0, key, {}});
        }
    }
    for (const auto& [key, raster] : _turnedTextures)
    {
        if (raster.LastFrame + 1 < _frame)
        {
            _trimCandidates.push_back({raster.LastFrame, 2, 0, {}, key});
        }
    }
    // Oldest first. At equal age, pictures (0) go before sliced rasters (1) and turned copies (2);
    // the picture key then settles the order among pictures.
    std::sort(_trimCandidates.begin(), _trimCandidates.end(),
              [](const TrimCandidate& a, const TrimCandidate& b) {
                  return std::tie(a.LastFrame, a.Kind, a.PictureKey) <
                         std::tie(b.LastFrame, b.Kind, b.PictureKey);
              });
    for (const TrimCandidate& candidate : _trimCandidates)
    {
        if (_rasterBytes <= budget)
        {
            break;
        }
        if (candidate.Kind == 0)
        {
            if (const auto texture = _textures.find(candidate.PictureKey); texture != _textures.end())
            {
                DestroyCached(texture->second);
                _textures.erase(texture);
            }
            // The bytes are subtracted before the use entry is erased, since that entry is where
            // they are recorded.
            _rasterBytes -= std::min(_rasterBytes, _rasterUses[candidate.PictureKey].Bytes);
            _rasterUses.erase(candidate.PictureKey);
            continue;
        }
        if (candidate.Kind == 1)
        {
            if (const auto sliced = _slicedTextures.find(candidate.Sliced); sliced != _slicedTextures.end())
            {
                DestroyCached(sliced->second.Texture);
                _rasterBytes -= std::min(_rasterBytes, sliced->second.Bytes);
                _slicedTextures.erase(sliced);
            }
            continue;
        }
        // A turned copy may have gone with its picture already.
        if (const auto turned = _turnedTextures.find(candidate.Turned); turned != _turnedTextures.end())
        {
            DestroyCached(turned->second.Texture);
            _rasterBytes -= std::min(_rasterBytes, turned->second.Bytes);
            _turnedTextures.erase(turned);
        }
    }
    _trimCandidates.clear();
    // Tells the signature that the set of textures may have changed.
    ++_texturesMade;
}

// Does nothing up to the limit. Above it, each font not used in this frame or the last is closed,
// without stopping at the limit. A font pointer from GetFont should therefore be asked for again
// in each frame that uses it.
void Graphics::TrimFonts()
{
    if (_fonts.size() <= MAX_OPEN_FONTS)
    {
        return;
    }
    for (auto font = _fonts.begin(); font != _fonts.end();)
    {
        if (font->second.LastFrame + 1 < _frame)
        {
            if (font->second.Font != nullptr)
            {
                TTF_CloseFont(font->second.Font);
            }
            font = _fonts.erase(font);
        }
        else
        {
            ++font;
        }
    }
}

// Empties the raster and font caches, used when the output size changes. Textures handed out as
// OwnedTexture are not touched. Font pointers obtained earlier are closed here and must not be
// used again.
void Graphics::ReleaseRasters()
{
    _streamedShown.clear();
    _rasterUses.clear();
    for (auto& [key, texture] : _textures)
    {
        _pixels.erase(texture);
        SDL_DestroyTexture(texture);
    }
    _textures.clear();
    for (auto* cache : {&_turnedTextures})
    {
        for (auto& [key, raster] : *cache)
        {
            if (raster.Texture != nullptr)
            {
                _pixels.erase(raster.Texture);
                SDL_DestroyTexture(raster.Texture);
            }
        }
        cache->clear();
    }
    for (auto& [key, raster] : _slicedTextures)
    {
        if (raster.Texture != nullptr)
        {
            _pixels.erase(raster.Texture);
            SDL_DestroyTexture(raster.Texture);
        }
    }
    _slicedTextures.clear();
    // The fonts of the old sizes are not used again; the ones still drawn open again at once.
    for (auto& [key, font] : _fonts)
    {
        if (font.Font != nullptr)
        {
            TTF_CloseFont(font.Font);
        }
    }
    _fonts.clear();
    // Sizes have to prove themselves steady again before exact rasters are made for them.
    _sizeUses.fill({});
    _rasterBytes = 0;
    ++_texturesMade;
}

// Rounds a size up to one of a few steps, so that a growing or shrinking picture reuses rasters.
// The step is an eighth of the next power of two, at least 8: for 100 the power is 128 and the
// step 16, giving 112; for 300 they are 512 and 64, giving 320. Results lie between 16 and 4096.
int Graphics::SizeStep(int size)
{
    if (size <= 16)
    {
        return 16;
    }
    int power = 16;
    while (power < size)
    {
        power *= 2;
    }
    const int step = std::max(8, power / 8);
    const int stepped = ((size + step - 1) / step) * step;
    return std::min(stepped, 4096);
}

// Neither the renderer nor the frame surface is owned: both are used here and not freed by the
// destructor.
Graphics::Graphics(SDL_Renderer* renderer, SDL_Surface* frame)
    : _renderer(renderer), _life(std::make_shared<int>(0))
{
    KeepLargeBlocksMapped();
    // Direct drawing writes 32-bit ARGB pixels, so a frame in another format is ignored and
    // everything goes through the renderer.
    _surface = frame != nullptr && frame->format->format == SDL_PIXELFORMAT_ARGB8888 ? frame : nullptr;
    _streamed.reserve(16);
    _ttfStarted = TTF_Init() == 0; // counted: every Graphics pairs it with TTF_Quit
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // The software renderer filters a scaled copy through two scratch surfaces of its own; its
    // nearest-pixel copy is one pass. Only pictures in motion are scaled (a steady size is
    // rasterised exactly), where the difference does not show.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
    {
        _nearestScaling = true;
    }
}

Graphics::~Graphics()
{
    _streamer.reset();
    for (const PictureStreamer::Finished& picture : _streamed)
    {
        SDL_FreeSurface(picture.Surface);
    }
    // From here on an OwnedTexture that outlives this object finds its owner expired and no longer
    // destroys its texture.
    _life.reset();
    for (auto& [key, texture] : _textures)
    {
        SDL_DestroyTexture(texture);
    }
    for (auto* cache : {&_turnedTextures})
    {
        for (auto& [key, raster] : *cache)
        {
            if (raster.Texture != nullptr)
            {
                SDL_DestroyTexture(raster.Texture);
            }
        }
    }
    for (auto& [key, raster] : _slicedTextures)
    {
        if (raster.Texture != nullptr)
        {
            SDL_DestroyTexture(raster.Texture);
        }
    }
    for (auto& [key, font] : _fonts)
    {
        if (font.Font != nullptr)
        {
            TTF_CloseFont(font.Font);
        }
    }
    // Fonts are closed above, before the library is shut down. TTF_Quit is paired with a
    // successful TTF_Init and skipped otherwise.
    if (_ttfStarted)
    {
        TTF_Quit();
    }
}

int Graphics::Width() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Graphics::Height() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

// Fills the whole output and drops the clip, so a clip left from earlier drawing does not limit
// it. While signing, just the colour is recorded and the clip stays.
void Graphics::Clear(Color color)
{
    if (_signing)
    {
        SignFloats({color.r, color.g, color.b, color.a});
        return;
    }
    const SDL_Color c = ToSdl(color);
    _clip.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_surface != nullptr)
    {
        SoftwareBlit::Pixels frame = FramePixels();
        SoftwareBlit::Fill(frame, frame.Bounds(), frame.Bounds(), {c.r, c.g, c.b, c.a}, false);
        return;
    }
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

// Keeps the clip twice: in _clip for direct drawing and in the renderer for the rest, so both ways
// of drawing stop at the same edges. Without a value, clipping ends.
void Graphics::SetClip(const std::optional<Rect>& clip)
{
    if (_signing)
    {
        clip ? SignFloats({clip->x, clip->y, clip->width, clip->height}) : Sign(1);
        return;
    }
    if (!clip)
    {
        _clip.reset();
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // The origin is rounded down and the size up: x = 10.6 with width 20.2 becomes 10 and 21.
    // Negative sizes become 0.
    const SDL_Rect rect{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                        std::max(0, static_cast<int>(std::ceil(clip->width))),
                        std::max(0, static_cast<int>(std::ceil(clip->height)))};
    _clip = SoftwareBlit::Box{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderSetClipRect(_renderer, &rect);
}

void Graphics::FillRect(const Rect& rect, Color color)
{
    FillQuad({{{rect.x, rect.y},
               {rect.x + rect.width, rect.y},
               {rect.x + rect.width, rect.y + rect.height},
               {rect.x, rect.y + rect.height}}},
             color);
}

// Takes one of three ways: an upright quad is written into the frame surface if there is one, or
// else filled as a renderer rectangle, and any other quad is drawn as two triangles.
void Graphics::FillQuad(const Quad& quad, Color color)
{
    if (_signing)
    {
        SignQuad(quad, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    if (c.a == 0)
    {
        return;
    }
    const Placement p = Place(quad);
    if (p.AxisAligned && _surface != nullptr)
    {
        SoftwareBlit::Pixels frame = FramePixels();
        SoftwareBlit::Fill(frame,
                           {static_cast<int>(p.Rect.x), static_cast<int>(p.Rect.y),
                            static_cast<int>(p.Rect.w), static_cast<int>(p.Rect.h)},
                           ClipBox(), {c.r, c.g, c.b, c.a}, true);
        return;
    }
    // Marks that the renderer may hold undrawn work, so that FramePixels flushes it before the
    // next direct write; without this, a later direct fill could end up underneath.
    _rendererPending = true;
    if (p.AxisAligned)
    {
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &p.Rect);
        return;
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
    {
        vertices[i].position = {quad.Corners[i].x, quad.Corners[i].y};
        vertices[i].color = c;
        vertices[i].tex_coord = {0, 0};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, vertices, 4, indices, 6);
}

void Graphics::DrawTexture(SDL_Texture* texture, const Quad& quad, Color tint)
{
    Blit(texture, nullptr, quad, tint);
}

// Draws part of a texture, with the source rectangle in the texture's own pixels. An empty region
// or a texture that cannot be queried draws nothing.
void Graphics::DrawTextureRegion(SDL_Texture* texture, const Rect& source, const Quad& quad, Color tint)
{
    if (_signing)
    {
        Sign(reinterpret_cast<std::uintptr_t>(texture));
        SignFloats({source.x, source.y, source.width, source.height});
        SignQuad(quad, tint);
        return;
    }
    int tw = 0, th = 0;
    if (source.width <= 0.0f || source.height <= 0.0f || texture == nullptr ||
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0)
    {
        return;
    }
    // The region's edges are rounded, not its origin and size: rounded apart, a region at the
    // raster's edge that starts on half a pixel would reach past it and be dropped as a whole.
    const int left = std::clamp(static_cast<int>(std::lround(source.x)), 0, tw - 1);
    const int top = std::clamp(static_cast<int>(std::lround(source.y)), 0, th - 1);
    const int right = std::clamp(static_cast<int>(std::lround(source.x + source.width)), left + 1, tw);
    const int bottom = std::clamp(static_cast<int>(std::lround(source.y + source.height)), top + 1, th);
    const SDL_Rect src{left, top, right - left, bottom - top};
    Blit(texture, &src, quad, tint);
}

// Splits the picture into three columns and three rows: the corners keep their border size while
// the middle parts stretch. Returns false when there is nothing usable to draw, and true when the
// picture was drawn or signed.
bool Graphics::DrawSliced(ImageSource* source, const Matrix2D& m, const Rect& r, const SliceBorders& borders,
                          float borderScale, float pixelsPerUnit, Color tint)
{
    if (source == nullptr || source->Missing || source->Width <= 0 || source->Height <= 0)
    {
        return false;
    }
    if (_signing)
    {
        Sign(static_cast<std::uint64_t>(source->Id));
        SignFloats({m.a,           m.b,         m.c,         m.d,           m.tx,         m.ty,
                    r.x,           r.y,         r.width,     r.height,      borders.Left, borders.Bottom,
                    borders.Right, borders.Top, borderScale, pixelsPerUnit, tint.r,       tint.g,
                    tint.b,        tint.a});
        return true;
    }
    const float naturalW = static_cast<float>(source->Width);
    const float naturalH = static_cast<float>(source->Height);
    // One natural pixel of the picture covers borderScale local units, so this is how many screen
    // pixels it gets. The raster is asked for at that scale, which suits the corners rather than
    // the stretched middle.
    const float k = pixelsPerUnit * borderScale;
    SDL_Texture* texture = ImageTexture(source, static_cast<int>(std::ceil(naturalW * k)),
                                        static_cast<int>(std::ceil(naturalH * k)));
    if (texture == nullptr)
    {
        return false;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Borders in local units, shrunk together when the rectangle is smaller than they are.
    float left = borders.Left * borderScale, right = borders.Right * borderScale;
    float bottom = borders.Bottom * borderScale, top = borders.Top * borderScale;
    if (left + right > r.width && left + right > 0.0f)
    {
        // With borders of 30 and 30 in a width of 40 the factor is 40 / 60 and each becomes 20,
        // leaving no middle column. The cuts in the picture are not shrunk, so the whole corner is
        // still shown, squeezed.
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
    // Raster pixels per natural pixel. For a picture 64 wide whose raster is 96 wide this is 1.5,
    // and a left border of 10 is cut at 15.
    const float sx = static_cast<float>(tw) / naturalW;
    const float sy = static_cast<float>(th) / naturalH;
    const float us[4] = {0.0f, borders.Left * sx, static_cast<float>(tw) - borders.Right * sx,
                         static_cast<float>(tw)};
    const float vs[4] = {0.0f, borders.Top * sy, static_cast<float>(th) - borders.Bottom * sy,
                         static_cast<float>(th)};
    // Rotated pieces are placed with rounding; overlapping them a little hides the seams.
    const bool rotated = std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f;
    const float pixel = std::sqrt(m.a * m.a + m.b * m.b);
    // Three quarters of a screen pixel in local units: at 40 pixels to the unit it is 0.01875.
    const float overlap = rotated && pixel > 0.0f ? 0.75f / pixel : 0.0f;
    // Upright pieces meet on whole pixels: placed each on its own, their rounded edges would leave
    // a gap or a doubled line between them.
    float screenXs[4];
    float screenYs[4];
    for (int i = 0; i < 4; ++i)
    {
        screenXs[i] = std::round(m.TransformPoint({xs[i], ys[0]}).x);
        screenYs[i] = std::round(m.TransformPoint({xs[0], ys[i]}).y);
    }
    // The rows run from the largest local y downwards, so an upright picture needs m.a positive
    // and m.d negative to land on the screen from left to right and top to bottom.
    const bool flipped = m.a < 0.0f || m.d > 0.0f;
    if (!rotated && !flipped)
    {
        // Drawn at the same size frame after frame, the pieces are put together once.
        SlicedKey key{source->Id, {}, {}, {}, {}};
        for (int i = 0; i < 4; ++i)
        {
            key.Us[i] = static_cast<int>(std::lround(us[i]));
            key.Vs[i] = static_cast<int>(std::lround(vs[i]));
            // Edges are kept relative to the first one, so a picture that just moves by whole
            // pixels keeps its key: edges at 100, 110, 190, 200 are stored as 0, 10, 90, 100.
            key.Xs[i] = static_cast<int>(screenXs[i] - screenXs[0]);
            key.Ys[i] = static_cast<int>(screenYs[i] - screenYs[0]);
        }
        if (key.Xs[3] > 0 && key.Ys[3] > 0)
        {
            // Null means that the size is not steady yet or that putting it together failed; the
            // pieces are then drawn one by one below.
            if (SDL_Texture* whole = SlicedTexture(source, key))
            {
                Blit(whole, nullptr,
                     {{{screenXs[0], screenYs[0]},
                       {screenXs[3], screenYs[0]},
                       {screenXs[3], screenYs[3]},
                       {screenXs[0], screenYs[3]}}},
                     tint);
                return true;
            }
        }
    }
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            float x0 = xs[column], x1 = xs[column + 1];
            float y0 = ys[row], y1 = ys[row + 1];
            // A border of 0, or a middle used up by the borders, leaves an empty column or row.
            if (x1 - x0 <= 0.0f || y0 - y1 <= 0.0f)
            {
                continue;
            }
            Quad quad;
            if (!rotated && !flipped)
            {
                const float cellLeft = screenXs[column], cellRight = screenXs[column + 1];
                const float cellTop = screenYs[row], cellBottom = screenYs[row + 1];
                if (cellRight <= cellLeft || cellBottom <= cellTop)
                {
                    continue;
                }
                quad = {{{cellLeft, cellTop},
                         {cellRight, cellTop},
                         {cellRight, cellBottom},
                         {cellLeft, cellBottom}}};
            }
            else
            {
                // Pieces grow just towards their neighbours, so the outline of the whole stays
                // where it is. y0 is the upper edge with the larger local y, so growing upwards
                // adds to it.
                x0 -= column > 0 ? overlap : 0.0f;
                x1 += column < 2 ? overlap : 0.0f;
                y0 += row > 0 ? overlap : 0.0f;
                y1 -= row < 2 ? overlap : 0.0f;
                quad = {{m.TransformPoint({x0, y0}), m.TransformPoint({x1, y0}), m.TransformPoint({x1, y1}),
                         m.TransformPoint({x0, y1})}};
            }
            DrawTextureRegion(texture,
                              {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, quad,
                              tint);
        }
    }
    return true;
}

// The common end of picture drawing. Textures whose pixels are known are drawn into the frame
// surface, turned ones through a cached turned copy; whatever is left goes to the renderer.
void Graphics::Blit(SDL_Texture* texture, const SDL_Rect* source, const Quad& quad, Color tint)
{
    if (_signing)
    {
        // The address stands for the picture's content here. When another raster takes its place,
        // the signature changes with it.
        Sign(reinterpret_cast<std::uintptr_t>(texture));
        if (source != nullptr)
        {
            Sign(static_cast<std::uint64_t>(source->x) << 32 | static_cast<std::uint32_t>(source->y));
            Sign(static_cast<std::uint64_t>(source->w) << 32 | static_cast<std::uint32_t>(source->h));
        }
        SignQuad(quad, tint);
        return;
    }
    if (texture == nullptr)
    {
        return;
    }
    const SDL_Color c = ToSdl(tint);
    if (c.a == 0)
    {
        return;
    }
    const Placement p = Place(quad);
    if (p.Rect.w <= 0.0f || p.Rect.h <= 0.0f)
    {
        return;
    }
    if (_surface != nullptr)
    {
        // Textures without an entry, such as those from RenderText, are drawn by the renderer even
        // when there is a frame surface.
        if (const auto it = _pixels.find(texture); it != _pixels.end())
        {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            const SDL_Rect from = source != nullptr ? *source : SDL_Rect{0, 0, tw, th};
            if (p.AxisAligned)
            {
                DrawDirect(texture, it->second, from, p.Rect, c);
                return;
            }
            // Turned copies are made for small regions alone; a larger region, or one whose copy
            // failed, falls through to the renderer.
            if (from.w * from.h <= TURNED_AREA &&
                DrawTurned(texture, it->second, from, p.Rect, p.Angle, p.Flip != SDL_FLIP_NONE, c))
            {
                return;
            }
        }
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (p.AxisAligned)
    {
        SDL_RenderCopyF(_renderer, texture, source, &p.Rect);
    }
    else
    {
        SDL_RenderCopyExF(_renderer, texture, source, &p.Rect, p.Angle, nullptr, p.Flip);
    }
    _rendererPending = true;
}

// To be called just before each direct write, not kept across renderer calls, since calling it is
// what flushes the renderer. Needs _surface to be set. The pitch is turned from bytes into pixels.
SoftwareBlit::Pixels Graphics::FramePixels()
{
    if (_rendererPending)
    {
        // What the renderer still holds is drawn first, to keep the order of drawing.
        SDL_RenderFlush(_renderer);
        _rendererPending = false;
    }
    return {static_cast<std::uint32_t*>(_surface->pixels), _surface->w, _surface->h, _surface->pitch / 4};
}

SoftwareBlit::Box Graphics::ClipBox() const
{
    return _clip ? *_clip : SoftwareBlit::Box{0, 0, _surface->w, _surface->h};
}

void Graphics::DrawDirect(SDL_Texture* texture, const SoftwareBlit::Pixels& pixels, const SDL_Rect& from,
                          const SDL_FRect& to, SDL_Color tint)
{
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    // Edges are rounded here as well because the bounds from DrawTurned are not on whole pixels.
    const int left = static_cast<int>(std::lround(to.x));
    const int top = static_cast<int>(std::lround(to.y));
    const SoftwareBlit::Box box{left, top, static_cast<int>(std::lround(to.x + to.w)) - left,
                                static_cast<int>(std::lround(to.y + to.h)) - top};
    SoftwareBlit::Pixels frame = FramePixels();
    SoftwareBlit::Draw(pixels, {from.x, from.y, from.w, from.h}, frame, box, ClipBox(),
                       {tint.r, tint.g, tint.b, tint.a}, blend != SDL_BLENDMODE_NONE);
}

// Draws a rotated region from a copy turned once and kept. The copy has the region's own raster
// size and is stretched to the quad when drawn, so a picture that changes size at the same angle
// keeps using it. Returns false when no copy could be made.
bool Graphics::DrawTurned(SDL_Texture* texture, const SoftwareBlit::Pixels& pixels, const SDL_Rect& from,
                          const SDL_FRect& rect, double angle, bool flipped, SDL_Color tint)
{
    const double turns = angle / 360.0;
    // Taking off the whole turns folds negative angles in: -90 degrees is -0.25 turns and becomes
    // 0.75. The remainder brings an angle that rounds up to a full turn back to step 0.
    const int step = static_cast<int>(std::lround((turns - std::floor(turns)) * TURN_STEPS)) % TURN_STEPS;
    const TurnedKey key{texture, from.x, from.y, from.w, from.h, step, flipped};
    auto it = _turnedTextures.find(key);
    if (it == _turnedTextures.end())
    {
        SDL_Texture* turned = nullptr;
        const double degrees = step * 360.0 / TURN_STEPS;
        int w = 0, h = 0;
        SoftwareBlit::TurnedSize(from.w, from.h, degrees, w, h);
        if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888))
        {
            SoftwareBlit::Pixels target{static_cast<std::uint32_t*>(surface->pixels), w, h,
                                        surface->pitch / 4};
            SoftwareBlit::Turn(pixels, {from.x, from.y, from.w, from.h}, degrees, flipped, target);
            turned = MakeTexture(surface);
        }
        const std::size_t bytes = TextureBytes(turned);
        _rasterBytes += bytes;
        // A failed copy is stored as null, so the work is not repeated each frame.
        it = _turnedTextures.emplace(key, CachedRaster{turned, bytes, _frame}).first;
    }
    it->second.LastFrame = _frame;
    const auto turnedPixels = _pixels.find(it->second.Texture);
    if (it->second.Texture == nullptr || turnedPixels == _pixels.end())
    {
        return false;
    }
    // The turned picture's bounds, at the quad's scale.
    const double radians = step * 2.0 * 3.14159265358979323846 / TURN_STEPS;
    const float c = static_cast<float>(std::fabs(std::cos(radians)));
    const float s = static_cast<float>(std::fabs(std::sin(radians)));
    // The box around the turned rectangle, with the same centre. For 100 x 50 at a quarter turn it
    // is 50 x 100, placed 25 to the right and 25 higher than the unturned one.
    const float w = rect.w * c + rect.h * s;
    const float h = rect.w * s + rect.h * c;
    const SDL_FRect bounds{rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
    DrawDirect(it->second.Texture, turnedPixels->second,
               {0, 0, turnedPixels->second.Width, turnedPixels->second.Height}, bounds, tint);
    return true;
}

// Tells whether a size has been asked for in enough consecutive frames to be worth an exact
// raster. Asked in frames 7, 8 and 9 it counts 1, 2, 3; left out in frame 10 and back in 11, it
// starts at 1 again. Several requests in one frame count once.
bool Graphics::SteadySize(std::uint64_t key)
{
    // A direct-mapped table: a size that loses its slot to another simply starts counting again.
    SizeUse& use =
        _sizeUses[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 55) % _sizeUses.size()];
    if (use.Key != key)
    {
        use = {key, _frame, 1};
        return false;
    }
    if (use.LastFrame != _frame)
    {
        // Consecutive frames only: an animation passing through a size does not make it steady.
        use.Frames = use.LastFrame + 1 == _frame ? use.Frames + 1 : 1;
        use.LastFrame = _frame;
    }
    return use.Frames >= STEADY_FRAMES;
}

// Packs the id into the upper 32 bits, then 16 bits for the width and 16 for the height. The
// width's top bit marks an exact size, so an exact and a stepped raster of the same size stay
// apart. Id 3 at 100 x 50, exact, is 0x380640032.
std::uint64_t Graphics::TextureKey(const ImageSource& source, int width, int height, bool exact)
{
    return (static_cast<std::uint64_t>(source.Id) << 32) |
           (static_cast<std::uint64_t>((width & 0x7FFF) | (exact ? 0x8000 : 0)) << 16) |
           static_cast<std::uint64_t>(height & 0xFFFF);
}

// Picks the size to rasterise at and returns it in w and h with its key. An exact size is taken
// once it is steady or already cached, and the stepped size until then.
std::uint64_t Graphics::SizeKey(const ImageSource& source, int width, int height, int& w, int& h)
{
    w = std::clamp(width, 1, 4096);
    h = std::clamp(height, 1, 4096);
    const std::uint64_t exact = TextureKey(source, w, h, true);
    if (_textures.count(exact) != 0 || SteadySize(exact))
    {
        return exact;
    }
    w = SizeStep(w);
    h = SizeStep(h);
    return TextureKey(source, w, h, false);
}

// Returns a raster for the picture, not always of the size asked for, or null when the picture is
// missing. The texture belongs to the cache, and a later NextFrame may destroy it.
SDL_Texture* Graphics::ImageTexture(ImageSource* source, int width, int height)
{
    if (source == nullptr || source->Missing)
    {
        return nullptr;
    }
    if (!source->IsSvg)
    {
        return Rasterise(source, 0, 0,
                         TextureKey(*source, 0, 0, false)); // bitmaps are kept at their own size
    }
    int w = 0, h = 0;
    const std::uint64_t key = SizeKey(*source, width, height, w, h);
    // Both sides are at most 4096, so the product fits an int.
    if (w * h < LARGE_PICTURE_AREA)
    {
        return Rasterise(source, w, h, key);
    }
    // A large picture at a new size (an animation's next step, its exact size once at rest): the
    // size drawn before stands in while the streamer makes the new one. Only the first is made in
    // the frame.
    if (const auto it = _textures.find(key); it != _textures.end())
    {
        _rasterUses[key].LastFrame = _frame;
        _streamedShown.insert_or_assign(source->Id, it->second);
        return it->second;
    }
    if (const auto shown = _streamedShown.find(source->Id); shown != _streamedShown.end())
    {
        RequestStreamed(source, key, w, h);
        for (auto& [shownKey, use] : _rasterUses)
        {
            if (static_cast<int>(shownKey >> 32) == source->Id)
            {
                use.LastFrame = _frame; // the stand-in is on screen
            }
        }
        return shown->second;
    }
    SDL_Texture* texture = Rasterise(source, w, h, key);
    if (texture != nullptr)
    {
        _streamedShown.insert_or_assign(source->Id, texture);
    }
    return texture;
}

// Starts the streamer at the first request. The source pointer is kept until the picture comes
// back, so the source has to live that long.
void Graphics::RequestStreamed(ImageSource* source, std::uint64_t key, int w, int h)
{
    if (_streamer == nullptr)
    {
        _streamer = std::make_unique<PictureStreamer>(PictureStreamer::THREADED, _surface != nullptr);
    }
    // A key already waiting is not asked for again, though the drawing code comes here in each
    // frame until the picture is ready.
    if (_streamedSources.try_emplace(key, source).second)
    {
        _streamer->Request(key, source->Bytes, w, h);
    }
}

// Unlike ImageTexture, this does not rasterise an SVG within the frame, even the first time: it
// returns the last raster shown or null, and the new one turns up in a later frame. Bitmaps go
// through ImageTexture.
SDL_Texture* Graphics::StreamedImageTexture(ImageSource* source, int width, int height)
{
    if (source == nullptr || source->Missing || !source->IsSvg)
    {
        return ImageTexture(source, width, height);
    }
    int w = 0, h = 0;
    const std::uint64_t key = SizeKey(*source, width, height, w, h);
    if (auto it = _textures.find(key); it != _textures.end())
    {
        _rasterUses[key].LastFrame = _frame;
        auto [shown, added] = _streamedShown.try_emplace(source->Id, it->second);
        if (!added)
        {
            shown->second = it->second;
        }
        return it->second;
    }
    RequestStreamed(source, key, w, h);
    const auto shown = _streamedShown.find(source->Id);
    return shown != _streamedShown.end() ? shown->second : nullptr;
}

// Order matters: the counter goes up first so that ages are right, a changed output size empties
// the caches next, then old rasters and fonts are trimmed, and finished pictures come in last.
void Graphics::NextFrame()
{
    ++_frame;
    const int width = Width();
    const int height = Height();
    if (width != _lastWidth || height != _lastHeight)
    {
        // A width of 0 means that no frame has been seen yet, so the first call releases nothing.
        if (_lastWidth != 0)
        {
            ReleaseRasters();
        }
        _lastWidth = width;
        _lastHeight = height;
    }
    TrimRasters();
    TrimFonts();
    CollectStreamed();
}

// Waits until the streamer is idle and takes in its pictures, so that the next drawing finds the
// sizes asked for so far.
void Graphics::FinishStreaming()
{
    if (_streamer != nullptr)
    {
        _streamer->WaitIdle();
    }
    CollectStreamed();
}

void Graphics::CollectStreamed()
{
    if (_streamer == nullptr)
    {
        return;
    }
    _streamed.clear();
    _streamer->TakeFinished(_streamed);
    for (const PictureStreamer::Finished& picture : _streamed)
    {
        // The surface belongs to this method once taken: KeepTexture passes it on to be freed, and
        // one whose key is no longer awaited is freed here.
        const auto source = _streamedSources.find(picture.Key);
        if (source != _streamedSources.end())
        {
            KeepTexture(source->second, picture.Surface, picture.Key, picture.Width, picture.Height);
            _streamedSources.erase(source);
        }
        else
        {
            SDL_FreeSurface(picture.Surface);
        }
    }
    _streamed.clear();
}

// Takes ownership of the surface and frees it whether or not a texture results; null in gives null
// out. The caller owns the texture.
SDL_Texture* Graphics::MakeTexture(SDL_Surface* surface)
{
    if (surface == nullptr)
    {
        return nullptr;
    }
    // Looked at before the surface is freed, for the blend mode set further down.
    const bool opaque = IsOpaque(*surface);
    SDL_Texture* texture = nullptr;
    if (_surface != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888)
    {
        // Drawn by SoftwareBlit: the software renderer keeps a streaming texture's pixels in one
        // place for its whole life, where they are read.
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    surface->w, surface->h);
        void* pixels = nullptr;
        int pitch = 0;
        if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0 &&
            SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0)
        {
            SDL_UnlockTexture(texture);
            // This entry is what lets Blit draw the texture without the renderer, so it has to be
            // erased before the texture is destroyed.
            _pixels.emplace(texture, SoftwareBlit::Pixels{static_cast<std::uint32_t*>(pixels), surface->w,
                                                          surface->h, pitch / 4});
        }
    }
    else
    {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
    }
    if (texture != nullptr)
    {
        ++_texturesMade;
    }
    SDL_FreeSurface(surface);
    if (texture != nullptr)
    {
        // A picture without a see-through pixel is copied, not blended (a backdrop).
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, _nearestScaling ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return texture;
}

// Returns the cached raster for the key and marks it as used, or makes it now, within the frame.
SDL_Texture* Graphics::Rasterise(ImageSource* source, int w, int h, std::uint64_t key)
{
    if (auto it = _textures.find(key); it != _textures.end())
    {
        _rasterUses[key].LastFrame = _frame;
        return it->second;
    }
    return KeepTexture(source, RasterisePicture(source->Bytes, source->IsSvg, w, h, _surface != nullptr), key,
                       w, h);
}

// Takes the surface (freed here) of the picture rasterised at w x h for the key.
SDL_Texture* Graphics::KeepTexture(ImageSource* source, SDL_Surface* surface, std::uint64_t key, int w, int h)
{
    SDL_Texture* texture = MakeTexture(surface);
    if (texture == nullptr)
    {
        Log::ErrorFormat("Image {0} cannot be drawn at {1} x {2}: {3}", source->Path, w, h, SDL_GetError());
        // A failure is remembered on the source itself: the picture is not tried again at any
        // size, and DrawImage shows the placeholder colour from then on.
        source->Missing = true;
        return nullptr;
    }
    _textures.emplace(key, texture);
    const std::size_t bytes = TextureBytes(texture);
    _rasterUses[key] = {bytes, _frame};
    _rasterBytes += bytes;
    return texture;
}

// Hashes the same fields that make up the key, all sixteen cuts included, as two sizes of one
// picture can differ in a single edge.
std::size_t Graphics::SlicedKeyHash::operator()(const SlicedKey& key) const
{
    std::uint64_t hash = Fnv(FNV_START, static_cast<std::uint64_t>(key.Id));
    for (const auto* cuts : {&key.Us, &key.Vs, &key.Xs, &key.Ys})
    {
        for (const int cut : *cuts)
        {
            hash = Fnv(hash, static_cast<std::uint32_t>(cut));
        }
    }
    return static_cast<std::size_t>(hash);
}

std::size_t Graphics::TurnedKeyHash::operator()(const TurnedKey& key) const
{
    std::uint64_t hash = Fnv(FNV_START, reinterpret_cast<std::uintptr_t>(key.Texture));
    for (const int value : {key.X, key.Y, key.W, key.H, key.Step, key.Flipped ? 1 : 0})
    {
        hash = Fnv(hash, static_cast<std::uint32_t>(value));
    }
    return static_cast<std::size_t>(hash);
}

// Returns the nine parts put together as one texture at the exact screen size, or null while the
// size is not steady or when it failed.
SDL_Texture* Graphics::SlicedTexture(ImageSource* source, const SlicedKey& key)
{
    if (auto it = _slicedTextures.find(key); it != _slicedTextures.end())
    {
        it->second.LastFrame = _frame;
        return it->second.Texture;
    }
    // The top bit sets sliced sizes apart from picture sizes, which share the table, as long as
    // picture ids leave that bit clear.
    if (!SteadySize(SlicedKeyHash()(key) | 1ull << 63))
    {
        return nullptr;
    }
    const int textureW = key.Us[3];
    const int textureH = key.Vs[3];
    SDL_Surface* picture = RasterisePicture(source->Bytes, source->IsSvg, textureW, textureH);
    // The cuts in the key count pixels of a picture of exactly this size, so a picture that comes
    // out otherwise is not cut at all.
    SDL_Surface* composed =
        picture != nullptr && picture->w == textureW && picture->h == textureH
            ? SDL_CreateRGBSurfaceWithFormat(0, key.Xs[3], key.Ys[3], 32, SDL_PIXELFORMAT_ARGB8888)
            : nullptr;
    if (composed != nullptr)
    {
        // Pixels are copied with their alpha as they are; blending them onto the empty surface
        // would change the see-through ones.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        for (int row = 0; row < 3; ++row)
        {
            for (int column = 0; column < 3; ++column)
            {
                SDL_Rect from{key.Us[column], key.Vs[row], key.Us[column + 1] - key.Us[column],
                              key.Vs[row + 1] - key.Vs[row]};
                SDL_Rect to{key.Xs[column], key.Ys[row], key.Xs[column + 1] - key.Xs[column],
                            key.Ys[row + 1] - key.Ys[row]};
                if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0)
                {
                    continue;
                }
                // Corners normally match in size and are copied unchanged; parts that differ are
                // stretched with filtering.
                if (from.w == to.w && from.h == to.h)
                {
                    SDL_BlitSurface(picture, &from, composed, &to);
                }
                else
                {
                    SDL_SoftStretchLinear(picture, &from, composed, &to);
                }
            }
        }
    }
    if (picture != nullptr)
    {
        SDL_FreeSurface(picture);
    }
    SDL_Texture* texture = MakeTexture(composed);
    // Kept even when it failed (as none), so that the pieces are drawn without trying again.
    const std::size_t bytes = TextureBytes(texture);
    _rasterBytes += bytes;
    _slicedTextures.emplace(key, CachedRaster{texture, bytes, _frame});
    return texture;
}

// True when no pixel is see-through, which MakeTexture uses to choose copying over blending. A
// format without alpha is opaque at once; one that cannot be read here counts as see-through,
// which costs speed but not correctness.
bool Graphics::IsOpaque(SDL_Surface& surface)
{
    const SDL_PixelFormat& format = *surface.format;
    if (format.Amask == 0)
    {
        return true;
    }
    if (format.BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0)
    {
        return false;
    }
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y)
    {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
        {
            if ((row[x] & format.Amask) != format.Amask)
            {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

// Draws a picture over the quad at a raster size taken from the quad's size on screen. A missing
// picture gives a placeholder with the tint's alpha, so it fades along with its surroundings.
void Graphics::DrawImage(ImageSource* source, const Quad& quad, Color tint, bool streamed)
{
    if (source == nullptr || source->Missing)
    {
        FillQuad(quad, {PLACEHOLDER_COLOR.r, PLACEHOLDER_COLOR.g, PLACEHOLDER_COLOR.b, tint.a});
        return;
    }
    const Placement p = Place(quad);
    // An upright quad already has whole sizes after Place; a turned one is rounded up so that its
    // raster is not too small.
    const int width = static_cast<int>(p.AxisAligned ? p.Rect.w : std::ceil(p.Rect.w));
    const int height = static_cast<int>(p.AxisAligned ? p.Rect.h : std::ceil(p.Rect.h));
    if (width <= 0 || height <= 0)
    {
        return;
    }
    // Streamed SVGs are left out here and go on to the lookup below even while signing: that
    // requests the picture, and Blit then signs the address of the raster really shown.
    if (_signing && !(streamed && source->IsSvg))
    {
        Sign(static_cast<std::uint64_t>(source->Id));
        SignQuad(quad, tint);
        return;
    }
    if (streamed && source->IsSvg)
    {
        // Until the first raster arrives nothing is drawn, not even the placeholder.
        if (SDL_Texture* texture = StreamedImageTexture(source, width, height))
        {
            DrawTexture(texture, quad, tint);
        }
        return;
    }
    SDL_Texture* texture = ImageTexture(source, width, height);
    if (texture == nullptr)
    {
        FillQuad(quad, {PLACEHOLDER_COLOR.r, PLACEHOLDER_COLOR.g, PLACEHOLDER_COLOR.b, tint.a});
        return;
    }
    DrawTexture(texture, quad, tint);
}

// Opens a font once per family and size, with the size held between 1 and 512, or returns null.
// The null is cached too, and a family that failed is logged once and not read again at other
// sizes.
TTF_Font* Graphics::GetFont(const std::string& family, int pixelSize)
{
    const int size = std::clamp(pixelSize, 1, 512);
    const FontKey key{family, size};
    if (auto it = _fonts.find(key); it != _fonts.end())
    {
        it->second.LastFrame = _frame;
        return it->second.Font;
    }
    TTF_Font* font = nullptr;
    const bool missing = std::find(_missingFonts.begin(), _missingFonts.end(), family) != _missingFonts.end();
    // A family is a plain file name within the font folder; names with a slash or two dots could
    // lead out of it and are refused.
    if (_ttfStarted && !missing && family.find('/') == std::string::npos &&
        family.find("..") == std::string::npos)
    {
        // The file is read once per family and shared by its sizes.
        auto bytes = _fontBytes.find(family);
        if (bytes == _fontBytes.end())
        {
            if (std::optional<std::string> read =
                    Application::ReadDataFile(std::string(FONT_FOLDER) + "/" + family + ".ttf"))
            {
                bytes = _fontBytes.emplace(family, std::move(*read)).first;
            }
        }
        if (bytes != _fontBytes.end())
        {
            // The bytes outlive the font (they stay until the Graphics goes).
            SDL_RWops* stream =
                SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size()));
            // The 1 hands the stream to SDL_ttf, which closes it along with the font or when
            // opening fails.
            font = stream != nullptr ? TTF_OpenFontRW(stream, 1, size) : nullptr;
        }
    }
    if (font == nullptr && !missing)
    {
        _missingFonts.push_back(family);
        Log::ErrorFormat("Font {0} cannot be opened from {1}/{2}.ttf of the content folder {3}: {4}", family,
                         FONT_FOLDER, family, Application::DataPath().string(),
                         _fontBytes.count(family) != 0 ? TTF_GetError() : "missing or unreadable");
    }
    _fonts.emplace(key, OpenFont{font, _frame});
    return font;
}

// Renders text into a texture that the caller owns, or returns null for empty text, no font or a
// failure. It is kept in no cache here, so the caller should hold on to it while the text stays
// the same.
std::unique_ptr<OwnedTexture> Graphics::RenderText(TTF_Font* font, const std::string& text, int wrapWidth,
                                                   int align)
{
    if (font == nullptr || text.empty())
    {
        return nullptr;
    }
    // White text takes on any colour when drawn, as the tint multiplies it.
    const SDL_Color white{255, 255, 255, 255};
    TTF_SetFontWrappedAlign(font, align);
    // Without wrapping, line breaks in the text still break lines (wrap length 0).
    const bool multiline = text.find('\n') != std::string::npos;
    SDL_Surface* surface =
        (wrapWidth > 0 || multiline)
            ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrapWidth > 0 ? wrapWidth : 0)
            : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (surface == nullptr)
    {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    ++_texturesMade;
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr)
    {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, _nearestScaling ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return std::make_unique<OwnedTexture>(texture, _life, w, h);
}

} // namespace Engine
