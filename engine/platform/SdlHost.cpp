/*
 * Runs a world in an SDL window. Each frame drains SDL's event queue into the world's pointer and
 * keyboard, steps the world by measured or fixed time, then compares the drawing's signature with
 * the one last presented to decide whether to draw. Simulated mouse input is pushed onto the same
 * queue, so it takes the device's path. Window coordinates and renderer pixels can differ, and
 * pointer positions are converted to pixels before the world gets them. The time of the last
 * change links drawing to waiting: it decides when the host counts as idle and sleeps longer.
 */
#include "engine/platform/SdlHost.h"

#include "engine/audio/AudioSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_image.h>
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
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    // With an error code instead of exceptions, a missing /dev/dri gives an empty loop and the
    // checks below decide.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: "renderD128" and "card0" match, "by-path" does
        // not.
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

// Whether SDL's video driver shows nothing, unless the user asked for it (SDL_VIDEODRIVER).
bool ShowsNothing(const char* driver)
{
    if (driver == nullptr ||
        (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0))
    {
        return false;
    }
    // SDL_GetHint also sees the environment variable of that name. The hint may list several
    // drivers, hence the substring search: with "x11,dummy" asked for and dummy in use, the user
    // did ask for it and the host goes on.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked == nullptr || SDL_strcasestr(asked, driver) == nullptr;
}

} // namespace

