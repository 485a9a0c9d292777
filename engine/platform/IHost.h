#pragma once

#include <string>

namespace Engine
{

class World;

// What runs a world: the SDL window (SdlHost) or nothing at all (HeadlessHost).
class IHost
{
public:
    virtual ~IHost() = default;

    virtual World& GetWorld() = 0;
    // One frame: input, the world's step, and (with a window) drawing and presenting.
    virtual void RunFrame() = 0;
    // Draws the current frame (headless: into the software surface).
    virtual void Render() = 0;
    // Saves the last drawn frame as PNG.
    virtual bool SavePNG(const std::string& path) = 0;
};

} // namespace Engine
