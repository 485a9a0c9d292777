#pragma once

// RasterisePicture: a picture's file bytes decoded into a surface. In the frame's layout
// (frameLayout: what SoftwareBlit copies) it is ARGB8888 and an SVG is rasterised at w x h
// exactly (the rasteriser keeps the picture's proportions; it is stretched once here, so that it
// is then copied to the frame unscaled). Otherwise it is left as the rasteriser made it (RGBA, the
// proportions kept within w x h): a renderer that draws through a GPU takes that layout and scales
// as it draws, and the picture takes one full-size buffer instead of three. A bitmap keeps its own
// size. Touches nothing but its arguments: safe off the drawing thread.

#include <string>

struct SDL_Surface;

namespace Engine
{

// The surface (the caller frees it), or null when the bytes cannot be decoded.
SDL_Surface* RasterisePicture(const std::string& bytes, bool svg, int w, int h, bool frameLayout = true);

} // namespace Engine
