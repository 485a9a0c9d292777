/*
 * Maps a scaled user interface onto the screen, draws its object tree and finds what lies under a
 * point. Refresh writes the current scale, size and offset into the root RectTransform, and
 * drawing and hit testing both start with it so that they work on the same layout. Drawing walks
 * parents before children and hit testing walks the reverse, so the graphic drawn last is the
 * first to be hit. Both walks stop at nested canvases and treat an enabled RectMask as a limit on
 * the subtree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// An empty first argument means no clip yet. Spans of 0 to 100 and 60 to 150 meet at 60 with width
// 40; spans that do not meet get size 0 instead of a negative one.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b)
{
    if (!a)
    {
        return b;
    }
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width);
    const float y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether a graphic can show inside the clip (a graphic wholly outside a mask is not drawn, so a
// long scrolled list costs only what is in view).
bool InsideClip(const Graphic& graphic, const std::optional<Rect>& clip)
{
    if (!clip)
    {
        return true;
    }
    const RectTransform* rect = graphic.GetRectTransform();
    if (rect == nullptr)
    {
        return true;
    }
    // The comparisons are strict, so a graphic that only touches the clip's edge is left out.
    const Rect bounds = rect->ScreenBounds();
    return bounds.x < clip->x + clip->width && clip->x < bounds.x + bounds.width &&
           bounds.y < clip->y + clip->height && clip->y < bounds.y + bounds.height;
}

bool MaskEnabled(const GameObject& object)
{
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask != nullptr && mask->Enabled();
}
} // namespace

void Canvas::Awake()
{
    if (GetGameObject()->GetRectTransform() == nullptr)
    {
        throw std::logic_error("a Canvas needs an object made with GameObject::CreateUI");
    }
    Refresh();
}

void Canvas::OnEnable()
{
    RenderSystem::Of(World::Current()).AddCanvas(this);
    EventSystem::Of(World::Current());
}

void Canvas::OnDisable()
{
    RenderSystem::Of(World::Current()).RemoveCanvas(this);
}

float Canvas::ScaleFactor() const
{
    const World& world = World::Current();
    // The floor of 1 keeps a zero reference resolution from dividing by zero.
    const float w = static_cast<float>(world.ScreenWidth()) / std::max(1.0f, ReferenceResolution.x);
    const float h = static_cast<float>(world.ScreenHeight()) / std::max(1.0f, ReferenceResolution.y);
    if (Expand)
    {
        return std::min(w, h);
    }
    // Blending logarithms treats halving and doubling evenly. A 1080 x 960 screen with the default
    // reference has ratios 1 and 0.5, so their logarithms are 0 and -1, the middle is -0.5 and the
    // scale is about 0.71.
    return std::exp2(Lerp(std::log2(w), std::log2(h), Clamp01(MatchWidthOrHeight)));
}

Vector2 Canvas::Size() const
{
    const World& world = World::Current();
    const float scale = ScaleFactor();
    const Vector2 screen{static_cast<float>(world.ScreenWidth()) / scale,
                         static_cast<float>(world.ScreenHeight()) / scale};
    if (MaxAspect > 0.0f && screen.x > screen.y * MaxAspect)
    {
        return {screen.y * MaxAspect, screen.y};
    }
    return screen;
}

float Canvas::ScreenOffset() const
{
    const float width = static_cast<float>(World::Current().ScreenWidth());
    return std::max(0.0f, (width - Size().x * ScaleFactor()) * 0.5f);
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const
{
    const float scale = ScaleFactor();
    // Screen y runs down and canvas y runs up, hence the subtraction from the height;
    // CanvasToScreen is the exact inverse and must change together with this.
    return {(screen.x - ScreenOffset()) / scale,
            (static_cast<float>(World::Current().ScreenHeight()) - screen.y) / scale};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const
{
    const float scale = ScaleFactor();
    return {canvas.x * scale + ScreenOffset(),
            static_cast<float>(World::Current().ScreenHeight()) - canvas.y * scale};
}

Vector3 Canvas::CanvasToWorld(Vector2 canvas, const Camera& camera) const
{
    return camera.ScreenToWorldPoint(CanvasToScreen(canvas));
}

Vector2 Canvas::WorldToCanvas(Vector3 world, const Camera& camera) const
{
    return ScreenToCanvas(camera.WorldToScreenPoint(world));
}

void Canvas::Refresh()
{
    RectTransform* rect = GetGameObject()->GetRectTransform();
    const float scale = ScaleFactor();
    const Vector2 size = Size();
    // Values are written only when they differ, since this runs every frame and again before each
    // draw and hit test.
    if (rect->AnchorMin() != Vector2{0, 0} || rect->AnchorMax() != Vector2{0, 0} ||
        rect->Pivot() != Vector2{0, 0})
    {
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
    }
    if (rect->SizeDelta() != size)
    {
        rect->SetSizeDelta(size);
    }
    // The same mapping as CanvasToScreen in matrix form: canvas (0, 0) lands at the bottom of the
    // screen, ScreenOffset pixels from its left side.
    rect->SetWorldOverride(
        {scale, 0.0f, 0.0f, -scale, ScreenOffset(), static_cast<float>(World::Current().ScreenHeight())});
}

void Canvas::Render(Graphics& graphics)
{
    Refresh();
    DrawTree(*GetGameObject(), graphics, std::nullopt);
    graphics.SetClip(std::nullopt);
}

void Canvas::DrawTree(GameObject& object, Graphics& graphics, const std::optional<Rect>& clip)
{
    // A canvas inside this one draws itself, in its own sort order.
    if (!object.ActiveInHierarchy() || object.IsDestroyed() || IsNestedCanvas(object))
    {
        return;
    }
    // Tied to the scope so that each return below ends the ambient section; the children are drawn
    // inside it too.
    struct AmbientScope
    {
        Graphics& Drawing;
        bool On;
        AmbientScope(Graphics& graphics, bool on) : Drawing(graphics), On(on)
        {
            if (On)
            {
                Drawing.BeginAmbient();
            }
        }
        ~AmbientScope()
        {
            if (On)
            {
                Drawing.EndAmbient();
            }
        }
    } const ambient(graphics, object.IsAmbient());
    const float scale = ScaleFactor();
    // Prepared before this object's graphic and its children draw.
    if (TextSizeGroup* group = object.GetComponent<TextSizeGroup>(); group != nullptr && group->Enabled())
    {
        group->Prepare(graphics, scale);
    }
    // A graphic outside the clip is skipped without ending the walk, because its children may lie
    // elsewhere and still be in view.
    if (Graphic* graphic = object.GetComponent<Graphic>();
        graphic != nullptr && graphic->IsActiveAndEnabled() && InsideClip(*graphic, clip))
    {
        graphic->Draw(graphics, scale);
    }
    if (object.ChildCount() == 0)
    {
        return;
    }
    if (MaskEnabled(object))
    {
        // The mask limits the children, not the object's own graphic, which is already drawn.
        // Nested masks narrow each other.
        const std::optional<Rect> inner = Intersect(clip, object.GetRectTransform()->ScreenBounds());
        graphics.SetClip(inner);
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
        {
            DrawTree(*object.Child(i), graphics, inner);
        }
        // Puts the outer clip back for the siblings that are drawn next.
        graphics.SetClip(clip);
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        DrawTree(*object.Child(i), graphics, clip);
    }
}

bool Canvas::IsNestedCanvas(const GameObject& object) const
{
    // A disabled canvas does not count, so its objects are drawn and hit as part of this one.
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas != this && canvas->Enabled();
}

Graphic* Canvas::Raycast(Vector2 screen)
{
    Refresh();
    return RaycastTree(*GetGameObject(), screen);
}

Graphic* Canvas::RaycastTree(GameObject& object, Vector2 screen)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyed() || IsNestedCanvas(object))
    {
        return nullptr;
    }
    const RectTransform* rect = object.GetRectTransform();
    // Outside an enabled mask nothing in the subtree can be hit, even a child that reaches past
    // it. Without a mask the parent's bounds are not tested, so such a child stays reachable.
    if (MaskEnabled(object) && (rect == nullptr || !rect->ScreenBounds().Contains(screen)))
    {
        return nullptr;
    }
    // Last child first, and children before the object's own graphic, because later drawing covers
    // earlier drawing.
    for (std::size_t i = object.ChildCount(); i-- > 0;)
    {
        if (Graphic* hit = RaycastTree(*object.Child(i), screen))
        {
            return hit;
        }
    }
    Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic != nullptr && graphic->RaycastTarget && graphic->IsActiveAndEnabled() && rect != nullptr &&
        rect->ContainsScreenPoint(screen))
    {
        return graphic;
    }
    return nullptr;
}

} // namespace Engine
