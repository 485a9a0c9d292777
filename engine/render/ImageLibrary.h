#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine
{

// The pictures named by content paths ("art/blocks/red.svg"), read once through
// Application::ReadDataFile. A picture that cannot be read or decoded is logged once and
// marked missing; renderers draw a placeholder colour for it.
struct ImageSource
{
    std::string Path;
    std::string Bytes;
    int Id = 0;
    bool IsSvg = false;
    bool Missing = false;
    bool Loaded = false;
    // Natural size in pixels (SVG: its declared size), 0 when unknown.
    int Width = 0;
    int Height = 0;
};

class ImageLibrary
{
public:
    // The source for a path, read on first use; never nullptr for a non-empty path. The
    // pointer stays valid for the life of the program.
    static ImageSource* Get(const std::string& path);
    // Forgets every source (tests that change the data folder).
    static void Clear();

private:
    static void Load(ImageSource& source);
};

} // namespace Engine
