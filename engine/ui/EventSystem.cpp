/*
 * Turns the frame's keyboard and pointer state into calls on user interface components.
 * BeforeUpdate, hooked into the world's frame, handles shortcut keys first, then press, hold,
 * release and wheel in that order. A press remembers the click handler and the drag handler under
 * it, and the later steps work on those two until the release clears them. Hits come from asking
 * the canvases from the top-most down, and the handler is then looked up from the hit object
 * towards the root.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

EventSystem::EventSystem(World& world) : _world(world)
{
    _world.AddFrameHook(this);
}

EventSystem::~EventSystem()
{
    _world.RemoveFrameHook(this);
}

Graphic* EventSystem::Raycast(Vector2 screen)
{
    const std::vector<Canvas*>& canvases = RenderSystem::Of(_world).SortedCanvases();
    // Canvases are sorted in drawing order, so the last one is on top and is asked first.
    for (std::size_t i = canvases.size(); i-- > 0;)
    {
        if (Graphic* hit = canvases[i]->Raycast(screen))
        {
            return hit;
        }
    }
    return nullptr;
}

bool EventSystem::PointerOverUI()
{
    return Raycast(_world.Pointer().Position()) != nullptr;
}

// Climbs from the hit graphic to the nearest object with an active handler of type T, so a label
// inside a button leads to the button. The result is a Component, which the press and drag handles
// can hold; callers cast it back to the interface.
template <typename T> Component* EventSystem::FindHandler(Graphic* hit)
{
    for (GameObject* object = hit != nullptr ? hit->GetGameObject() : nullptr; object != nullptr;
         object = object->Parent())
    {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        {
            Component* component = object->_components[i].get();
            if (dynamic_cast<T*>(component) != nullptr && component->IsActiveAndEnabled())
            {
                return component;
            }
        }
    }
    return nullptr;
}

Button* EventSystem::FindShortcut(GameObject& object, const Canvas& canvas, Key key)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
    {
        return nullptr;
    }
    if (const Canvas* nested = object.GetComponent<Canvas>();
        nested != nullptr && nested != &canvas && nested->Enabled())
    {
        return nullptr; // drawn, and searched, in its own sort order
    }
    for (std::size_t i = object.ChildCount(); i-- > 0;)
    {
        if (Button* found = FindShortcut(*object.Child(i), canvas, key))
        {
            return found;
        }
    }
    Button* button = object.GetComponent<Button>();
    const RectTransform* rect = object.GetRectTransform();
    if (button == nullptr || button->Shortcut != key || !button->Interactable() ||
        !button->IsActiveAndEnabled() || rect == nullptr)
    {
        return nullptr;
    }
    // The same hit test as a tap on the button's middle: if a dialog covers it, the hit leads to
    // another handler and the key does not reach this button.
    const Rect bounds = rect->ScreenBounds();
    Graphic* hit = Raycast({bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
    return FindHandler<IPointerClickHandler>(hit) == button ? button : nullptr;
}

Button* EventSystem::ShortcutButton(Key key)
{
    const std::vector<Canvas*>& canvases = RenderSystem::Of(_world).SortedCanvases();
    for (std::size_t i = canvases.size(); i-- > 0;)
    {
        Canvas* canvas = canvases[i];
        if (canvas->IsDestroyed() || !canvas->IsActiveAndEnabled())
        {
            continue;
        }
        // The bounds used in the search depend on the current screen size.
        canvas->Refresh();
        if (Button* button = FindShortcut(*canvas->GetGameObject(), *canvas, key))
        {
            return button;
        }
    }
    return nullptr;
}

void EventSystem::BeforeUpdate(float deltaTime)
{
    (void)deltaTime;
    _keyTaken = Key::Unknown;
    for (const Key key : {Key::Escape, Key::Enter})
    {
        // One key at most is taken per frame. With both pressed, Escape wins, and Enter is tried
        // only if no button answered Escape.
        if (_world.Keyboard().PressedThisFrame(key) && _keyTaken == Key::Unknown)
        {
            if (Button* button = ShortcutButton(key))
            {
                _keyTaken = key;
                const Rect bounds = button->GetGameObject()->GetRectTransform()->ScreenBounds();
                const Vector2 middle{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
                // Only the click is sent, without a down or up, so the button shows no pressed
                // tint.
                button->OnPointerClick({middle, middle, {}, 0.0f});
            }
        }
    }
    const PointerInput& pointer = _world.Pointer();
    const Vector2 position = pointer.Position();
    PointerEventData data{position, _pressPosition, position - _lastPosition, 0.0f};

    if (pointer.PressedThisFrame())
    {
        Graphic* hit = Raycast(position);
        _pressOnUI = hit != nullptr;
        _press = FindHandler<IPointerClickHandler>(hit);
        _drag = FindHandler<IDragHandler>(hit);
        _pressPosition = position;
        // Resetting the last position keeps the pointer's jump to the press point out of the
        // movement.
        _lastPosition = position;
        _dragging = false;
        data = {position, position, {}, 0.0f};
        if (auto* handler = dynamic_cast<IPointerClickHandler*>(_press.Get()))
        {
            handler->OnPointerDown(data);
        }
    }

    if (pointer.Held() && !pointer.PressedThisFrame())
    {
        // Movement below the threshold still counts as a tap, so a slightly unsteady finger can
        // click.
        if (!_dragging && _drag && (position - _pressPosition).Length() >= DRAG_THRESHOLD)
        {
            _dragging = true;
            // The drag takes over from a different press handler, such as a button inside a
            // scrolled list: the button gets its up event to drop the pressed tint, and clearing
            // the press rules out a later click.
            if (_press && _press.Get() != _drag.Get())
            {
                if (auto* handler = dynamic_cast<IPointerClickHandler*>(_press.Get()))
                {
                    handler->OnPointerUp(data);
                }
                _press.Reset();
            }
            if (auto* handler = dynamic_cast<IDragHandler*>(_drag.Get()))
            {
                handler->OnBeginDrag(data);
            }
        }
        // Can follow OnBeginDrag in the same frame, so the movement that crossed the threshold is
        // delivered as well.
        if (_dragging && position != _lastPosition)
        {
            if (auto* handler = dynamic_cast<IDragHandler*>(_drag.Get()))
            {
                handler->OnDrag(data);
            }
        }
    }

    // Tested separately from the press, so a press and release within one frame still make a
    // click.
    if (pointer.ReleasedThisFrame())
    {
        if (_dragging)
        {
            // A component that handles both clicks and drags kept its press when the drag began,
            // so its up event is due now; no click follows a drag.
            if (_press && _press.Get() == _drag.Get())
            {
                if (auto* handler = dynamic_cast<IPointerClickHandler*>(_press.Get()))
                {
                    handler->OnPointerUp(data);
                }
            }
            if (auto* handler = dynamic_cast<IDragHandler*>(_drag.Get()))
            {
                handler->OnEndDrag(data);
            }
        }
        else if (auto* handler = dynamic_cast<IPointerClickHandler*>(_press.Get()))
        {
            handler->OnPointerUp(data);
            // A click needs the release over the pressed object.
            Graphic* hit = Raycast(position);
            // The press handle is read again because OnPointerUp has just run and may have changed
            // things.
            const GameObject* pressed = _press ? _press->GetGameObject() : nullptr;
            bool over = false;
            // Climbing from the hit lets a release on a child of the pressed object count as over
            // it.
            for (const GameObject* object = hit != nullptr ? hit->GetGameObject() : nullptr;
                 object != nullptr; object = object->Parent())
            {
                if (object == pressed)
                {
                    over = true;
                    break;
                }
            }
            if (over && _press)
            {
                handler->OnPointerClick(data);
            }
        }
        _press.Reset();
        _drag.Reset();
        _dragging = false;
        _pressOnUI = false;
    }

    if (pointer.WheelDelta() != 0.0f)
    {
        // The wheel goes to whatever is under the pointer now, whether or not a press is under
        // way.
        if (auto* handler = dynamic_cast<IScrollHandler*>(FindHandler<IScrollHandler>(Raycast(position))))
        {
            handler->OnScroll({position, position, {}, pointer.WheelDelta()});
        }
    }
    _lastPosition = position;
}

} // namespace Engine
