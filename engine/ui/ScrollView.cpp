/*
 * Scrolls by changing the content's anchored y. Drags, the wheel, the glide and the normalised
 * setter all end in SetOffset, which clamps, stops the glide at either end and raises the event.
 * During a drag OnDrag adds up the distance and Update turns it into a smoothed velocity; once
 * OnEndDrag clears the flag, Update lets that velocity carry the content on.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
constexpr float MIN_VELOCITY = 1.0f; // canvas units per second
}

// Listeners, drag state and velocity are not copied, so a copy starts at rest.
ScrollView::ScrollView(const ScrollView& other)
    : Component(other), IDragHandler(other), IScrollHandler(other), Content(other.Content),
      Viewport(other.Viewport), Inertia(other.Inertia), DecelerationRate(other.DecelerationRate),
      ScrollSensitivity(other.ScrollSensitivity)
{
}

void ScrollView::OnCloned(const CloneMap& map)
{
    // The copied handles still name the source's objects until the map replaces them.
    Content = map.Map(Content);
    Viewport = map.Map(Viewport);
}

RectTransform* ScrollView::ViewportRect() const
{
    RectTransform* viewport = Viewport.Get();
    return viewport != nullptr ? viewport : GetGameObject()->GetRectTransform();
}

void ScrollView::PrepareContent()
{
    RectTransform* content = Content.Get();
    if (content == nullptr)
    {
        return;
    }
    // Read before the anchors change, because the size depends on them.
    const float height = content->Size().y;
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, height});
    content->SetAnchoredPosition({0.0f, 0.0f});
}

float ScrollView::MaxOffset() const
{
    RectTransform* content = Content.Get();
    if (content != nullptr)
    {
        // Laying out first keeps the height below in step with children changed since the last
        // frame. This happens on each call, even from the const getters.
        if (auto* layout = content->GetGameObject()->GetComponent<VerticalLayoutGroup>())
        {
            layout->Apply();
        }
    }
    const RectTransform* viewport = ViewportRect();
    if (content == nullptr || viewport == nullptr)
    {
        return 0.0f;
    }
    // Content of 1000 in a viewport of 600 scrolls by 400; shorter content does not scroll.
    return std::max(0.0f, content->Size().y - viewport->Size().y);
}

void ScrollView::SetOffset(float offset)
{
    RectTransform* content = Content.Get();
    if (content == nullptr)
    {
        return;
    }
    const float max = MaxOffset();
    const float clamped = Clamp(offset, 0.0f, max);
    // Stops the glide at an end. It comes before the early return so that it also works when the
    // content is already there.
    if (clamped != offset)
    {
        _velocity = 0.0f;
    }
    const Vector2 current = content->AnchoredPosition();
    if (clamped == current.y)
    {
        return;
    }
    content->SetAnchoredPosition({current.x, clamped});
    OnValueChanged.Invoke(VerticalNormalizedPosition());
}

float ScrollView::VerticalNormalizedPosition() const
{
    const RectTransform* content = Content.Get();
    const float max = MaxOffset();
    if (content == nullptr || max <= 0.0f)
    {
        return 1.0f;
    }
    return 1.0f - Clamp01(content->AnchoredPosition().y / max);
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    _velocity = 0.0f;
    // With a maximum of 400, position 0.25 means offset 300.
    SetOffset((1.0f - Clamp01(position)) * MaxOffset());
}

float ScrollView::ScreenToViewportDy(Vector2 screenDelta) const
{
    const RectTransform* viewport = ViewportRect();
    if (viewport == nullptr)
    {
        return 0.0f;
    }
    // A movement is converted as a vector, so the viewport's own position does not enter into it.
    return viewport->LocalToWorld().Inverse().TransformVector(screenDelta).y;
}

void ScrollView::OnBeginDrag(const PointerEventData& data)
{
    (void)data;
    _dragging = true;
    _velocity = 0.0f;
    _dragMoved = 0.0f;
}

void ScrollView::OnDrag(const PointerEventData& data)
{
    const RectTransform* content = Content.Get();
    if (content == nullptr)
    {
        return;
    }
    const float dy = ScreenToViewportDy(data.Delta);
    // Several drag calls can fall into one frame; Update takes their sum and resets it.
    _dragMoved += dy;
    SetOffset(content->AnchoredPosition().y + dy);
}

void ScrollView::OnEndDrag(const PointerEventData& data)
{
    (void)data;
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEventData& data)
{
    const RectTransform* content = Content.Get();
    if (content == nullptr)
    {
        return;
    }
    _velocity = 0.0f;
    // Turning the wheel away from the user goes towards the top: offset 200 becomes 140 with a
    // sensitivity of 60.
    SetOffset(content->AnchoredPosition().y - data.Wheel * ScrollSensitivity);
}

void ScrollView::Update(float deltaTime)
{
    if (_dragging)
    {
        // Velocity follows the drag, smoothed over a few frames.
        if (deltaTime > 0.0f)
        {
            const float frameVelocity = _dragMoved / deltaTime;
            // At 0.02 seconds the weight is 0.2, so 0 moves to 100 for a frame velocity of 500.
            // Holding the pointer still lets the velocity fade before release.
            _velocity = Lerp(_velocity, frameVelocity, std::min(1.0f, deltaTime * 10.0f));
        }
        _dragMoved = 0.0f;
        return;
    }
    if (!Inertia || std::fabs(_velocity) < MIN_VELOCITY || Content.Get() == nullptr)
    {
        _velocity = Inertia ? (std::fabs(_velocity) < MIN_VELOCITY ? 0.0f : _velocity) : 0.0f;
        return;
    }
    // The rate is the share left after one second; the power makes the slowing independent of the
    // frame rate.
    _velocity *= std::pow(DecelerationRate, deltaTime);
    SetOffset(Content->AnchoredPosition().y + _velocity * deltaTime);
}

void ScrollView::OnDisable()
{
    // A drag cut short by disabling would otherwise keep Update waiting for its end.
    _dragging = false;
    _velocity = 0.0f;
}

} // namespace Engine
