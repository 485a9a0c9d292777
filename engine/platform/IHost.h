#pragma once

#include "engine/core/Math.h"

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

    // The mouse as a player moves it, given in screen pixels and delivered with the next frame's
    // input (a window takes them through its own event queue, as from the device).
    virtual void Press(Vector2 screenPoint) = 0;
    virtual void MoveTo(Vector2 screenPoint) = 0;
    virtual void Release() = 0;
    virtual void Wheel(float delta) = 0;
};

} // namespace Engine