// The destructor does not run when a constructor throws, so each failure branch below undoes by
// hand what has succeeded so far, in reverse order.
SdlHost::SdlHost(const std::string& title, int width, int height)
{
    // Set before the video system starts, which may read the class then. The default priority lets
    // a value the user has already set win.
    SDL_SetHintWithPriority("SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS, SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority("SDL_VIDEO_WAYLAND_WMCLASS", WINDOW_CLASS, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothing(driver))
    {
        // Copied first, because the driver's name belongs to the video system that the next line
        // shuts down.
        const std::string name = driver;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplay(name);
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr)
    {
        // The error text is copied before the cleanup, whose own SDL calls could replace it.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + error);
    }
    // A driver named by the user beats the device check: "software" skips the accelerated attempt,
    // and another name tries it even where no device was found. Without a choice, the device check
    // decides.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = chosen != nullptr ? SDL_strcasecmp(chosen, "software") == 0 : !HasGraphicsDevice();
    // Null stands for both "software wanted" and "accelerated renderer failed", so both cases end
    // in the fallback below.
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
    // If the query fails, _vsync stays false and frames are paced by the timer in
    // WaitForNextFrame.
    if (SDL_GetRendererInfo(_renderer, &info) == 0)
    {
        // SDL's software renderer says it waits for the screen but does not: frames are paced here.
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        Log::MessageFormat("Drawing with the {0} renderer{1}", info.name, _vsync ? " (vertical sync)" : "");
    }
    _graphics = std::make_unique<Graphics>(_renderer);
    SetWindowIcon();
    UpdateScreenSize();
    _lastCounter = SDL_GetPerformanceCounter();
}

// The icon is optional: a missing file is passed over silently, a picture that cannot be drawn
// gives a warning, and the window opens either way.
void SdlHost::SetWindowIcon()
{
    const std::optional<std::string> svg = Application::ReadDataFile(ICON_PICTURE);
    if (!svg)
    {
        return;
    }
    // The stream reads svg's bytes in place, so svg must outlive it. The SVG loader leaves the
    // stream open, and it is closed here whether or not loading worked.
    SDL_RWops* stream = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    SDL_Surface* icon = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, 64, 64) : nullptr;
    if (stream != nullptr)
    {
        SDL_RWclose(stream);
    }
    if (icon == nullptr)
    {
        Log::WarningFormat("The window icon {0} cannot be drawn: {1}", ICON_PICTURE, SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(_window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

// Seconds from an arbitrary start: only differences between two calls mean anything.
double SdlHost::Now() const
{
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Tears down in reverse order of creation: Graphics was built on the renderer, and the renderer
// draws into the window.
SdlHost::~SdlHost()
{
    _graphics.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Asks the renderer, not the window, for the size: on a high-density display a window 540 units
// wide can have 1080 pixels of output, and the world works in pixels.
void SdlHost::UpdateScreenSize()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _world.SetScreenSize(w, h);
}

// Scales by output size over window size: with a 540-unit window and 1080 pixels, x = 100 becomes
// 200. The lower bound of 1 keeps a window of zero size from dividing by zero.
Vector2 SdlHost::ToPixels(int x, int y) const
{
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    return {static_cast<float>(x) * static_cast<float>(_world.ScreenWidth()) /
                static_cast<float>(std::max(1, ww)),
            static_cast<float>(y) * static_cast<float>(_world.ScreenHeight()) /
                static_cast<float>(std::max(1, wh))};
}

// SDL's mouse events hold whole window units, so a trip there and back may shift a point: with
// 1080 pixels over 540 units, pixel 271 gives 135.5, rounds to 136 and returns as 272.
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
    // Any id but SDL_TOUCH_MOUSEID will do: HandleEvent drops mouse events that carry that one.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    ToWindow(pixels, event.button.x, event.button.y);
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&event);
}

void SdlHost::Press(Vector2 screenPoint)
{
    // The move goes first so that the pointer is at the point before the button goes down, and so
    // that _pointer holds the place where Release will let go.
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
    // The relative motion is the difference of two converted points, in window units like the
    // position itself. _pointer must therefore be replaced only after this.
    ToWindow(_pointer, lastX, lastY);
    event.motion.xrel = event.motion.x - lastX;
    event.motion.yrel = event.motion.y - lastY;
    _pointer = screenPoint;
    SDL_PushEvent(&event);
}

void SdlHost::Release()
{
    // Releases at the last point given to Press or MoveTo; movement of the real mouse does not
    // change _pointer.
    PostMouseButton(false, _pointer);
}

void SdlHost::Wheel(float delta)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(_window);
    event.wheel.which = 0;
    // The whole-number field cuts fractions off (0.5 becomes 0), but HandleEvent reads preciseY,
    // which keeps them.
    event.wheel.y = static_cast<Sint32>(delta);
    event.wheel.preciseY = delta;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

// SDL gives touches as fractions of the window, so the screen size alone converts them: (0.5,
// 0.25) on 540 x 960 is (270, 240).
Vector2 SdlHost::FingerPixels(float x, float y) const
{
    return {x * static_cast<float>(_world.ScreenWidth()), y * static_cast<float>(_world.ScreenHeight())};
}

Key SdlHost::ToKey(int keycode)
{
    // Relies on the letters being consecutive in both enumerations: SDLK_c lies 2 after SDLK_a and
    // so becomes Key::A + 2.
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

void SdlHost::SetWindowSize(int width, int height)
{
    SDL_SetWindowSize(_window, width, height);
    UpdateScreenSize();
    _mustDraw = true;
}

void SdlHost::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(_window, title.c_str());
}

void SdlHost::SetFixedStep(float seconds)
{
    // Zero and negative values both mean "use the clock".
    _fixedStep = seconds > 0.0f ? seconds : 0.0f;
    // _vsync keeps saying what the renderer was opened with, so that returning to the clock turns
    // the display's sync on again. A renderer opened without it is left alone.
    if (_vsync)
    {
        SDL_RenderSetVSync(_renderer, _fixedStep > 0.0f ? 0 : 1);
    }
}

void SdlHost::SetBackground(bool background)
{
    // One trip to the background can bring several events (minimised, hidden, focus lost). Only
    // the first gets past this check, so listeners hear of each change once.
    if (background == _background)
    {
        return;
    }
    _background = background;
    AudioSystem::SetPaused(background);
    Application::OnApplicationPause().Invoke(background);
    if (!background)
    {
        // What was on screen may be gone (a phone drops the surface); time away is not played.
        _mustDraw = true;
        // RunFrame returns early in the background without moving _lastCounter, so without this
        // the first step would measure the whole absence.
        _lastCounter = SDL_GetPerformanceCounter();
        _lastChange = Now();
    }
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
    case SDL_APP_TERMINATING:
        // Pausing before quitting gives listeners of OnApplicationPause their call on closing too,
        // and keeps this frame from stepping the world.
        SetBackground(true);
        Application::Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        SetBackground(true);
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        SetBackground(false);
        break;
    case SDL_APP_LOWMEMORY:
        // The rasters are made again as they are drawn.
        _graphics->ReleaseRasters();
        _mustDraw = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        _mustDraw = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            _mustDraw = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _mustDraw = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetBackground(false);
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
        // A held key sends repeated events; the world gets just the first.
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
    // Plain mouse motion is left out of the list below, so hovering alone does not force a redraw.
    // Motion with a button held still counts, through Pointer().Held() in RunFrame.
    _inputThisFrame = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        switch (event.type)
        {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            _inputThisFrame = true;
            break;
        default:
            break;
        }
        HandleEvent(event);
    }
}

void SdlHost::Render()
{
    RenderSystem::Of(_world).Render(*_graphics);
    SDL_RenderFlush(_renderer);
    // Marks a frame that is drawn but not yet presented, which SavePNG can read back as it is.
    // RunFrame clears the mark after presenting.
    _drawn = true;
}

bool SdlHost::SavePNG(const std::string& path)
{
    // After a present, the frame is drawn again without stepping the world, so the picture shows
    // the current state.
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
    // The file is written only if the pixels could be read. SDL_image reports through SDL's error
    // text, so one message serves both failures.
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
    // Polled in the background as well, since the event that ends it arrives here.
    PollEvents();
    if (_background)
    {
        return;
    }
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    const double elapsed =
        static_cast<double>(counter - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    _lastCounter = counter;
    _frameStart = Now();
    // A stall of 0.3 s is cut to a step of 0.1 s, so that the world does not jump. After an
    // intended idle sleep of 0.2 s the higher limit lets the whole time through, and clocks in the
    // world keep pace.
    const float limit = _idleWaited ? MAX_IDLE_DELTA : MAX_DELTA;
    _idleWaited = false;
    const float delta = _fixedStep > 0.0f ? _fixedStep : std::clamp(static_cast<float>(elapsed), 0.0f, limit);
    _world.Step(delta);

    // Input always counts as a change: a press may change nothing drawn yet start something.
    const bool input = _inputThisFrame || _world.Pointer().Held();
    // Taken after the step, so that it describes what the step left behind. _shown changes only on
    // presenting, so the comparison is with what is on screen.
    const Graphics::Signature signature = RenderSystem::Of(_world).Sign(*_graphics);
    const bool changed = _mustDraw || input || !_signatureShown || signature.Main != _shown.Main;
    const bool ambientMoved = signature.Ambient != _shown.Ambient;
    if (changed)
    {
        _lastChange = _frameStart;
        _framesSinceChange = 0;
    }
    else
    {
        ++_framesSinceChange;
    }
    // At rest a moving background is drawn at most every 1 / 5 = 0.2 s, while a change in the main
    // signature is drawn at once.
    const bool idle = _frameStart - _lastChange >= IDLE_AFTER_SECONDS;
    // The screen has settled: once more, with each picture's exact raster (see Graphics).
    const bool settle = _framesSinceChange == Graphics::STEADY_FRAMES + 1;
    const bool draw = _fixedStep > 0.0f || changed || settle ||
                      (ambientMoved && (!idle || _frameStart - _lastDraw >= 1.0 / AMBIENT_IDLE_RATE));
    if (!draw)
    {
        return;
    }
    Render();
    SDL_RenderPresent(_renderer);
    _drawn = false;
    _mustDraw = false;
    _shown = signature;
    _signatureShown = true;
    _lastDraw = _frameStart;
    ++_framesDrawn;
}

// Checked in order of priority: background, then frames wanted at once, then idle, then the normal
// pace. In the last case a frame that took 5 ms leaves 16.67 - 5 = 11.67, cut to 11 ms.
int SdlHost::WaitMilliseconds() const
{
    if (_background)
    {
        return BACKGROUND_WAIT_MS;
    }
    if (_fixedStep > 0.0f || _mustDraw)
    {
        return 0;
    }
    if (Now() - _lastChange >= IDLE_AFTER_SECONDS)
    {
        return IDLE_WAIT_MS;
    }
    const double wait = TARGET_FRAME_SECONDS - (Now() - _frameStart);
    return wait > 0.0 ? static_cast<int>(wait * 1000.0) : 0;
}

void SdlHost::WaitForNextFrame()
{
    const int wait = WaitMilliseconds();
    // A frame presented with vertical sync has waited for the display already.
    if (wait == 0 || (_vsync && _lastDraw == _frameStart))
    {
        return;
    }
    // With no event to fill, SDL leaves the one that ended the wait in the queue, where the next
    // PollEvents finds it.
    SDL_WaitEventTimeout(nullptr, wait);
    // Waits at normal pace stay below 17 ms, so this length marks an idle sleep and selects the
    // larger step limit in RunFrame.
    _idleWaited = wait >= IDLE_WAIT_MS;
}

int SdlHost::Run()
{
    // Restarted here so that time spent between construction and Run, such as loading, is not in
    // the first step.
    _lastCounter = SDL_GetPerformanceCounter();
    while (!Application::QuitRequested())
    {
        RunFrame();
        WaitForNextFrame();
    }
    return 0;
}

} // namespace Engine
