/*
 * Draw and Fill clip their rectangles first and then hand each visible row to DrawRow, which takes
 * four pixels at a time with SSE2 and the rest through Mix. Both paths use the same rounding, so a
 * pixel's result does not depend on its place in the row; a change to one must be made in the
 * other. Scaling is reduced to tables of source offsets made by NearestMap. Turn stands apart: it
 * filters between pixels and writes its target without blending.
 */
#include "engine/render/SoftwareBlit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::SoftwareBlit
{

Box Box::Intersect(const Box& other) const
{
    const int left = std::max(X, other.X);
    const int top = std::max(Y, other.Y);
    const int right = std::min(X + W, other.X + other.W);
    const int bottom = std::min(Y + H, other.Y + other.H);
    // Boxes that do not meet give a size of 0, not a negative one: x 0 to 10 against x 20 to 25
    // gives left 20, right 10 and width 0.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

namespace
{

// round(t / 255) for 0 <= t <= 255 * 255.
inline std::uint32_t Div255(std::uint32_t t)
{
    // Divides without a division: 128 * 255 = 32640 becomes 32768, then 32768 + 128 = 32896, and
    // the shift gives 128. The largest input, 65025, reaches 65407 on the way and gives 255.
    t += 128;
    return (t + (t >> 8)) >> 8;
}

// One pixel; `tinted` false skips the tint (the common case).
inline std::uint32_t Mix(std::uint32_t s, std::uint32_t d, const Tint& tint, bool tinted, bool blend)
{
    std::uint32_t sb = s & 0xFF, sg = (s >> 8) & 0xFF, sr = (s >> 16) & 0xFF, sa = s >> 24;
    if (tinted)
    {
        sb = Div255(sb * tint.B);
        sg = Div255(sg * tint.G);
        sr = Div255(sr * tint.R);
        sa = Div255(sa * tint.A);
    }
    // Tested after the tint, which may have changed the alpha. With blending off the alpha is
    // written as it is, even when it is 0.
    if (!blend || sa == 255)
    {
        return sa << 24 | sr << 16 | sg << 8 | sb;
    }
    if (sa == 0)
    {
        return d;
    }
    // The two weights add up to 255, which keeps each sum within Div255's range. Red 255 at alpha
    // 128 over red 0 gives 128, and a target alpha of 255 stays 255.
    const std::uint32_t inv = 255 - sa;
    const std::uint32_t db = d & 0xFF, dg = (d >> 8) & 0xFF, dr = (d >> 16) & 0xFF, da = d >> 24;
    return Div255(255 * sa + da * inv) << 24 | Div255(sr * sa + dr * inv) << 16 |
           Div255(sg * sa + dg * inv) << 8 | Div255(sb * sa + db * inv);
}

#if defined(__SSE2__)
// The same sum in eight 16-bit lanes. It peaks at 65407, so it fits unsigned; the shifts must be
// logical, as values above 32767 would count as negative in an arithmetic one.
inline __m128i Div255(__m128i t)
{
    t = _mm_add_epi16(t, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels as eight 16-bit channels (b g r a b g r a) blended over two others.
inline __m128i BlendPair(__m128i s, __m128i d, __m128i tint, bool tinted)
{
    if (tinted)
    {
        // The low half of the product is all of it, since 255 * 255 fits in 16 bits.
        s = Div255(_mm_mullo_epi16(s, tint));
    }
    // Copies the alpha, lane 3 of each half, into all four lanes of that half.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    // The alpha channel blends as 255 * a + dst alpha * (255 - a).
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // Comes after the alpha was copied out, because it overwrites the alpha lanes with 255.
    s = _mm_or_si128(_mm_andnot_si128(alphaLanes, s), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return Div255(_mm_add_epi16(_mm_mullo_epi16(s, alpha), _mm_mullo_epi16(d, inverse)));
}

// Four source pixels over four target pixels.
inline __m128i Blend4(__m128i s, __m128i d, __m128i tint, bool tinted)
{
    // Shortcuts for four pixels that are all transparent or all opaque. They hold only without a
    // tint, which could change those alphas.
    if (!tinted)
    {
        const __m128i alphas = _mm_and_si128(s, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xFFFF)
        {
            return d;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(static_cast<int>(0xFF000000u)))) ==
            0xFFFF)
        {
            return s;
        }
    }
    const __m128i zero = _mm_setzero_si128();
    // Interleaving with zero widens the bytes to the 16-bit lanes that BlendPair works in; packing
    // narrows them again, and no value exceeds 255, so nothing is cut off.
    const __m128i low = BlendPair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint, tinted);
    const __m128i high = BlendPair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint, tinted);
    return _mm_packus_epi16(low, high);
}

// The tint alone, for rows that replace the target instead of blending.
inline __m128i Tint4(__m128i s, __m128i tint)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint));
    const __m128i high = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint));
    return _mm_packus_epi16(low, high);
}
#endif

