/*
 * Maps world space to screen pixels and back, and keeps the camera registered with the current
 * world's RenderSystem while it is enabled. Both point conversions use WorldToScreen, which takes
 * its scale from PixelsPerUnit.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace Engine
{

Camera* Camera::Main()
{
    World* world = World::CurrentOrNull();
    return world != nullptr ? RenderSystem::Of(*world).MainCamera() : nullptr;
}

void Camera::OnEnable()
{
    RenderSystem::Of(World::Current()).AddCamera(this);
}

void Camera::OnDisable()
{
    RenderSystem::Of(World::Current()).RemoveCamera(this);
}

float Camera::PixelsPerUnit() const
{
    // The transform's scale zooms: a camera scaled to 0.9 shows 0.9 of the height.
    const float zoom = std::abs(GetTransform()->LossyScale().y);
    // The floor keeps a zero size or scale from dividing by zero. Size 5 at zoom 1 on a 1000 pixel
    // high screen gives 1000 / 10 = 100.
    const float size = OrthographicSize * zoom > 1e-6f ? OrthographicSize * zoom : 1e-6f;
    return static_cast<float>(World::Current().ScreenHeight()) / (2.0f * size);
}

Matrix2D Camera::WorldToScreen() const
{
    const World& world = World::Current();
    const float ppu = PixelsPerUnit();
    const Vector3 eye = GetTransform()->Position();
    // Screen y grows downward, hence -ppu; the offsets put the eye mid-screen.
    return {ppu,
            0.0f,
            0.0f,
            -ppu,
            static_cast<float>(world.ScreenWidth()) * 0.5f - eye.x * ppu,
            static_cast<float>(world.ScreenHeight()) * 0.5f + eye.y * ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const
{
    return WorldToScreen().TransformPoint(world.XY());
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const
{
    const Vector2 p = WorldToScreen().Inverse().TransformPoint(screen);
    return {p.x, p.y, 0.0f};
}

} // namespace Engine
