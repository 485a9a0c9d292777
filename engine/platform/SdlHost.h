#pragma once

// SdlHost: the engine in a real window. A portrait window (540 x 960 by default, resizable;
// F11 or Alt+Enter toggles full screen), the left mouse button or the first touch as the
// primary pointer, the keyboard's keys (a phone's Back key is Escape), quit when it is closed.
//
// A frame (RunFrame, one step that never blocks, so that a browser's main loop can call it):
//   1. the events: input, window and application lifecycle;
//   2. in the background (sent away by the phone, minimised, focus lost) nothing else: no step,
//      no drawing; sounds are paused and Application::OnApplicationPause(true) was raised once;
//   3. the world's step;
//   4. the frame's signature (Graphics::BeginSignature): it is drawn and presented only when it
//      differs from the one on screen, when its scenery moved (at AMBIENT_IDLE_RATE once idle),
//      or once more when the screen has settled (pictures then get their exact rasters).
// WaitForNextFrame then sleeps: to the next 1/60 s while things move, up to IDLE_WAIT_MS once
// nothing has moved for IDLE_AFTER_SECONDS (a countdown that changes once a second costs a frame
// a second), up to BACKGROUND_WAIT_MS in the background; an event always wakes it.
//
//     SdlHost host("Burrowburst");
//     host.GetWorld().Scenes().LoadSceneAsync("Intro");
//     return host.Run();               // until Application::Quit or the window closes

#include "engine/core/World.h"
#include "engine/platform/IHost.h"
#include "engine/render/Graphics.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine
{

class SdlHost : public IHost
{
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr double TARGET_FRAME_SECONDS = 1.0 / 60.0;
    static constexpr float MAX_DELTA = 0.1f;
    // After an idle wait the step covers the time slept, up to this much.
    static constexpr float MAX_IDLE_DELTA = 0.5f;
    static constexpr double IDLE_AFTER_SECONDS = 1.0;
    static constexpr int IDLE_WAIT_MS = 200;
    static constexpr double AMBIENT_IDLE_RATE = 5.0;
    // In the background the host waits for events, waking this often all the same: SDL's wait
    // on X11 does not end for a signal, which SDL turns into a quit event only when it looks.
    static constexpr int BACKGROUND_WAIT_MS = 500;
    // The class of the window (X11 WM_CLASS, Wayland app id), as the desktop file names it.
    static constexpr const char* WINDOW_CLASS = "burrowburst";
    // The application icon in the data folder, set on the window.
    static constexpr const char* ICON_PICTURE = "art/app/icon.svg";

    // No display: SDL chose a video driver that shows nothing (offscreen, dummy) that the user
    // did not ask for (SDL_VIDEODRIVER).
    class NoDisplay : public std::runtime_error
    {
    public:
        explicit NoDisplay(const std::string& driver)
            : std::runtime_error("SDL found only its " + driver + " video driver")
        {
        }
    };

    // Throws NoDisplay, or std::runtime_error when no window can be made.
    explicit SdlHost(const std::string& title, int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    World& GetWorld() override { return _world; }
    void RunFrame() override;
    void Render() override;
    bool SavePNG(const std::string& path) override;
    // Mouse events put on the window's event queue (converted to window coordinates), taken by
    // the next frame as the device's own.
    void Press(Vector2 screenPoint) override;
    void MoveTo(Vector2 screenPoint) override;
    void Release() override;
    void Wheel(float delta) override;

    // With a fixed step (seconds, above 0) every frame advances the world by exactly that much
    // and none waits, for the clock or the display's refresh: the same frames as a headless run,
    // as fast as they draw. 0 goes back to the clock.
    void SetFixedStep(float seconds);

    // Runs frames until the application quits; answers the process exit code (0).
    int Run();
    // Sleeps until the next frame is due (see above); an event wakes it at once.
    void WaitForNextFrame();
    // How long WaitForNextFrame would sleep now, in milliseconds (unless an event comes first).
    int WaitMilliseconds() const;

    // In the background (see above).
    bool InBackground() const { return _background; }
    // Nothing but scenery has changed on screen for IDLE_AFTER_SECONDS.
    bool Idle() const { return _signatureShown && _frameStart - _lastChange >= IDLE_AFTER_SECONDS; }
    // Frames drawn and presented since the window opened.
    std::uint64_t FramesDrawn() const { return _framesDrawn; }
    // The next frame is drawn whatever its signature.
    void Invalidate() { _mustDraw = true; }

    // Posts a press or release of the left mouse button at a point of the screen (in pixels) to
    // the window's event queue, as the window system would: it is taken in the next frame.
    void PostMouseButton(bool pressed, Vector2 pixels);

    // Resizes the window as its user would (the world's screen follows at once).
    void SetWindowSize(int width, int height);
    void SetTitle(const std::string& title);
    void ToggleFullscreen();
    bool IsFullscreen() const;
    Graphics& GetGraphics() { return *_graphics; }

private:
    void PollEvents();
    void HandleEvent(const SDL_Event& event);
    void UpdateScreenSize();
    Vector2 ToPixels(int x, int y) const;
    // Screen pixels in the window's coordinates (the inverse of ToPixels).
    void ToWindow(Vector2 pixels, int& x, int& y) const;
    // Touch coordinates (0 to 1 over the window) in pixels.
    Vector2 FingerPixels(float x, float y) const;
    static Key ToKey(int keycode);
    void SetBackground(bool background);
    // Sees each event as it is queued (the browser build: a tab sent to the background).
    static int WatchEvent(void* host, SDL_Event* event);
    void SetWindowIcon();
    double Now() const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Graphics> _graphics;
    World _world;
    std::uint64_t _lastCounter = 0;
    bool _vsync = false;
    bool _background = false;
    bool _drawn = false;
    bool _mustDraw = true;
    bool _idleWaited = false;
    bool _inputThisFrame = false;
    bool _signatureShown = false;
    Graphics::Signature _shown;
    double _lastChange = 0.0;
    double _lastDraw = 0.0;
    double _frameStart = 0.0;
    int _framesSinceChange = 0;
    std::uint64_t _framesDrawn = 0;
    float _fixedStep = 0.0f;
    Vector2 _pointer{};
};

} // namespace Engine