// A row: count pixels of `source` (or, with `columns`, the source pixels at those offsets) drawn
// over `target`.
void DrawRow(const std::uint32_t* source, const int* columns, std::uint32_t* target, int count,
             const Tint& tint, bool blend)
{
    const bool tinted = !tint.IsNone();
    const auto at = [source, columns](int i) { return columns != nullptr ? source[columns[i]] : source[i]; };
    int i = 0;
#if defined(__SSE2__)
    // Arguments run from the highest lane to the lowest, so blue lands in lane 0, as in the
    // widened pixels.
    const __m128i tintLanes = _mm_set_epi16(tint.A, tint.R, tint.G, tint.B, tint.A, tint.R, tint.G, tint.B);
    for (; i + 4 <= count; i += 4)
    {
        // Mapped pixels are gathered one by one; plain rows are loaded directly, unaligned because
        // a row may start at any pixel.
        const __m128i s = columns != nullptr
                              ? _mm_set_epi32(static_cast<int>(at(i + 3)), static_cast<int>(at(i + 2)),
                                              static_cast<int>(at(i + 1)), static_cast<int>(at(i)))
                              : _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        __m128i* out = reinterpret_cast<__m128i*>(target + i);
        if (!blend)
        {
            _mm_storeu_si128(out, tinted ? Tint4(s, tintLanes) : s);
            continue;
        }
        _mm_storeu_si128(out, Blend4(s, _mm_loadu_si128(out), tintLanes, tinted));
    }
#endif
    // Finishes what is left over from the groups of four, two pixels for a count of 10, or does
    // the whole row without SSE2.
    for (; i < count; ++i)
    {
        target[i] = Mix(at(i), target[i], tint, tinted, blend);
    }
}

// Nearest-pixel offsets of `count` target pixels spread over `length` source pixels from `start`
// (pixel centres matched), of which the first `skip` are clipped away.
void NearestMap(std::vector<int>& map, int start, int length, int count, int skip, int visible)
{
    // Counting from `skip` keeps the scale of the whole rectangle, so clipping does not shift the
    // picture. Two source pixels over four give offsets 0, 0, 1, 1; four over two give 1, 3. The
    // product is taken in 64 bits so that large sizes do not overflow.
    map.resize(static_cast<std::size_t>(visible));
    for (int i = 0; i < visible; ++i)
    {
        const long long k = skip + i;
        map[static_cast<std::size_t>(i)] =
            start + static_cast<int>(std::min<long long>(((2 * k + 1) * length) / (2LL * count), length - 1));
    }
}

} // namespace

void Draw(const Pixels& source, const Box& from, Pixels& target, const Box& to, const Box& clip, Tint tint,
          bool blend)
{
    const Box visible = to.Intersect(clip).Intersect(target.Bounds());
    const Box inside = from.Intersect(source.Bounds());
    // A `from` that reaches outside the source draws nothing at all; it is not trimmed, which
    // would alter the scale. Past this check, source reads need no further bounds test.
    if (visible.IsEmpty() || inside.W != from.W || inside.H != from.H || from.IsEmpty())
    {
        return;
    }
    std::uint32_t* row = target.Data + static_cast<std::ptrdiff_t>(visible.Y) * target.Pitch + visible.X;
    if (from.W == to.W && from.H == to.H)
    {
        // What clipping removed at the left and top is skipped in the source too: with to.X at -5
        // the row starts 5 pixels into the part.
        const std::uint32_t* src = source.Data +
                                   static_cast<std::ptrdiff_t>(from.Y + visible.Y - to.Y) * source.Pitch +
                                   from.X + (visible.X - to.X);
        for (int y = 0; y < visible.H; ++y, row += target.Pitch, src += source.Pitch)
        {
            DrawRow(src, nullptr, row, visible.W, tint, blend);
        }
        return;
    }
    // Scratch maps kept between calls: a frame of drawing allocates nothing once they have grown.
    static thread_local std::vector<int> columns;
    static thread_local std::vector<int> rows;
    NearestMap(columns, from.X, from.W, to.W, visible.X - to.X, visible.W);
    NearestMap(rows, from.Y, from.H, to.H, visible.Y - to.Y, visible.H);
    for (int y = 0; y < visible.H; ++y, row += target.Pitch)
    {
        // The offsets in both maps already include from.X and from.Y, so the base is the start of
        // the source row.
        DrawRow(source.Data + static_cast<std::ptrdiff_t>(rows[static_cast<std::size_t>(y)]) * source.Pitch,
                columns.data(), row, visible.W, tint, blend);
    }
}

