#pragma once

// EventSystem: turns the primary pointer into user-interface events, once per frame before
// Update. A press goes to the top-most raycast target of the canvases (highest sort order
// first, then the last drawn); from there up the parents the nearest IPointerClickHandler gets
// down, up and click, and the nearest IDragHandler gets the drag once the pointer moved
// DRAG_THRESHOLD pixels (a drag cancels the click). The wheel goes to the nearest
// IScrollHandler under the pointer. Game code that reads the pointer itself asks
// PointerOverUI() / PressTakenByUI() to leave presses on the interface alone.

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine
{

class Component;
class Graphic;

class EventSystem final : public IWorldService, public IFrameHook
{
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;

    explicit EventSystem(World& world);
    ~EventSystem() override;

    static EventSystem& Of(World& world) { return world.Service<EventSystem>(); }

    // The top-most raycast target under a screen point, over all canvases.
    Graphic* Raycast(Vector2 screen);
    bool PointerOverUI();
    // True from a press on a raycast target until its release.
    bool PressTakenByUI() const { return _pressOnUI; }

    void BeforeUpdate(float deltaTime) override;

private:
    template <typename T> static Component* FindHandler(Graphic* hit);

    World& _world;
    Handle<Component> _press;
    Handle<Component> _drag;
    Vector2 _pressPosition{};
    Vector2 _lastPosition{};
    bool _dragging = false;
    bool _pressOnUI = false;
};

} // namespace Engine
