/*
 * Keeps the lists of renderers, cameras and canvases that components register, and walks them to
 * draw a frame or to compute its signature. Both ways go through Draw, which sorts copies of the
 * lists, so registration order is left untouched. The lists hold plain pointers and own nothing: a
 * component has to be removed before it goes away.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <optional>

namespace Engine
{

namespace
{
// The screen rectangle that holds a world rectangle (the camera does not turn).
Rect ScreenRect(const Rect& world, const Matrix2D& worldToScreen)
{
    // The transform may flip an axis, so the world minimum can land at the bottom of the screen;
    // left and top are therefore picked again from both corners.
    const Vector2 a = worldToScreen.TransformPoint(world.Min());
    const Vector2 b = worldToScreen.TransformPoint(world.Max());
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.x, b.x) - left, std::max(a.y, b.y) - top};
}
} // namespace

RenderSystem::RenderSystem(World& /*world*/)
{
    _renderers.reserve(512);
    _sorted.reserve(512);
}

void RenderSystem::Add(Renderer* renderer)
{
    if (renderer->_renderSlot >= 0)
    {
        return;
    }
    renderer->_renderSlot = static_cast<int>(_renderers.size());
    // The number only grows, so a renderer removed and added again counts as newest and is drawn
    // after its equals.
    renderer->_sequence = ++_sequence;
    _renderers.push_back(renderer);
}

void RenderSystem::Remove(Renderer* renderer)
{
    const int slot = renderer->_renderSlot;
    if (slot < 0)
    {
        return;
    }
    // Removes in constant time by moving the last renderer into the gap: taking slot 1 out of A,
    // B, C, D leaves A, D, C, with D's slot now 1. When the renderer is itself the last, it is
    // briefly given its own slot again, which is why -1 is written at the end.
    Renderer* last = _renderers.back();
    _renderers[static_cast<std::size_t>(slot)] = last;
    last->_renderSlot = slot;
    _renderers.pop_back();
    renderer->_renderSlot = -1;
}

void RenderSystem::AddCamera(Camera* camera)
{
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end())
    {
        _cameras.push_back(camera);
    }
}

void RenderSystem::RemoveCamera(Camera* camera)
{
    _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), camera), _cameras.end());
}

void RenderSystem::AddCanvas(Canvas* canvas)
{
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end())
    {
        _canvases.push_back(canvas);
    }
}

void RenderSystem::RemoveCanvas(Canvas* canvas)
{
    _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), canvas), _canvases.end());
}

const std::vector<Canvas*>& RenderSystem::SortedCanvases()
{
    _sortedCanvases.assign(_canvases.begin(), _canvases.end());
    // Insertion sort: stable, and no temporary buffer for the few canvases there are.
    for (std::size_t i = 1; i < _sortedCanvases.size(); ++i)
    {
        Canvas* canvas = _sortedCanvases[i];
        std::size_t j = i;
        // Strictly greater, so canvases of equal order stay as they were added: orders 5, 0, 5
        // become 0, 5, 5 with the first 5 still ahead.
        while (j > 0 && _sortedCanvases[j - 1]->SortOrder > canvas->SortOrder)
        {
            _sortedCanvases[j] = _sortedCanvases[j - 1];
            --j;
        }
        _sortedCanvases[j] = canvas;
    }
    return _sortedCanvases;
}

Graphics::Signature RenderSystem::Sign(Graphics& graphics)
{
    graphics.BeginSignature();
    // Runs the same drawing code as Render, so the two cannot drift apart; NextFrame is left to
    // Render.
    Draw(graphics);
    return graphics.EndSignature();
}

void RenderSystem::Render(Graphics& graphics)
{
    graphics.NextFrame();
    Draw(graphics);
}

void RenderSystem::Draw(Graphics& graphics)
{
    Camera* camera = MainCamera();
    // Without a camera the frame is cleared to black and the world renderers are skipped, but the
    // canvases are still drawn.
    graphics.Clear(camera != nullptr ? camera->Background : Color::Black());
    if (camera != nullptr)
    {
        const Matrix2D worldToScreen = camera->WorldToScreen();
        _sorted.assign(_renderers.begin(), _renderers.end());
        std::sort(_sorted.begin(), _sorted.end(),
                  [](const Renderer* a, const Renderer* b)
                  {
                      if (a->SortingOrder != b->SortingOrder)
                      {
                          return a->SortingOrder < b->SortingOrder;
                      }
                      const float za = a->GetTransform()->WorldZ();
                      const float zb = b->GetTransform()->WorldZ();
                      if (za != zb)
                      {
                          return za > zb;
                      }
                      // The sequence settles ties, since std::sort is not stable and Remove
                      // shuffles the list; without it, equal renderers could swap places between
                      // frames.
                      return a->_sequence < b->_sequence;
                  });
        // Renderers that share a clip area are mostly drawn in a row (a board's blocks): the clip
        // changes only where the area does.
        std::optional<Rect> clip;
        for (Renderer* renderer : _sorted)
        {
            if (renderer->IsDestroyed())
            {
                continue;
            }
            // Two empty areas compare equal, so a run of unclipped renderers sets nothing; going
            // from an area to none passes nullopt and lifts the clip.
            if (renderer->ClipArea != clip)
            {
                clip = renderer->ClipArea;
                graphics.SetClip(clip ? std::optional<Rect>(ScreenRect(*clip, worldToScreen)) : std::nullopt);
            }
            const bool ambient = renderer->GetGameObject()->IsAmbient();
            if (ambient)
            {
                graphics.BeginAmbient();
            }
            renderer->Render(graphics, worldToScreen);
            if (ambient)
            {
                graphics.EndAmbient();
            }
        }
        if (clip)
        {
            // The last renderer's clip would otherwise cut off the canvases.
            graphics.SetClip(std::nullopt);
        }
    }
    for (Canvas* canvas : SortedCanvases())
    {
        if (!canvas->IsDestroyed())
        {
            canvas->Render(graphics);
        }
    }
    graphics.SetClip(std::nullopt);
}

} // namespace Engine