void Fill(Pixels& target, const Box& rect, const Box& clip, Tint colour, bool blend)
{
    const Box visible = rect.Intersect(clip).Intersect(target.Bounds());
    if (visible.IsEmpty())
    {
        return;
    }
    const std::uint32_t pixel = static_cast<std::uint32_t>(colour.A) << 24 |
                                static_cast<std::uint32_t>(colour.R) << 16 |
                                static_cast<std::uint32_t>(colour.G) << 8 | colour.B;
    // One source pixel for every column.
    static thread_local std::vector<int> columns;
    // All offsets are 0, so DrawRow reads the single pixel again and again.
    columns.assign(static_cast<std::size_t>(visible.W), 0);
    std::uint32_t* row = target.Data + static_cast<std::ptrdiff_t>(visible.Y) * target.Pitch + visible.X;
    for (int y = 0; y < visible.H; ++y, row += target.Pitch)
    {
        // The colour is already in the pixel, so the tint stays neutral.
        DrawRow(&pixel, columns.data(), row, visible.W, {}, blend);
    }
}

void TurnedSize(int w, int h, double degrees, int& turnedW, int& turnedH)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::fabs(std::cos(radians));
    const double s = std::fabs(std::sin(radians));
    // The small margin absorbs rounding noise that would push a whole number up by one: 10 x 20 at
    // 90 degrees gives 20 x 10, not 20 x 11. At 45 degrees 10 x 10 needs 14.14, so 15. Neither
    // side falls below 1.
    turnedW = std::max(1, static_cast<int>(std::ceil(w * c + h * s - 1e-6)));
    turnedH = std::max(1, static_cast<int>(std::ceil(w * s + h * c - 1e-6)));
}

void Turn(const Pixels& source, const Box& from, double degrees, bool flipped, Pixels& target)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // The two centres are matched, so a target larger than the bounds gets a transparent margin.
    const double targetCentreX = target.Width * 0.5;
    const double targetCentreY = target.Height * 0.5;
    const double sourceCentreX = from.W * 0.5;
    const double sourceCentreY = from.H * 0.5;
    // A source pixel, or transparent outside the part.
    const auto texel = [&](int x, int y) -> std::uint32_t
    {
        if (x < 0 || y < 0 || x >= from.W || y >= from.H)
        {
            return 0;
        }
        // The flip happens on reading, in the part's own rows, and so takes effect before the
        // turn.
        const int row = flipped ? from.H - 1 - y : y;
        return source.Data[static_cast<std::ptrdiff_t>(from.Y + row) * source.Pitch + from.X + x];
    };
    for (int y = 0; y < target.Height; ++y)
    {
        std::uint32_t* out = target.Data + static_cast<std::ptrdiff_t>(y) * target.Pitch;
        for (int x = 0; x < target.Width; ++x)
        {
            // Back through the turn (clockwise on a screen whose y runs down) to the source.
            const double dx = x + 0.5 - targetCentreX;
            const double dy = y + 0.5 - targetCentreY;
            // The halves convert between pixel centres and indices: unturned at width 10, x = 3
            // gives dx = -1.5 and u = 3 exactly.
            const double u = dx * c + dy * s + sourceCentreX - 0.5;
            const double v = -dx * s + dy * c + sourceCentreY - 0.5;
            // Floor, not a plain cast, which rounds towards zero: u = -0.3 must give u0 = -1 and
            // fu = 0.7 to blend the edge with the transparent outside.
            const int u0 = static_cast<int>(std::floor(u));
            const int v0 = static_cast<int>(std::floor(v));
            const double fu = u - u0;
            const double fv = v - v0;
            // Filtered with the colours weighted by their alpha, so that transparent pixels lend
            // no colour to the edge.
            double a = 0.0, r = 0.0, g = 0.0, b = 0.0;
            const std::uint32_t corners[4] = {texel(u0, v0), texel(u0 + 1, v0), texel(u0, v0 + 1),
                                              texel(u0 + 1, v0 + 1)};
            const double weights[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
            for (int i = 0; i < 4; ++i)
            {
                const double wa = weights[i] * static_cast<double>(corners[i] >> 24);
                a += wa;
                r += wa * static_cast<double>((corners[i] >> 16) & 0xFF);
                g += wa * static_cast<double>((corners[i] >> 8) & 0xFF);
                b += wa * static_cast<double>(corners[i] & 0xFF);
            }
            // Nothing visible contributes, and the divisions below would be by zero.
            if (a <= 0.0)
            {
                out[x] = 0;
                continue;
            }
            const auto channel = [](double value)
            { return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0))); };
            // The weights add up to 1, so `a` is the filtered alpha, and dividing by it undoes the
            // colour weighting. Halfway between opaque red and transparent, a = 127.5 is rounded
            // to 128 and red stays 255.
            out[x] = channel(a) << 24 | channel(r / a) << 16 | channel(g / a) << 8 | channel(b / a);
        }
    }
}

} // namespace Engine::SoftwareBlit
