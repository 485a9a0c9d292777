#pragma once

// ScrollView: vertical scrolling of Content inside Viewport (its own rectangle unless set; give
// the viewport a RectMask to clip). Content is anchored to the top of the viewport (anchors
// (0, 1)-(1, 1), pivot (0.5, 1)); its anchored y runs from 0 (top shown) to content height -
// viewport height (bottom shown) and is clamped there. Dragging moves it with the pointer; on
// release it glides on (Inertia) and slows by DecelerationRate per second; the wheel moves it by
// ScrollSensitivity canvas units per step.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "tools/Event.h"

namespace Engine
{

class RectTransform;

class ScrollView : public Component, public IDragHandler, public IScrollHandler
{
public:
    ScrollView() = default;
    ScrollView(const ScrollView& other);

    Handle<RectTransform> Content;
    Handle<RectTransform> Viewport;
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    float ScrollSensitivity = 60.0f;

    // Raised with the normalised position when the content moves.
    Vantrel::Tools::Event<float> OnValueChanged;

    // 1 shows the top, 0 the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Anchored y of the content at its lowest (0 when the content fits).
    float MaxOffset() const;
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0.0f; }
    bool IsDragging() const { return _dragging; }

    // Anchors and pivot of the content for scrolling, keeping its height.
    void PrepareContent();

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void Update(float deltaTime) override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    RectTransform* ViewportRect() const;
    float ScreenToViewportDy(Vector2 screenDelta) const;
    void SetOffset(float offset);

    bool _dragging = false;
    float _velocity = 0.0f;
    float _dragMoved = 0.0f;
};

} // namespace Engine
