#include "engine/platform/SdlHost.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine
{

namespace
{

// Whether the machine has a device OpenGL could draw with. On Linux, without a DRM node, an
// NVIDIA device or WSL's GPU, OpenGL is a software rasteriser (Mesa's llvmpipe) that takes some
// 100 ms to open and draws no faster than SDL's own software renderer.
bool HasGraphicsDevice()
{
#ifdef __linux__
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0)
        {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidia0", error) || std::filesystem::exists("/dev/dxg", error);
#else
    return true;
#endif
}

} // namespace

SdlHost::SdlHost(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr)
    {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + error);
    }
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = chosen != nullptr ? SDL_strcasecmp(chosen, "software") == 0 : !HasGraphicsDevice();
    _renderer = software
                    ? nullptr
                    : SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (_renderer == nullptr)
    {
        // Drawn in software: the window's pixels go to the screen as they are (the default would
        // put them through an OpenGL texture, which without a graphics device costs some 100 ms to
        // set up and saves nothing).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr)
    {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot draw in the window: " + error);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0)
    {
        // SDL's software renderer says it waits for the screen but does not: frames are paced here.
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        Log::MessageFormat("Drawing with the {0} renderer{1}", info.name, _vsync ? " (vertical sync)" : "");
    }
    _graphics = std::make_unique<Graphics>(_renderer);
    UpdateScreenSize();
    _lastCounter = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
    // A hidden tab gets no more animation frames, so the queue would be read only once the tab
    // is back: its going to the background is handled as the browser announces it.
    SDL_AddEventWatch(&SdlHost::WatchEvent, this);
#endif
}

int SdlHost::WatchEvent(void* host, SDL_Event* event)
{
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN)
    {
        static_cast<SdlHost*>(host)->SetPaused(true);
    }
    return 1;
}

SdlHost::~SdlHost()
{
#ifdef __EMSCRIPTEN__
    SDL_DelEventWatch(&SdlHost::WatchEvent, this);
#endif
    _graphics.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlHost::UpdateScreenSize()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _world.SetScreenSize(w, h);
}

Vector2 SdlHost::ToPixels(int x, int y) const
{
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    return {static_cast<float>(x) * static_cast<float>(_world.ScreenWidth()) /
                static_cast<float>(std::max(1, ww)),
            static_cast<float>(y) * static_cast<float>(_world.ScreenHeight()) /
                static_cast<float>(std::max(1, wh))};
}

void SdlHost::ToWindow(Vector2 pixels, int& x, int& y) const
{
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    x = static_cast<int>(std::lround(pixels.x * static_cast<float>(ww) /
                                     static_cast<float>(std::max(1, _world.ScreenWidth()))));
    y = static_cast<int>(std::lround(pixels.y * static_cast<float>(wh) /
                                     static_cast<float>(std::max(1, _world.ScreenHeight()))));
}

void SdlHost::PostMouseButton(bool pressed, Vector2 pixels)
{
    SDL_Event event{};
    event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(_window);
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    ToWindow(pixels, event.button.x, event.button.y);
    SDL_PushEvent(&event);
}

void SdlHost::Press(Vector2 screenPoint)
{
    MoveTo(screenPoint);
    PostMouseButton(true, screenPoint);
}

void SdlHost::MoveTo(Vector2 screenPoint)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(_window);
    event.motion.which = 0;
    ToWindow(screenPoint, event.motion.x, event.motion.y);
    int lastX = 0, lastY = 0;
    ToWindow(_pointer, lastX, lastY);
    event.motion.xrel = event.motion.x - lastX;
    event.motion.yrel = event.motion.y - lastY;
    _pointer = screenPoint;
    SDL_PushEvent(&event);
}

void SdlHost::Release()
{
    PostMouseButton(false, _pointer);
}

void SdlHost::Wheel(float delta)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(_window);
    event.wheel.which = 0;
    event.wheel.y = static_cast<Sint32>(delta);
    event.wheel.preciseY = delta;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

