/*
 * Tests a world point against a box by taking the point into local space, where the box is
 * axis-aligned. Points on the edge count as inside.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Engine
{

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const
{
    if (!IsActiveAndEnabled())
    {
        return false;
    }
    const Matrix2D& m = GetTransform()->LocalToWorld();
    // A collapsed transform, such as zero scale, has no usable inverse.
    if (std::fabs(m.Determinant()) < 1e-12f)
    {
        return false;
    }
    const Vector2 local = m.Inverse().TransformPoint(worldPoint) - Offset;
    return std::fabs(local.x) <= Size.x * 0.5f && std::fabs(local.y) <= Size.y * 0.5f;
}

} // namespace Engine
