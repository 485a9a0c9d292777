#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine
{

// A 2D box in the object's local space (Size, centred on Offset), following the object's
// world placement (rotation and scale included). A disabled or inactive collider contains no
// point.
class BoxCollider2D : public Component
{
public:
    Vector2 Size{1.0f, 1.0f};
    Vector2 Offset{};

    bool OverlapPoint(Vector2 worldPoint) const;
};

} // namespace Engine
