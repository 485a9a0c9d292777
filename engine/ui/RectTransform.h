#pragma once

// RectTransform: the transform of a user-interface object. Its rectangle is laid out inside
// the parent's rectangle:
//   size      = parent size * (AnchorMax - AnchorMin) + SizeDelta
//   pivot at  = parent min + parent size * lerp(AnchorMin, AnchorMax, Pivot) + AnchoredPosition
// Anchors and pivot are normalised (0, 0 = bottom left, 1, 1 = top right); sizes and positions
// are canvas units (the reference resolution is 1080 x 1920). The local rectangle has the pivot
// at (0, 0). Rotation and scale apply around the pivot, as for a plain transform.

#include "engine/core/Transform.h"

namespace Engine
{

class RectTransform : public Transform
{
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition() const { return LocalPosition().XY(); }

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);

    // Fixed-size placement: anchors and pivot at anchor, the given size, offset from it.
    void Place(Vector2 anchor, Vector2 size, Vector2 offset = {}, Vector2 pivot = {0.5f, 0.5f});
    // Stretches over the parent with margins (left, bottom, right, top) in canvas units.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets SizeDelta so that the rectangle gets the given size under the current anchors.
    void SetSize(Vector2 size);
    // From one side of the screen to the other (parents unrotated).
    void SetSpansScreenWidth(bool spans);
    bool SpansScreenWidth() const { return _spansScreenWidth; }

    // The local rectangle (pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }

    // The four corners in screen pixels (after the canvas), in order top left, top right,
    // bottom right, bottom left.
    void ScreenCorners(Vector2 (&corners)[4]) const;
    // The axis-aligned screen rectangle that holds the corners.
    Rect ScreenBounds() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // Screen point to this rectangle's local space.
    Vector2 ScreenToLocal(Vector2 screenPoint) const { return InverseTransformPoint(screenPoint); }

protected:
    Vector2 LocalOrigin() const override;

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    bool _spansScreenWidth = false;
    mutable Rect _rect{};
};

} // namespace Engine
