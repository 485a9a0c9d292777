#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

namespace Engine
{

class Graphics;

// Base of what is drawn in world space under the camera (sprites, particles). Drawn in order
// of SortingOrder, then farther first (larger world z first), then in the order enabled.
class Renderer : public Component
{
public:
    int SortingOrder = 0;
    // A rectangle of world space (axis-aligned) outside of which nothing of this renderer is
    // drawn; none by default.
    std::optional<Rect> ClipArea;

    virtual void Render(Graphics& graphics, const Matrix2D& worldToScreen) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    int _renderSlot = -1;
    std::uint64_t _sequence = 0;
};

} // namespace Engine
