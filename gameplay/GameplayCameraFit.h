#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantrel::Gameplay::Visuals
{

// Keeps the board in view whatever the window's shape: the camera shows the board (with a margin)
// as large as it fits between the heads-up display's top and bottom bars, and the background
// pictures are sized to cover the view and to lie under the board. Re-fitted when the window's
// size changes.
class GameplayCameraFit final : public Engine::Component
{
public:
    GameplayCameraFit() = default;
    GameplayCameraFit(const GameplayCameraFit& other) = default;

    Engine::Handle<Engine::Camera> Camera;
    Engine::Handle<Engine::SpriteRenderer> Background;
    Engine::Handle<Engine::SpriteRenderer> Surface;
    // The board in world units (cells are one unit; row r is at y = -r).
    Engine::Rect Board{-0.5f, -9.5f, 10.0f, 10.0f};
    float Margin = 0.35f;
    // Room kept free at the top and bottom of the screen, in canvas units of the 1080 x 1920
    // reference (the display's bars).
    float TopReserved = 470.0f;
    float BottomReserved = 290.0f;

    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    int _fittedWidth = 0;
    int _fittedHeight = 0;
};

} // namespace Vantrel::Gameplay::Visuals
