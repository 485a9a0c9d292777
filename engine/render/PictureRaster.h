#pragma once

// RasterisePicture: a picture's file bytes decoded into a surface in the frame's pixel layout
// (ARGB8888). An SVG is rasterised at w x h exactly (the rasteriser keeps the picture's
// proportions; it is stretched once here, so that it is then copied to the frame unscaled); a
// bitmap keeps its own size. Touches nothing but its arguments: safe off the drawing thread.

#include <string>

struct SDL_Surface;

namespace Engine
{

// The surface (the caller frees it), or null when the bytes cannot be decoded.
SDL_Surface* RasterisePicture(const std::string& bytes, bool svg, int w, int h);

} // namespace Engine
