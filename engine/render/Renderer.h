#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Engine
{

class Graphics;
struct Matrix2D;

// Base of what is drawn in world space under the camera (sprites, particles). Drawn in order
// of SortingOrder, then farther first (larger world z first), then in the order enabled.
class Renderer : public Component
{
public:
    int SortingOrder = 0;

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
