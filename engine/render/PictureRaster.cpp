/*
 * Decodes picture bytes held in memory into an SDL surface the caller owns, optionally bringing it
 * to the frame's pixel layout and an SVG to its exact size.
 */
#include "engine/render/PictureRaster.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine
{

SDL_Surface* RasterisePicture(const std::string& bytes, bool svg, int w, int h, bool frameLayout)
{
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr)
    {
        return nullptr;
    }
    // The 0 leaves the stream open after decoding, so the single close below serves both kinds of
    // picture.
    SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!frameLayout)
    {
        return surface;
    }
    // Kept in the drawing surface's layout: blending it onto the frame takes the fast path.
    if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (surface != nullptr && svg && (surface->w != w || surface->h != h))
    {
        // An SVG twice as wide as high, asked for at 80 x 80, arrives as 80 x 40 and is stretched;
        // failure gives null, not a wrong size.
        SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (exact != nullptr && SDL_SoftStretchLinear(surface, nullptr, exact, nullptr) != 0)
        {
            SDL_FreeSurface(exact);
            exact = nullptr;
        }
        SDL_FreeSurface(surface);
        surface = exact;
    }
    return surface;
}

} // namespace Engine
