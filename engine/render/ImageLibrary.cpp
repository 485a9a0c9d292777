#include "engine/render/ImageLibrary.h"

#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>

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
