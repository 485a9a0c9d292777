#include "engine/render/ImageLibrary.h"

#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <charconv>
#include <memory>
#include <string_view>

namespace Engine
{

namespace
{
std::unordered_map<std::string, std::unique_ptr<ImageSource>>& Sources()
{
    static std::unordered_map<std::string, std::unique_ptr<ImageSource>> sources;
    return sources;
}
int g_nextId = 1;

bool EndsWith(const std::string& text, const char* suffix)
{
    const std::string s(suffix);
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}
// The width and height attributes of the root <svg> element, in whole pixels (plain numbers or
// "px"); false when either is absent or not such a number.
bool DeclaredSvgSize(const std::string& text, int& width, int& height)
{
    const std::size_t start = text.find("<svg");
    if (start == std::string::npos)
    {
        return false;
    }
    const std::size_t end = text.find('>', start);
    const std::string_view tag(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
    const auto attribute = [tag](std::string_view name) -> int
    {
        for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1))
        {
            // A whole attribute name: preceded by a space, followed by ="
            const std::size_t quote = at + name.size();
            if (at == 0 || tag[at - 1] != ' ' || tag.substr(quote, 2) != "=\"")
            {
                continue;
            }
            const std::size_t valueStart = quote + 2;
            const std::size_t valueEnd = tag.find('"', valueStart);
            if (valueEnd == std::string_view::npos)
            {
                return 0;
            }
            std::string_view value = tag.substr(valueStart, valueEnd - valueStart);
            if (value.ends_with("px"))
            {
                value.remove_suffix(2);
            }
            int number = 0;
            const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            return error == std::errc() && last == value.data() + value.size() ? number : 0;
        }
        return 0;
    };
    width = attribute("width");
    height = attribute("height");
    return width > 0 && height > 0;
}

} // namespace

ImageSource* ImageLibrary::Get(const std::string& path)
{
    auto& sources = Sources();
    auto it = sources.find(path);
    if (it == sources.end())
    {
        auto source = std::make_unique<ImageSource>();
        source->Path = path;
        source->Id = g_nextId++;
        it = sources.emplace(path, std::move(source)).first;
    }
    ImageSource& source = *it->second;
    if (!source.Loaded)
    {
        Load(source);
    }
    return &source;
}

void ImageLibrary::Clear()
{
    // Sources are only marked for reloading: renderers may hold their pointers.
    for (auto& [path, source] : Sources())
    {
        source->Loaded = false;
        source->Missing = false;
        source->Bytes.clear();
    }
}

void ImageLibrary::Load(ImageSource& source)
{
    source.Loaded = true;
    std::optional<std::string> bytes = Application::ReadDataFile(source.Path);
    if (!bytes || bytes->empty())
    {
        source.Missing = true;
        Log::ErrorFormat("Image {0} is missing from the data folder; drawn as a placeholder", source.Path);
        return;
    }
    source.Bytes = std::move(*bytes);
    source.IsSvg = EndsWith(source.Path, ".svg") || source.Bytes.find("<svg") != std::string::npos;
    // An SVG's size is written in it; drawing the whole picture just to learn it costs as much as
    // drawing it (tens of milliseconds for a full-screen picture).
    if (source.IsSvg && DeclaredSvgSize(source.Bytes, source.Width, source.Height))
    {
        return;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(source.Bytes.data(), static_cast<int>(source.Bytes.size()));
    SDL_Surface* surface = source.IsSvg ? IMG_LoadSVG_RW(rw) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (surface == nullptr)
    {
        source.Missing = true;
        source.Bytes.clear();
        Log::ErrorFormat("Image {0} cannot be decoded ({1}); drawn as a placeholder", source.Path,
                         IMG_GetError());
        return;
    }
    source.Width = surface->w;
    source.Height = surface->h;
    SDL_FreeSurface(surface);
}

} // namespace Engine
