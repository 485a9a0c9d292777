// icon_png SVG PNG SIZE: rasterises the application icon to a square PNG of SIZE pixels with
// SDL_image's rasteriser (the one the game draws its pictures with), for the installed icons.
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: icon_png SVG PNG SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    if (size < 16 || size > 1024)
    {
        std::fprintf(stderr, "icon_png: size %s is not between 16 and 1024\n", argv[3]);
        return 2;
    }
    SDL_RWops* stream = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* icon = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, size, size) : nullptr;
    if (stream != nullptr)
    {
        SDL_RWclose(stream);
    }
    if (icon == nullptr || IMG_SavePNG(icon, argv[2]) != 0)
    {
        std::fprintf(stderr, "icon_png: %s cannot be made from %s: %s\n", argv[2], argv[1], SDL_GetError());
        SDL_FreeSurface(icon);
        return 1;
    }
    SDL_FreeSurface(icon);
    return 0;
}
