#pragma once

// EventSystem: turns the primary pointer into user-interface events, once per frame before
// Update. A press goes to the top-most raycast target of the canvases (highest sort order
// first, then the last drawn); from there up the parents the nearest IPointerClickHandler gets
// down, up and click, and the nearest IDragHandler gets the drag once the pointer moved
// DRAG_THRESHOLD pixels (a drag cancels the click). The wheel goes to the nearest
// IScrollHandler under the pointer. Game code that reads the pointer itself asks
// PointerOverUI() / PressTakenByUI() to leave presses on the interface alone.
// Keys: Escape (a phone's Back) and Enter press the top-most button whose Shortcut they are
// (canvases from the highest sort order, the last drawn first), among those a tap on their middle
// would reach (not under another panel); KeyTaken tells whether one did.

#include "engine/core/Handle.h"
#include "engine/core/KeyboardInput.h"
#include "engine/core/World.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine
{

class Button;
class Canvas;
class Component;
class GameObject;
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

    // Whether a button took the key this frame.
    bool KeyTaken(Key key) const { return key == _keyTaken && key != Key::Unknown; }
    // The button the key would press now; nullptr when none would.
    Button* ShortcutButton(Key key);

private:
    template <typename T> static Component* FindHandler(Graphic* hit);
    Button* FindShortcut(GameObject& object, const Canvas& canvas, Key key);

    World& _world;
    Handle<Component> _press;
    Handle<Component> _drag;
    Vector2 _pressPosition{};
    Vector2 _lastPosition{};
    bool _dragging = false;
    bool _pressOnUI = false;
    Key _keyTaken = Key::Unknown;
};

} // namespace Engine
