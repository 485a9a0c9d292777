// Renders pictures into one contact sheet PNG through SDL_image, the rasteriser the game uses.
//
//   art_sheet OUT.png [--size N] [--columns C] [--grey] [--under FILE] [--background RRGGBB] CELL...
//
// A CELL is one picture or several joined by '+', drawn on top of each other in that order
// (a bubble over an animal: art/blocks/red.svg+art/blocks/bubble.svg). --under draws a picture
// beneath every cell (a board tile). Pictures keep their aspect and are fitted into N x N.
// --grey turns the finished sheet into grey levels (luminance), as a colour-blind check.
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

struct Options
{
    std::string Out;
    int Size = 60;
    int Columns = 8;
    bool Grey = false;
    std::string Under;
    Uint32 Background = 0x6B8E4E;
    std::vector<std::string> Cells;
};

bool Parse(int argc, char** argv, Options& o)
{
    if (argc < 3)
    {
        return false;
    }
    o.Out = argv[1];
    for (int i = 2; i < argc; ++i)
    {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--size" && hasValue)
        {
            o.Size = std::atoi(argv[++i]);
        }
        else if (a == "--columns" && hasValue)
        {
            o.Columns = std::atoi(argv[++i]);
        }
        else if (a == "--grey")
        {
            o.Grey = true;
        }
        else if (a == "--under" && hasValue)
        {
            o.Under = argv[++i];
        }
        else if (a == "--background" && hasValue)
        {
            o.Background = static_cast<Uint32>(std::strtoul(argv[++i], nullptr, 16));
        }
        else
        {
            o.Cells.push_back(a);
        }
    }
    return o.Size > 0 && o.Columns > 0 && !o.Cells.empty();
}

SDL_Surface* Render(const std::string& path, int size)
{
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr)
    {
        std::fprintf(stderr, "%s: cannot open\n", path.c_str());
        return nullptr;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (s == nullptr)
    {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
    }
    return s;
}

// Draws a picture centred in the cell at (x, y).
bool Draw(SDL_Surface* sheet, const std::string& path, int x, int y, int size)
{
    SDL_Surface* s = Render(path, size);
    if (s == nullptr)
    {
        return false;
    }
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_Rect to{x + (size - s->w) / 2, y + (size - s->h) / 2, s->w, s->h};
    SDL_BlitSurface(s, nullptr, sheet, &to);
    SDL_FreeSurface(s);
    return true;
}

void ToGrey(SDL_Surface* sheet)
{
    SDL_LockSurface(sheet);
    for (int y = 0; y < sheet->h; ++y)
    {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(sheet->pixels) + y * sheet->pitch);
        for (int x = 0; x < sheet->w; ++x)
        {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(row[x], sheet->format, &r, &g, &b, &a);
            const auto l = static_cast<Uint8>((299 * r + 587 * g + 114 * b) / 1000);
            row[x] = SDL_MapRGBA(sheet->format, l, l, l, a);
        }
    }
    SDL_UnlockSurface(sheet);
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!Parse(argc, argv, o))
    {
        std::fprintf(stderr, "usage: art_sheet OUT.png [--size N] [--columns C] [--grey] [--under FILE] "
                             "[--background RRGGBB] CELL...\n");
        return 2;
    }
    const int gap = std::max(4, o.Size / 8);
    const int count = static_cast<int>(o.Cells.size());
    const int columns = std::min(o.Columns, count);
    const int rows = (count + columns - 1) / columns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, gap + columns * (o.Size + gap), gap + rows * (o.Size + gap), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(
        sheet, nullptr,
        SDL_MapRGB(sheet->format, (o.Background >> 16) & 255, (o.Background >> 8) & 255, o.Background & 255));
    bool ok = true;
    for (int i = 0; i < count; ++i)
    {
        const int x = gap + (i % columns) * (o.Size + gap);
        const int y = gap + (i / columns) * (o.Size + gap);
        if (!o.Under.empty())
        {
            ok = Draw(sheet, o.Under, x, y, o.Size) && ok;
        }
        std::string cell = o.Cells[static_cast<std::size_t>(i)];
        for (std::size_t start = 0; start <= cell.size();)
        {
            std::size_t end = cell.find('+', start);
            if (end == std::string::npos)
            {
                end = cell.size();
            }
            ok = Draw(sheet, cell.substr(start, end - start), x, y, o.Size) && ok;
            start = end + 1;
        }
    }
    if (o.Grey)
    {
        ToGrey(sheet);
    }
    if (IMG_SavePNG(sheet, o.Out.c_str()) != 0)
    {
        std::fprintf(stderr, "%s: %s\n", o.Out.c_str(), IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(sheet);
    return ok ? 0 : 1;
}
