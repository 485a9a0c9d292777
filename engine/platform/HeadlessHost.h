#pragma once

// HeadlessHost: the engine without a window, for tests and tools. It owns a World, steps it
// frame by frame with a fixed delta time and feeds it pointer input given as screen points
// (pixels, origin top left). Nothing needs a display or a sound card.
//
//     HeadlessHost host;                 // 540 x 960, 1/60 s per frame
//     host.GetWorld().Scenes().LoadSceneAsync("Intro");
//     host.Step();                        // the load completes here
//     host.Click({270, 480});             // press, one frame, release, one frame
//     host.Step(60);
//     host.Render();                      // draws into a software surface
//     host.SavePNG(path);

#include "engine/core/World.h"
#include "engine/platform/IHost.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine
{

class Graphics;

class HeadlessHost : public IHost
{
public:
    static constexpr float DEFAULT_DELTA = 1.0f / 60.0f;

    explicit HeadlessHost(int width = 540, int height = 960, float fixedDelta = DEFAULT_DELTA);
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    World& GetWorld() override { return _world; }
    // One frame with the fixed delta time (no drawing).
    void RunFrame() override { Step(1); }
    float FixedDelta() const { return _fixedDelta; }
    void SetFixedDelta(float delta) { _fixedDelta = delta; }

    // Runs frames with the fixed delta time (queued pointer events arrive in the first).
    void Step(int frames = 1);
    // Runs as many frames as cover the given time.
    void StepSeconds(float seconds);

    // Pointer events of the mouse, delivered at the start of the next frame.
    void Press(Vector2 screenPoint) override;
    void MoveTo(Vector2 screenPoint) override;
    void Release() override;
    void Wheel(float delta) override;
    // Touch events of one finger, delivered at the start of the next frame.
    void TouchDown(PointerInput::Source finger, Vector2 screenPoint);
    void TouchMove(PointerInput::Source finger, Vector2 screenPoint);
    void TouchUp(PointerInput::Source finger, Vector2 screenPoint);
    // Keys, delivered at the start of the next frame; PressKey goes down in the next frame and
    // up in the one after.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void PressKey(Key key);
    // Press, one frame, release, one frame.
    void Click(Vector2 screenPoint);
    // Clicks the middle of an object: its rectangle for an interface object, its position
    // through the main camera otherwise. False (nothing clicked) when it cannot be placed.
    bool Tap(const GameObject& object);
    // Where Tap would press.
    static std::optional<Vector2> ScreenPointOf(const GameObject& object);
    // Press at from, move to to over the given frames (one frame each), release, one frame.
    void Drag(Vector2 from, Vector2 to, int frames = 10);

    void Resize(int width, int height);
    // Raises Application::OnApplicationPause as a phone does when sent away and back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    // Draws the current frame into the software surface (made on first use).
    void Render() override;
    // Saves the last rendered frame as PNG; false (logged) on failure.
    bool SavePNG(const std::string& path) override;
    // The colour of a pixel of the last rendered frame.
    Color Pixel(int x, int y) const;
    // The drawing of the software surface (made on first use).
    Graphics& GetGraphics();

private:
    void EnsureSurface();

    struct PointerEvent
    {
        enum class Kind
        {
            Press,
            Move,
            Release,
            Wheel,
            KeyDown,
            KeyUp
        } Type;
        Vector2 Point;
        float Amount = 0.0f;
        PointerInput::Source Source = PointerInput::MOUSE;
        Engine::Key Key = Engine::Key::Unknown;
    };

    std::unique_ptr<Graphics> _graphics;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    World _world;
    float _fixedDelta;
    Vector2 _pointer{};
    bool _paused = false;
    std::vector<PointerEvent> _events;
    std::vector<Key> _pressedKeys; // by PressKey, to go up a frame after they went down
    std::vector<Key> _releaseNextFrame;
};

} // namespace Engine
