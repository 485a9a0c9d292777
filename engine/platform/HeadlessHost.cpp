/*
 * Runs a World without a window, with a fixed time step, scripted input and a software picture.
 * The basic input methods only queue events; Step feeds them to the pointer and keyboard and then
 * runs the world, so they take effect in the next Step. Click, Tap and Drag step the world
 * themselves. Drawing is apart from stepping: Render and GetGraphics build the surface, renderer
 * and Graphics when needed, and SavePNG and Pixel read that surface.
 */
#include "engine/platform/HeadlessHost.h"

#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <stdexcept>

namespace Engine
{

HeadlessHost::HeadlessHost(int width, int height, float fixedDelta) : _fixedDelta(fixedDelta)
{
    _world.SetScreenSize(width, height);
    _events.reserve(16);
    Application::ClearQuitRequest(); // a new run
}

HeadlessHost::~HeadlessHost()
{
    // Texts of the world keep textures; they see the graphics gone and leave them to the
    // renderer, which frees them all.
    _graphics.reset();
    if (_renderer != nullptr)
    {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr)
    {
        SDL_FreeSurface(_surface);
    }
}

void HeadlessHost::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        PointerInput& pointer = _world.Pointer();
        KeyboardInput& keyboard = _world.Keyboard();
        pointer.BeginFrame();
        keyboard.BeginFrame();
        for (const Key key : _releaseNextFrame)
        {
            keyboard.KeyUp(key);
        }
        _releaseNextFrame.clear();
        for (const PointerEvent& event : _events)
        {
            switch (event.Type)
            {
            case PointerEvent::Kind::Press:
                pointer.Press(event.Point, event.Source);
                break;
            case PointerEvent::Kind::Move:
                pointer.Move(event.Point, event.Source);
                break;
            case PointerEvent::Kind::Release:
                pointer.Release(event.Point, event.Source);
                break;
            case PointerEvent::Kind::Wheel:
                pointer.Wheel(event.Amount);
                break;
            case PointerEvent::Kind::KeyDown:
                keyboard.KeyDown(event.Key);
                break;
            case PointerEvent::Kind::KeyUp:
                keyboard.KeyUp(event.Key);
                break;
            }
        }
        // The whole queue goes to the first frame; with Step(5) the other four get no input except
        // the key releases due from PressKey.
        _events.clear();
        // _releaseNextFrame is empty here, so the swap also empties _pressedKeys. After PressKey
        // and Step(2), the key goes down in the first frame and up in the second; after Step(1),
        // it goes up in the next Step call.
        _releaseNextFrame.swap(_pressedKeys);
        _world.Step(_fixedDelta);
    }
}

void HeadlessHost::StepSeconds(float seconds)
{
    // Rounds up to whole frames, less a small margin for float error: a quotient of 3.5 gives 4
    // frames, 3.00001 gives 3 rather than 4.
    const int frames = static_cast<int>(std::ceil(seconds / _fixedDelta - 1e-4f));
    Step(frames < 0 ? 0 : frames);
}

void HeadlessHost::Press(Vector2 screenPoint)
{
    _pointer = screenPoint;
    _events.push_back({PointerEvent::Kind::Press, screenPoint});
}

void HeadlessHost::MoveTo(Vector2 screenPoint)
{
    _pointer = screenPoint;
    _events.push_back({PointerEvent::Kind::Move, screenPoint});
}

void HeadlessHost::Release()
{
    _events.push_back({PointerEvent::Kind::Release, _pointer});
}

void HeadlessHost::Wheel(float delta)
{
    _events.push_back({PointerEvent::Kind::Wheel, _pointer, delta});
}

void HeadlessHost::TouchDown(PointerInput::Source finger, Vector2 screenPoint)
{
    _events.push_back({PointerEvent::Kind::Press, screenPoint, 0.0f, finger});
}

void HeadlessHost::TouchMove(PointerInput::Source finger, Vector2 screenPoint)
{
    _events.push_back({PointerEvent::Kind::Move, screenPoint, 0.0f, finger});
}

void HeadlessHost::TouchUp(PointerInput::Source finger, Vector2 screenPoint)
{
    _events.push_back({PointerEvent::Kind::Release, screenPoint, 0.0f, finger});
}

