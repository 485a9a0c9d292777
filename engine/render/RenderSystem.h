#pragma once

// RenderSystem: what is to be drawn in a world (cameras, world renderers, canvases), kept up
// to date by the components as they are enabled and disabled, and the drawing of a frame:
// the main camera's background, the world renderers sorted, then the canvases by sort order.

#include "engine/core/World.h"
#include "engine/render/Graphics.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class Camera;
class Canvas;
class Graphics;
class Renderer;

class RenderSystem final : public IWorldService
{
public:
    // Made by World::Service, which passes the world; drawing needs nothing of it.
    explicit RenderSystem(World& world);

    static RenderSystem& Of(World& world) { return world.Service<RenderSystem>(); }

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

    Camera* MainCamera() const { return _cameras.empty() ? nullptr : _cameras.front(); }
    // Canvases in drawing order (lowest sort order first).
    const std::vector<Canvas*>& SortedCanvases();
    std::size_t RendererCount() const { return _renderers.size(); }

    // Draws the frame (does not present).
    void Render(Graphics& graphics);
    // What the frame would draw, hashed instead of drawn (see Graphics::BeginSignature).
    Graphics::Signature Sign(Graphics& graphics);

private:
    void Draw(Graphics& graphics);

    std::vector<Renderer*> _renderers;
    std::vector<Renderer*> _sorted;
    std::vector<Camera*> _cameras;
    std::vector<Canvas*> _canvases;
    std::vector<Canvas*> _sortedCanvases;
    std::uint64_t _sequence = 0;
};

} // namespace Engine
