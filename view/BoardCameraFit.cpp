/*
 * Sizes and places an orthographic camera so that the board area plus its margins fits between the
 * reserved top and bottom bands, then scales the backdrop to cover the whole view. Screen size and
 * board transform are read at the time of the call, so Fit has to run again after either changes.
 */
#include "view/BoardCameraFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Vantrel::Gameplay::View
{

namespace
{
constexpr float REFERENCE_WIDTH = 1080.0f;
constexpr float REFERENCE_HEIGHT = 1920.0f;
} // namespace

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
    const float screenWidth = static_cast<float>(world.ScreenWidth());
    const float screenHeight = static_cast<float>(world.ScreenHeight());
    const float aspect = screenWidth / screenHeight;
    const Engine::Transform* board = GetTransform();
    const Engine::Vector2 low = board->TransformPoint(Area.Min());
    const Engine::Vector2 high = board->TransformPoint(Area.Max());
    const float width = std::abs(high.x - low.x) + 2.0f * Margin;
    const float height = std::abs(high.y - low.y) + 2.0f * Margin;
    // The screen's share left between the reserved bands.
    const float canvasScale = std::min(screenWidth / REFERENCE_WIDTH, screenHeight / REFERENCE_HEIGHT);
    const float top = ReservedTop * canvasScale / screenHeight;
    const float bottom = ReservedBottom * canvasScale / screenHeight;
    // The floor of 0.05 keeps the division below finite and positive when the reserved bands take
    // up nearly the whole screen or more.
    const float band = std::max(0.05f, 1.0f - top - bottom);
    // A landscape window fits the board as the portrait one does (the display keeps that width).
    const float columnAspect = std::min(aspect, REFERENCE_WIDTH / REFERENCE_HEIGHT);
    // The size is half the visible height, and the larger need wins: for a 9 by 10 area, band 0.8
    // and column aspect 0.5625, the height asks for 6.25 and the width for 8, so the size is 8.
    camera->OrthographicSize = std::max(height * 0.5f / band, width * 0.5f / columnAspect);
    const Engine::Vector2 centre = (low + high) * 0.5f;
    // The band's middle lies (top - bottom) / 2 of the screen below the screen's middle.
    const float drop = (top - bottom) * camera->OrthographicSize;
    Engine::Transform* eye = camera->GetTransform();
    eye->SetPosition({centre.x, centre.y + drop, eye->Position().z});

    if (Engine::SpriteRenderer* backdrop = Backdrop.Get())
    {
        const float visibleHeight = camera->OrthographicSize * 2.0f;
        const float visibleWidth = visibleHeight * aspect;
        // The larger scale covers both directions: a view 9 wide and 16 high with BackdropAspect
        // 0.5 gives 18, so the picture becomes 9 by 18.
        const float scale = std::max(visibleWidth / BackdropAspect, visibleHeight);
        backdrop->Size = {scale * BackdropAspect, scale};
        Engine::Transform* placed = backdrop->GetTransform();
        placed->SetPosition({centre.x, centre.y + drop, placed->Position().z});
    }
}

} // namespace Vantrel::Gameplay::View
