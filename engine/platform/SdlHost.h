#pragma once

// SdlHost: the engine in a real window. A portrait window (540 x 960 by default, resizable;
// F11 or Alt+Enter toggles full screen), the left mouse button or the first touch as the
// primary pointer, the keyboard's keys, 60 frames a second (vertical sync, or waiting where there is none),
// pause and resume notifications when the window loses or regains focus, quit when it is closed.
//
//     SdlHost host("Burrowburst");
//     host.GetWorld().Scenes().LoadSceneAsync("Intro");
//     return host.Run();               // until Application::Quit or the window closes

#include "engine/core/World.h"
#include "engine/platform/IHost.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine
{

class Graphics;

class SdlHost : public IHost
{
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr double TARGET_FRAME_SECONDS = 1.0 / 60.0;
    static constexpr float MAX_DELTA = 0.1f;

    // Throws std::runtime_error when no window can be made.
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

    // Posts a press or release of the left mouse button at a point of the screen (in pixels) to
    // the window's event queue, as the window system would: it is taken in the next frame.
    void PostMouseButton(bool pressed, Vector2 pixels);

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
    void SetPaused(bool paused);
    // Sees each event as it is queued (the browser build: a tab sent to the background).
    static int WatchEvent(void* host, SDL_Event* event);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Graphics> _graphics;
    World _world;
    std::uint64_t _lastCounter = 0;
    bool _vsync = false;
    bool _paused = false;
    bool _drawn = false;
    float _fixedStep = 0.0f;
    Vector2 _pointer{};
};

} // namespace Engine
