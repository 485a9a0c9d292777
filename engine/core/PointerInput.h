#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine
{

// The primary pointer (left mouse button or the first touch), in screen pixels (origin at the
// top left, y down). Back ends feed it between frames; the per-frame flags describe what
// happened since the previous frame.
//
// Each event names its source: the mouse (MOUSE) or a touch by its finger id. The source that
// pressed holds the pointer until it releases; presses, moves and releases of any other source
// meanwhile are ignored, so a second finger or a second button never disturbs a gesture.
class PointerInput
{
public:
    using Source = std::int64_t;
    static constexpr Source MOUSE = -1;

    bool PressedThisFrame() const { return _pressed; }
    bool ReleasedThisFrame() const { return _released; }
    bool Held() const { return _held; }
    Vector2 Position() const { return _position; }
    // Wheel movement since the previous frame (positive: away from the user, scrolls up).
    float WheelDelta() const { return _wheel; }
    // The source holding the pointer (or that held it last).
    Source HeldBy() const { return _holder; }

    // Back-end side.
    void BeginFrame()
    {
        _pressed = false;
        _released = false;
        _wheel = 0.0f;
    }
    void Press(Vector2 position, Source source = MOUSE)
    {
        if (_held && source != _holder)
        {
            return;
        }
        _holder = source;
        _position = position;
        _pressed = true;
        _held = true;
    }
    void Release(Vector2 position, Source source = MOUSE)
    {
        if (!_held || source != _holder)
        {
            return;
        }
        _position = position;
        _released = true;
        _held = false;
    }
    // The mouse moves the pointer while nothing holds it (hovering) and while it holds it;
    // a touch only while it holds it.
    void Move(Vector2 position, Source source = MOUSE)
    {
        if (_held ? source == _holder : source == MOUSE)
        {
            _position = position;
        }
    }
    void Wheel(float delta) { _wheel += delta; }

private:
    Vector2 _position{};
    Source _holder = MOUSE;
    bool _pressed = false;
    bool _released = false;
    bool _held = false;
    float _wheel = 0.0f;
};

} // namespace Engine