Vector2 SdlHost::FingerPixels(float x, float y) const
{
    return {x * static_cast<float>(_world.ScreenWidth()), y * static_cast<float>(_world.ScreenHeight())};
}

Key SdlHost::ToKey(int keycode)
{
    if (keycode >= SDLK_a && keycode <= SDLK_z)
    {
        return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    }
    switch (keycode)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_F11:
        return Key::F11;
    default:
        return Key::Unknown;
    }
}

void SdlHost::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(_window, title.c_str());
}

void SdlHost::SetFixedStep(float seconds)
{
    _fixedStep = seconds > 0.0f ? seconds : 0.0f;
    if (_vsync)
    {
        SDL_RenderSetVSync(_renderer, _fixedStep > 0.0f ? 0 : 1);
    }
}

void SdlHost::SetPaused(bool paused)
{
    if (paused == _paused)
    {
        return;
    }
    _paused = paused;
    Application::OnApplicationPause().Invoke(paused);
}

bool SdlHost::IsFullscreen() const
{
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlHost::ToggleFullscreen()
{
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreenSize();
}

void SdlHost::HandleEvent(const SDL_Event& event)
{
    PointerInput& pointer = _world.Pointer();
    switch (event.type)
    {
    case SDL_QUIT:
        SetPaused(true);
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
        default:
            break;
        }
        break;
    // Touches come as finger events; the mouse events SDL makes up from them are skipped.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        {
            pointer.Press(ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        {
            pointer.Release(ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
        {
            pointer.Move(ToPixels(event.motion.x, event.motion.y));
        }
        break;
    case SDL_FINGERDOWN:
        pointer.Press(FingerPixels(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
        break;
    case SDL_FINGERMOTION:
        pointer.Move(FingerPixels(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
        break;
    case SDL_FINGERUP:
        pointer.Release(FingerPixels(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
        break;
    case SDL_MOUSEWHEEL:
        pointer.Wheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 ||
            (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0))
        {
            ToggleFullscreen();
        }
        if (event.key.repeat == 0)
        {
            _world.Keyboard().KeyDown(ToKey(event.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        _world.Keyboard().KeyUp(ToKey(event.key.keysym.sym));
        break;
    default:
        break;
    }
}

void SdlHost::PollEvents()
{
    _world.Pointer().BeginFrame();
    _world.Keyboard().BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        HandleEvent(event);
    }
}

void SdlHost::Render()
{
    RenderSystem::Of(_world).Render(*_graphics);
    SDL_RenderFlush(_renderer);
    _drawn = true;
}

bool SdlHost::SavePNG(const std::string& path)
{
    if (!_drawn)
    {
        Render();
    }
    // Read before presenting: a presented back buffer is undefined.
    const int w = _world.ScreenWidth();
    const int h = _world.ScreenHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
    {
        return false;
    }
    bool saved = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                      surface->pitch) == 0 &&
                 IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
    {
        Log::ErrorFormat("Cannot save the frame to {0}: {1}", path, SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

void SdlHost::RunFrame()
{
    PollEvents();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed =
        static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    _lastCounter = now;
    const float delta =
        _fixedStep > 0.0f ? _fixedStep : std::clamp(static_cast<float>(elapsed), 0.0f, MAX_DELTA);
    _world.Step(delta);
    Render();
    SDL_RenderPresent(_renderer);
    _drawn = false;
#ifndef __EMSCRIPTEN__
    // The browser paces the frames itself (one per animation frame); a wait there would block it.
    if (!_vsync && _fixedStep <= 0.0f)
    {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        const double wait = TARGET_FRAME_SECONDS - spent;
        if (wait > 0.0)
        {
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
#endif
}

int SdlHost::Run()
{
    _lastCounter = SDL_GetPerformanceCounter();
    while (!Application::QuitRequested())
    {
        RunFrame();
    }
    return 0;
}

} // namespace Engine
