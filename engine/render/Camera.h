#pragma once

// Camera: an orthographic view of world space. OrthographicSize is half the visible height in
// world units (times the transform's vertical scale, so scaling the camera zooms); the width
// follows the screen's aspect. The camera looks at its transform's (x, y). The first enabled camera is
// Camera::Main().

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine
{

class Camera : public Component
{
public:
    float OrthographicSize = 5.0f;
    Color Background = Color::FromHex(0x202030);

    static Camera* Main();

    // World (x, y) to screen pixels (origin top left) and back (z of the result: 0).
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // World units to pixels.
    float PixelsPerUnit() const;
    // The matrix from world space to screen pixels.
    Matrix2D WorldToScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
