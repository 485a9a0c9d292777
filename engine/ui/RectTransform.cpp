/*
 * Lays out user-interface rectangles on demand: the setters store anchors, pivot and size and mark
 * the transform dirty, and the result is worked out when it is next asked for. LocalOrigin does
 * that work: it returns where the pivot sits in the parent and leaves the local rectangle in _rect
 * as a side effect. It asks the parent for its GetRect first, so a chain of rectangles resolves
 * from the top down. The screen queries take that rectangle through LocalToWorld.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine
{

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent)
{
    auto transform = std::make_unique<RectTransform>();
    transform->_cloner = &CloneAs<RectTransform>;
    return CreateWith(name, std::move(transform), parent);
}

RectTransform* GameObject::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(_transform);
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    _anchorMin = anchor;
    MarkDirty();
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    _anchorMax = anchor;
    MarkDirty();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    MarkDirty();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    _pivot = pivot;
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    _sizeDelta = sizeDelta;
    MarkDirty();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    const Vector3 local = LocalPosition();
    SetLocalPosition({position.x, position.y, local.z});
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 offset, Vector2 pivot)
{
    _anchorMin = anchor;
    _anchorMax = anchor;
    _pivot = pivot;
    _sizeDelta = size;
    // There is no MarkDirty here or in Stretch: the fields are written first, and the position
    // change that follows has to invalidate the layout.
    SetAnchoredPosition(offset);
}

void RectTransform::Stretch(float left, float bottom, float right, float top)
{
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    // With margins left 20 and right 40 in a parent 100 wide, the size delta is -60 and the offset
    // -10: 40 wide, centred at 40 from the parent's left, so it spans 20 to 60.
    _sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::SetSize(Vector2 size)
{
    const Transform* parent = Parent();
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent);
    const Vector2 parentSize = parentRect != nullptr ? parentRect->GetRect().Size() : Vector2{};
    // Holds for the anchors and parent size at the time of the call. Full-width anchors in a
    // parent 1080 wide turn a wanted width of 1000 into a delta of -80; without a parent rectangle
    // the delta is the size itself.
    SetSizeDelta({size.x - parentSize.x * (_anchorMax.x - _anchorMin.x),
                  size.y - parentSize.y * (_anchorMax.y - _anchorMin.y)});
}

void RectTransform::SetSpansScreenWidth(bool spans)
{
    _spansScreenWidth = spans;
    MarkDirty();
}

Vector2 RectTransform::LocalOrigin() const
{
    const auto* parentRect = dynamic_cast<const RectTransform*>(Parent());
    Rect parent{};
    if (parentRect != nullptr)
    {
        parent = parentRect->GetRect();
    }
    Vector2 size{parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    const Vector2 anchor{Lerp(_anchorMin.x, _anchorMax.x, _pivot.x),
                         Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
    // The anchored position is left out of the origin, as it is the transform's local position.
    Vector2 origin{parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
    if (_spansScreenWidth && parentRect != nullptr)
    {
        // The screen's sides in the parent's space.
        const Matrix2D& toScreen = parentRect->LocalToWorld();
        if (std::fabs(toScreen.Determinant()) > 1e-12f)
        {
            const Matrix2D fromScreen = toScreen.Inverse();
            const float a = fromScreen.TransformPoint({0.0f, 0.0f}).x;
            const float b =
                fromScreen.TransformPoint({static_cast<float>(World::Current().ScreenWidth()), 0.0f}).x;
            // Whatever the anchored x: the rectangle lands on the sides.
            size.x = std::fabs(b - a);
            // Taking the local x off here cancels the anchored x. With sides at -600 and 600 and a
            // centred pivot, the size is 1200 and the origin 0 minus that x.
            origin.x = std::min(a, b) + _pivot.x * size.x - LocalPosition().x;
        }
    }
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    return origin;
}

Rect RectTransform::GetRect() const
{
    // _rect is only as fresh as the last LocalOrigin, so the update must come before the read.
    EnsureWorld();
    return _rect;
}

void RectTransform::ScreenCorners(Vector2 (&corners)[4]) const
{
    const Rect r = GetRect();
    const Matrix2D& m = LocalToWorld();
    corners[0] = m.TransformPoint({r.x, r.y + r.height});
    corners[1] = m.TransformPoint({r.x + r.width, r.y + r.height});
    corners[2] = m.TransformPoint({r.x + r.width, r.y});
    corners[3] = m.TransformPoint({r.x, r.y});
}

Rect RectTransform::ScreenBounds() const
{
    Vector2 c[4];
    ScreenCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector2& p : c)
    {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    const Matrix2D& m = LocalToWorld();
    if (std::fabs(m.Determinant()) < 1e-12f)
    {
        return false; // scaled to nothing
    }
    // Testing in local space keeps the hit exact for rotated rectangles, where ScreenBounds would
    // be too large.
    return GetRect().Contains(m.Inverse().TransformPoint(screenPoint));
}

} // namespace Engine
