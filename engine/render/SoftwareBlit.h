#pragma once

// SoftwareBlit: drawing pictures into 32-bit pixels (ARGB8888, as the headless software surface
// holds them) without a renderer in between: a copy or an alpha blend of a rectangle of one
// picture onto a rectangle of another, scaled by the nearest pixel when the two differ in size,
// with a colour and alpha tint, clipped; and filled rectangles. The blend is the renderer's
// "blend" mode (colour: src * a + dst * (1 - a); alpha: a + dst alpha * (1 - a)) rounded to the
// nearest value; four pixels at a time where the processor has SSE2.
//
//     SoftwareBlit::Pixels frame{pixels, 540, 960, 540};
//     SoftwareBlit::Draw(picture, {0, 0, 58, 58}, frame, {100, 200, 58, 58}, frame.Bounds(), {}, true);

#include <cstdint>

namespace Engine::SoftwareBlit
{

struct Box
{
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

    Box Intersect(const Box& other) const;
    bool IsEmpty() const { return W <= 0 || H <= 0; }
};

// Pixels in rows; Pitch counts pixels from one row to the next.
struct Pixels
{
    std::uint32_t* Data = nullptr;
    int Width = 0;
    int Height = 0;
    int Pitch = 0;

    Box Bounds() const { return {0, 0, Width, Height}; }
};

// Each channel multiplied by its value / 255 before drawing.
struct Tint
{
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    bool IsNone() const { return R == 255 && G == 255 && B == 255 && A == 255; }
};

// Draws the `from` part of source over the `to` rectangle of target, within clip. Blending off,
// the tinted source pixels replace those of the target.
void Draw(const Pixels& source, const Box& from, Pixels& target, const Box& to, const Box& clip, Tint tint,
          bool blend);

// Fills the rectangle (within clip) with the colour, blended by its alpha or replacing.
void Fill(Pixels& target, const Box& rect, const Box& clip, Tint colour, bool blend);

// The `from` part of source (flipped top to bottom first when asked) turned clockwise by the
// angle about its centre, filtered, into the middle of target (its bounds: see TurnedSize); what
// falls outside the picture is transparent.
void Turn(const Pixels& source, const Box& from, double degrees, bool flipped, Pixels& target);
// The size of the bounds of a w x h picture turned by the angle.
void TurnedSize(int w, int h, double degrees, int& turnedW, int& turnedH);

} // namespace Engine::SoftwareBlit
