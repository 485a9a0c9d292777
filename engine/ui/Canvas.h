#pragma once

// Canvas: the root of a screen-space user interface, on an object made with
// GameObject::CreateUI. Its space has the reference resolution's proportions (1080 x 1920 by
// default) scaled to the screen: scale = 2^lerp(log2(w / 1080), log2(h / 1920), Match), so a
// 540 x 960 window shows it at 0.5. Canvas units have y up, (0, 0) at the bottom left.
// Children with RectTransforms lay out inside it; Graphics (Image, Text) draw in tree order
// (children over parents, later siblings over earlier ones); inside a RectMask only what
// reaches into the mask is drawn. Canvases draw over the world in SortOrder. With MaxAspect, a
// screen wider than that (a landscape window) lays the canvas out as a column of at most that
// width over its height, centred on the screen; a RectTransform that spans the screen's width
// reaches out of it to the screen's sides.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace Engine
{

class Camera;
class Graphic;
class Graphics;
class GameObject;
class RectTransform;

class Canvas : public Component
{
public:
    int SortOrder = 0;
    Vector2 ReferenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight = 0.5f;
    // Keeps the whole reference resolution in view whatever the window's shape: the scale is the
    // smaller of the two ratios and the extra room goes to one axis (MatchWidthOrHeight unused).
    bool Expand = false;
    // The widest the canvas gets, as width over height (0: as wide as the screen).
    float MaxAspect = 0.0f;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas size in canvas units.
    Vector2 Size() const;
    // Screen pixels from the screen's left side to the canvas's (0 unless MaxAspect narrows it).
    float ScreenOffset() const;

    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;
    // Between canvas units and the world seen by a camera (z of the result: 0).
    Vector3 CanvasToWorld(Vector2 canvas, const Camera& camera) const;
    Vector2 WorldToCanvas(Vector3 world, const Camera& camera) const;

    // Applies the current screen size (called before drawing and hit testing).
    void Refresh();
    void Render(Graphics& graphics);
    // The top-most raycast target under the screen point, or nullptr.
    Graphic* Raycast(Vector2 screen);

protected:
    void Awake() override;
    // Applies the screen size each frame, so that the layouts of the frame (after Update) see it.
    void Update(float deltaTime) override
    {
        (void)deltaTime;
        Refresh();
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawTree(GameObject& object, Graphics& graphics, const std::optional<Rect>& clip);
    Graphic* RaycastTree(GameObject& object, Vector2 screen);
    bool IsNestedCanvas(const GameObject& object) const;
};

} // namespace Engine
