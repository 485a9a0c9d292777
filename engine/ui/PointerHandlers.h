#pragma once

#include "engine/core/Math.h"

namespace Engine
{

// What the event system tells a pointer handler. Positions are screen pixels.
struct PointerEventData
{
    Vector2 Position;
    Vector2 PressPosition;
    // Movement since the previous call (drags).
    Vector2 Delta;
    // Wheel movement (scrolls), positive away from the user.
    float Wheel = 0.0f;
};

// Components that take presses and clicks (buttons, sliders). The event system gives a press to
// the nearest such component at or above the top-most raycast target under the pointer.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) { (void)data; }
    // Also sent when a drag takes the press over (then no click follows).
    virtual void OnPointerUp(const PointerEventData& data) { (void)data; }
    // Release over the pressed object without a drag in between.
    virtual void OnPointerClick(const PointerEventData& data) { (void)data; }
};

// Components that follow drags (scroll views, sliders). A drag begins once the pointer moved
// DRAG_THRESHOLD pixels from the press.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) { (void)data; }
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) { (void)data; }
};

// Components that take the mouse wheel (scroll views).
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

} // namespace Engine
