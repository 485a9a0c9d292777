// SoftwareBlit against a plain per-pixel reference of the renderer's blend, over widths that take
// both the four-pixel path and the single pixels after it, with tints, clipping, scaling, fills
// and turned pictures.

#include "engine/render/SoftwareBlit.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine::SoftwareBlit;

namespace
{

// A picture that owns its pixels.
struct Picture
{
    Picture(int w, int h, std::uint32_t fill = 0)
        : Data(static_cast<std::size_t>(w * h), fill), View{nullptr, w, h, w}
    {
        View.Data = Data.data();
    }
    std::uint32_t& At(int x, int y) { return Data[static_cast<std::size_t>(y * View.Pitch + x)]; }
    std::vector<std::uint32_t> Data;
    Pixels View;
};

std::uint32_t Argb(int a, int r, int g, int b)
{
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

int Channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xFF);
}

// The blend in real numbers, rounded: what every pixel must come to within one step.
std::uint32_t Reference(std::uint32_t s, std::uint32_t d, Tint tint, bool blend)
{
    const double sa = Channel(s, 24) * tint.A / 255.0;
    const double sr = Channel(s, 16) * tint.R / 255.0;
    const double sg = Channel(s, 8) * tint.G / 255.0;
    const double sb = Channel(s, 0) * tint.B / 255.0;
    if (!blend)
    {
        return Argb(static_cast<int>(std::lround(sa)), static_cast<int>(std::lround(sr)),
                    static_cast<int>(std::lround(sg)), static_cast<int>(std::lround(sb)));
    }
    const double k = sa / 255.0;
    const auto mix = [k](double src, int dst)
    { return static_cast<int>(std::lround(src * k + dst * (1.0 - k))); };
    return Argb(static_cast<int>(std::lround(sa + Channel(d, 24) * (1.0 - k))), mix(sr, Channel(d, 16)),
                mix(sg, Channel(d, 8)), mix(sb, Channel(d, 0)));
}

void ExpectNear(std::uint32_t actual, std::uint32_t expected, const std::string& where)
{
    for (const int shift : {0, 8, 16, 24})
    {
        EXPECT_NEAR(Channel(actual, shift), Channel(expected, shift), 1)
            << where << " channel " << shift / 8 << ": " << std::hex << actual << " vs " << expected;
    }
}

// A source whose pixels differ in every channel, alpha running through its whole range.
Picture Gradient(int w, int h)
{
    Picture picture(w, h);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const int i = y * w + x;
            picture.At(x, y) = Argb((i * 37) % 256, (i * 11) % 256, (i * 53 + 7) % 256, (i * 91 + 3) % 256);
        }
    }
    // Whole runs of transparent and of opaque pixels (the skips of the four-pixel path).
    for (int x = 0; x < std::min(w, 8); ++x)
    {
        picture.At(x, 0) = x < 4 ? 0 : Argb(255, 10 * x, 20, 30);
    }
    return picture;
}

} // namespace

TEST(SoftwareBlit, OneToOneCopiesAndBlendsMatchTheRendererBlend)
{
    const struct
    {
        const char* Name;
        Tint Colour;
        bool Blend;
    } cases[] = {
        {"blend", {}, true},
        {"blend, tinted", {200, 90, 255, 128}, true},
        {"copy", {}, false},
        {"copy, tinted", {255, 0, 128, 77}, false},
    };
    for (const auto& c : cases)
    {
        for (const int width : {1, 3, 4, 5, 8, 9, 13})
        {
            const Picture source = Gradient(width, 3);
            Picture target(20, 6, Argb(180, 40, 200, 90));
            const Picture before = target;
            Draw(source.View, {0, 0, width, 3}, target.View, {2, 1, width, 3}, target.View.Bounds(), c.Colour,
                 c.Blend);
            for (int y = 0; y < 6; ++y)
            {
                for (int x = 0; x < 20; ++x)
                {
                    const bool inside = x >= 2 && x < 2 + width && y >= 1 && y < 4;
                    const std::uint32_t expected =
                        inside
                            ? Reference(source.Data[static_cast<std::size_t>((y - 1) * width + x - 2)],
                                        before.Data[static_cast<std::size_t>(y * 20 + x)], c.Colour, c.Blend)
                            : before.Data[static_cast<std::size_t>(y * 20 + x)];
                    ExpectNear(target.At(x, y), expected,
                               std::string(c.Name) + " width " + std::to_string(width) + " at " +
                                   std::to_string(x) + "," + std::to_string(y));
                }
            }
        }
    }
}