void HeadlessHost::KeyDown(Key key)
{
    _events.push_back({PointerEvent::Kind::KeyDown, _pointer, 0.0f, PointerInput::MOUSE, key});
}

void HeadlessHost::KeyUp(Key key)
{
    _events.push_back({PointerEvent::Kind::KeyUp, _pointer, 0.0f, PointerInput::MOUSE, key});
}

void HeadlessHost::PressKey(Key key)
{
    KeyDown(key);
    _pressedKeys.push_back(key);
}

// Press and release get a frame each, so code that runs per frame can see the pointer held. Events
// already queued go in with the press.
void HeadlessHost::Click(Vector2 screenPoint)
{
    Press(screenPoint);
    Step();
    Release();
    Step();
}

// An object with a RectTransform is placed by its screen bounds, even when a camera exists; others
// need a main camera, and without one there is no point.
std::optional<Vector2> HeadlessHost::ScreenPointOf(const GameObject& object)
{
    if (const RectTransform* rect = object.GetRectTransform())
    {
        return rect->ScreenBounds().Center();
    }
    if (const Camera* camera = Camera::Main())
    {
        return camera->WorldToScreenPoint(object.GetTransform()->Position());
    }
    return std::nullopt;
}

// True means a click was sent to the object's point, not that the object received it; false means
// no frame was run.
bool HeadlessHost::Tap(const GameObject& object)
{
    const std::optional<Vector2> point = ScreenPointOf(object);
    if (!point)
    {
        return false;
    }
    Click(*point);
    return true;
}

// Runs steps + 2 frames. With frames = 4 the moves land at 0.25, 0.5, 0.75 and 1 of the way, so
// the end point is reached before the release.
void HeadlessHost::Drag(Vector2 from, Vector2 to, int frames)
{
    Press(from);
    Step();
    const int steps = frames < 1 ? 1 : frames;
    for (int i = 1; i <= steps; ++i)
    {
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    Release();
    Step();
}

void HeadlessHost::Resize(int width, int height)
{
    // The surface keeps its old size until EnsureSurface next runs, so Pixel still reads the old
    // picture.
    _world.SetScreenSize(width, height);
}

void HeadlessHost::SetPaused(bool paused)
{
    if (paused != _paused)
    {
        _paused = paused;
        AudioSystem::SetPaused(paused);
        Application::OnApplicationPause().Invoke(paused);
    }
}

void HeadlessHost::EnsureSurface()
{
    const int width = _world.ScreenWidth();
    const int height = _world.ScreenHeight();
    if (_surface != nullptr && _surface->w == width && _surface->h == height)
    {
        return;
    }
    // Taken down in the reverse order of making, as each part uses the next. A reference got from
    // GetGraphics before a size change is dead afterwards.
    _graphics.reset();
    if (_renderer != nullptr)
    {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_surface != nullptr)
    {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface == nullptr)
    {
        throw std::runtime_error(std::string("cannot make a software surface: ") + SDL_GetError());
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr)
    {
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    _graphics = std::make_unique<Graphics>(_renderer, _surface);
}

Graphics& HeadlessHost::GetGraphics()
{
    EnsureSurface();
    return *_graphics;
}

void HeadlessHost::Render()
{
    EnsureSurface();
    RenderSystem::Of(_world).Render(*_graphics);
    // SDL may batch draw commands; the flush carries them out on the surface, whose pixels SavePNG
    // and Pixel read directly.
    SDL_RenderFlush(_renderer);
}

bool HeadlessHost::SavePNG(const std::string& path)
{
    if (_surface == nullptr)
    {
        Render();
    }
    if (IMG_SavePNG(_surface, path.c_str()) != 0)
    {
        Log::ErrorFormat("Cannot save the frame to {0}: {1}", path, IMG_GetError());
        return false;
    }
    return true;
}

Color HeadlessHost::Pixel(int x, int y) const
{
    if (_surface == nullptr || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h)
    {
        return Color::Clear();
    }
    // The pitch counts bytes and may exceed width times 4, so the row is found on a byte pointer
    // before x counts 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, _surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

} // namespace Engine
