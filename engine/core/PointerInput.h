#pragma once

#include "engine/core/Math.h"

namespace Engine
{

// The primary pointer (left mouse button or the first touch), in screen pixels (origin at the
// top left, y down). Back ends feed it between frames; the per-frame flags describe what
// happened since the previous frame.
class PointerInput
{
public:
    bool PressedThisFrame() const { return _pressed; }
    bool ReleasedThisFrame() const { return _released; }
    bool Held() const { return _held; }
    Vector2 Position() const { return _position; }
    // Wheel movement since the previous frame (positive: away from the user, scrolls up).
    float WheelDelta() const { return _wheel; }

    // Back-end side.
    void BeginFrame()
    {
        _pressed = false;
        _released = false;
        _wheel = 0.0f;
    }
    void Press(Vector2 position)
    {
        _position = position;
        _pressed = true;
        _held = true;
    }
    void Release(Vector2 position)
    {
        _position = position;
        _released = true;
        _held = false;
    }
    void Move(Vector2 position) { _position = position; }
    void Wheel(float delta) { _wheel += delta; }

private:
    Vector2 _position{};
    bool _pressed = false;
    bool _released = false;
    bool _held = false;
    float _wheel = 0.0f;
};

} // namespace Engine