TEST(SoftwareBlit, DrawingStaysInsideTheClipAndTheTarget)
{
    const Picture source = Gradient(10, 10);
    Picture target(12, 12, Argb(255, 1, 2, 3));
    const Picture before = target;
    // Half off the target's top left, clipped to a box that cuts its right side.
    Draw(source.View, {0, 0, 10, 10}, target.View, {-4, -3, 10, 10}, {0, 0, 4, 12}, {}, false);
    for (int y = 0; y < 12; ++y)
    {
        for (int x = 0; x < 12; ++x)
        {
            const bool drawn = x < 4 && y < 7;
            EXPECT_EQ(target.At(x, y), drawn ? source.Data[static_cast<std::size_t>((y + 3) * 10 + x + 4)]
                                             : before.Data[static_cast<std::size_t>(y * 12 + x)])
                << x << "," << y;
        }
    }
    // A part of the source that reaches outside it draws nothing.
    Picture untouched = before;
    Draw(source.View, {5, 5, 6, 6}, untouched.View, {0, 0, 6, 6}, untouched.View.Bounds(), {}, false);
    EXPECT_EQ(untouched.Data, before.Data);
}

TEST(SoftwareBlit, ScaledDrawingTakesTheNearestSourcePixel)
{
    // Four columns of distinct opaque colours, drawn twice as wide and half as high.
    Picture source(4, 4);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            source.At(x, y) = Argb(255, 60 * x, 60 * y, 7);
        }
    }
    Picture target(8, 2);
    Draw(source.View, {0, 0, 4, 4}, target.View, {0, 0, 8, 2}, target.View.Bounds(), {}, true);
    for (int y = 0; y < 2; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            EXPECT_EQ(target.At(x, y), source.At(x / 2, 2 * y + 1)) << x << "," << y;
        }
    }
    // Clipped, the pixels left are the same as unclipped.
    Picture clipped(8, 2);
    Draw(source.View, {0, 0, 4, 4}, clipped.View, {0, 0, 8, 2}, {3, 1, 4, 1}, {}, true);
    for (int x = 3; x < 7; ++x)
    {
        EXPECT_EQ(clipped.At(x, 1), target.At(x, 1)) << x;
    }
    EXPECT_EQ(clipped.At(2, 1), 0u);
    EXPECT_EQ(clipped.At(3, 0), 0u);
}

TEST(SoftwareBlit, FillsBlendOrReplace)
{
    Picture target(9, 3, Argb(255, 200, 100, 0));
    Fill(target.View, {1, 1, 7, 1}, target.View.Bounds(), {0, 0, 255, 128}, true);
    const std::uint32_t blended = Reference(Argb(128, 0, 0, 255), Argb(255, 200, 100, 0), {}, true);
    for (int x = 0; x < 9; ++x)
    {
        ExpectNear(target.At(x, 1), x >= 1 && x < 8 ? blended : Argb(255, 200, 100, 0),
                   "row 1 at " + std::to_string(x));
        EXPECT_EQ(target.At(x, 0), Argb(255, 200, 100, 0));
    }
    Fill(target.View, target.View.Bounds(), target.View.Bounds(), {1, 2, 3, 0}, false);
    for (const std::uint32_t pixel : target.Data)
    {
        EXPECT_EQ(pixel, Argb(0, 1, 2, 3));
    }
}

TEST(SoftwareBlit, TurnedPicturesKeepTheirPixelsAndBounds)
{
    int w = 0, h = 0;
    TurnedSize(6, 2, 0.0, w, h);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 2);
    TurnedSize(6, 2, 90.0, w, h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 6);
    TurnedSize(10, 10, 45.0, w, h);
    EXPECT_EQ(w, 15);
    EXPECT_EQ(h, 15);

    // A quarter turn clockwise: the top row becomes the right column; flipped first, the bottom
    // row does.
    Picture source(3, 2);
    for (int x = 0; x < 3; ++x)
    {
        source.At(x, 0) = Argb(255, 10 + x, 0, 0);
        source.At(x, 1) = Argb(255, 0, 20 + x, 0);
    }
    for (const bool flipped : {false, true})
    {
        Picture turned(2, 3);
        Turn(source.View, {0, 0, 3, 2}, 90.0, flipped, turned.View);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(turned.At(1, i), source.At(i, flipped ? 1 : 0)) << "right column " << i;
            EXPECT_EQ(turned.At(0, i), source.At(i, flipped ? 0 : 1)) << "left column " << i;
        }
    }
    // Turned by 45 degrees, the corners of the bounds lie outside the picture and stay clear; the
    // middle keeps the picture's colour with no darkening from the transparent outside.
    Picture square(8, 8, Argb(255, 90, 160, 30));
    TurnedSize(8, 8, 45.0, w, h);
    Picture turned(w, h);
    Turn(square.View, {0, 0, 8, 8}, 45.0, false, turned.View);
    EXPECT_EQ(turned.At(0, 0), 0u);
    EXPECT_EQ(turned.At(w - 1, h - 1), 0u);
    EXPECT_EQ(turned.At(w / 2, h / 2), Argb(255, 90, 160, 30));
    const std::uint32_t edge = turned.At(w / 2, 1);
    EXPECT_LT(Channel(edge, 24), 255);
    if (Channel(edge, 24) > 0)
    {
        EXPECT_EQ(edge & 0xFFFFFF, Argb(0, 90, 160, 30));
    }
}
