/*
 * Fits the board into the band of the screen left between the reserved top and bottom strips, by
 * setting the camera's zoom and height and then sizing the background and the board surface to
 * match. LateUpdate compares the screen with the size of the last fit, so the work is done again
 * only after a change.
 */
#include "gameplay/GameplayCameraFit.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Vantrel::Gameplay::Visuals
{

namespace
{
constexpr float REFERENCE_WIDTH = 1080.0f;
constexpr float REFERENCE_HEIGHT = 1920.0f;
} // namespace

void GameplayCameraFit::LateUpdate(float deltaTime)
{
    (void)deltaTime;
    const Engine::World& world = Engine::World::Current();
    if (world.ScreenWidth() != _fittedWidth || world.ScreenHeight() != _fittedHeight)
    {
        Fit();
    }
}

void GameplayCameraFit::Fit()
{
    Engine::Camera* camera = Camera.Get();
    if (camera == nullptr)
    {
        // Leaves the fitted size unrecorded, so LateUpdate tries again on later frames.
        return;
    }
    const Engine::World& world = Engine::World::Current();
    _fittedWidth = world.ScreenWidth();
    _fittedHeight = world.ScreenHeight();
    const float width = static_cast<float>(_fittedWidth);
    const float height = static_cast<float>(_fittedHeight);
    // The display's canvases keep the whole reference in view (the smaller ratio).
    const float canvasScale = std::min(width / REFERENCE_WIDTH, height / REFERENCE_HEIGHT);
    const float top = TopReserved * canvasScale;
    // At least one pixel, since strips taller than the screen would otherwise make the scale zero
    // or negative.
    const float band = std::max(1.0f, height - top - BottomReserved * canvasScale);

    const float boardWidth = Board.width + 2.0f * Margin;
    const float boardHeight = Board.height + 2.0f * Margin;
    const float pixelsPerUnit = std::min(width / boardWidth, band / boardHeight);
    // The orthographic size is half the view's height in units: 1920 pixels at 100 pixels per unit
    // give 9.6.
    camera->OrthographicSize = height / (2.0f * pixelsPerUnit);

    const Engine::Vector2 centre{Board.x + Board.width * 0.5f, Board.y + Board.height * 0.5f};
    // The band's middle lies below the screen's middle by this many pixels.
    const float drop = top + band * 0.5f - height * 0.5f;
    Engine::Transform* eye = camera->GetTransform();
    // Raising the camera lowers the board on screen. With a height of 1920, top 300 and band 1420,
    // drop is 300 + 710 - 960 = 50 pixels, or 0.5 units at 100 pixels per unit.
    eye->SetPosition({centre.x, centre.y + drop / pixelsPerUnit, eye->Position().z});

    if (Engine::SpriteRenderer* background = Background.Get())
    {
        // Covers the whole view, keeping the portrait picture's proportions.
        const float viewHeight = height / pixelsPerUnit;
        const float viewWidth = width / pixelsPerUnit;
        // Takes the larger height needed: a view of 15.36 by 20.48 needs 27.3 to fill its width,
        // so the picture overhangs above and below.
        const float cover = std::max(viewWidth / (REFERENCE_WIDTH / REFERENCE_HEIGHT), viewHeight);
        background->Size = {cover * (REFERENCE_WIDTH / REFERENCE_HEIGHT), cover};
        background->GetTransform()->SetPosition({centre.x, eye->Position().y, 0.0f});
    }
    if (Engine::SpriteRenderer* surface = Surface.Get())
    {
        surface->Size = {boardWidth, boardHeight};
        surface->GetTransform()->SetPosition({centre.x, centre.y, 0.0f});
    }
}

void GameplayCameraFit::OnCloned(const Engine::CloneMap& map)
{
    Camera = map.Map(Camera);
    Background = map.Map(Background);
    Surface = map.Map(Surface);
}

} // namespace Vantrel::Gameplay::Visuals
