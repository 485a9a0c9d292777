#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantrel::Gameplay::View
{

// Keeps a rectangle of the board in view, whatever the window: every frame the camera is
// centred on Area (board space, of the object this component is on) and zoomed so that the area
// and Margin units around it fit the screen (no wider than a portrait one: a landscape window
// shows the board as the portrait game does, centred), less the bands ReservedTop and ReservedBottom keep
// free for a heads-up display (canvas units of the 1080 x 1920 reference, scaled as a canvas that
// keeps the whole reference in view). A Backdrop, when set, covers the whole visible world, its
// picture keeping the proportions of BackdropAspect (width over height).
class BoardCameraFit : public Engine::Component
{
public:
    Engine::Handle<Engine::Camera> Camera;
    Engine::Rect Area{0.0f, -10.0f, 10.0f, 10.0f};
    float Margin = 0.4f;
    float ReservedTop = 0.0f;
    float ReservedBottom = 0.0f;
    Engine::Handle<Engine::SpriteRenderer> Backdrop;
    float BackdropAspect = 1080.0f / 1920.0f;

    // Places the camera now (also done at the end of every frame).
    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate(float) override { Fit(); }
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vantrel::Gameplay::View
