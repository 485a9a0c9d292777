#include "view/BoardCameraFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Vantrel::Gameplay::View
{

void BoardCameraFit::OnCloned(const Engine::CloneMap& map)
{
    Camera = map.Map(Camera);
    Backdrop = map.Map(Backdrop);
}

void BoardCameraFit::Fit()
{
    Engine::Camera* camera = Camera.Get();
    if (camera == nullptr)
    {
        return;
    }
    const Engine::World& world = Engine::World::Current();
    const float aspect = static_cast<float>(world.ScreenWidth()) / static_cast<float>(world.ScreenHeight());
    const Engine::Transform* board = GetTransform();
    const Engine::Vector2 low = board->TransformPoint(Area.Min());
    const Engine::Vector2 high = board->TransformPoint(Area.Max());
    const float width = std::abs(high.x - low.x) + 2.0f * Margin;
    const float height = std::abs(high.y - low.y) + 2.0f * Margin;
    camera->OrthographicSize = std::max(height * 0.5f, width * 0.5f / aspect);
    const Engine::Vector2 centre = (low + high) * 0.5f;
    Engine::Transform* eye = camera->GetTransform();
    eye->SetPosition({centre.x, centre.y, eye->Position().z});

    if (Engine::SpriteRenderer* backdrop = Backdrop.Get())
    {
        const float visibleHeight = camera->OrthographicSize * 2.0f;
        const float visibleWidth = visibleHeight * aspect;
        const float scale = std::max(visibleWidth / BackdropAspect, visibleHeight);
        backdrop->Size = {scale * BackdropAspect, scale};
        Engine::Transform* placed = backdrop->GetTransform();
        placed->SetPosition({centre.x, centre.y, placed->Position().z});
    }
}

} // namespace Vantrel::Gameplay::View
