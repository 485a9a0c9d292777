/*
 * Drives the SDL window host by pushing events into SDL's queue and running frames, then reads the
 * result from the world's pointer, keyboard, clock and draw count. Input has no effect until
 * RunFrame takes it from the queue, so each push is followed by a frame before it is checked. The
 * dummy video driver has to be chosen before the host is constructed, because SDL reads the
 * variable when its video starts. Listeners on the application-wide pause event are local objects
 * and must be removed before they go out of scope.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlHost.h"
#include "engine/render/Graphics.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{
// Keeps the whole sequence of pause values, not just the last, so that a notice sent twice would
// show.
struct Recorder
{
    int Clicks = 0;
    std::vector<bool> Pauses;
    void OnClick() { ++Clicks; }
    void OnPause(bool paused) { Pauses.push_back(paused); }
};

// The event starts zeroed, so its mouse id is not SDL_TOUCH_MOUSEID and the host takes it for a
// real mouse. SDL copies the event when it is pushed, so a local variable is enough.
void PushMouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.windowID = 0;
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 which)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    SDL_PushEvent(&event);
}
} // namespace

// The window back end on SDL's dummy video driver: no display is needed.
TEST(SdlWindow, MouseClicksReachButtonsAndFocusPauses)
{
    // The final 1 replaces a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlHost host("Burrowburst test");
    World& world = host.GetWorld();
    EXPECT_EQ(world.ScreenWidth(), SdlHost::DEFAULT_WIDTH);
    EXPECT_EQ(world.ScreenHeight(), SdlHost::DEFAULT_HEIGHT);

    Recorder recorder;
    Application::OnApplicationPause().AddListener(&recorder, &Recorder::OnPause);
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = GameObject::CreateUI("Button", canvas->GetTransform());
    button->GetRectTransform()->Place({0.5f, 0.5f}, {400, 200});
    button->AddComponent<Image>()->Tint = Color::FromHex(0x4caf50);
    button->AddComponent<Button>()->OnClick.AddListener(&recorder, &Recorder::OnClick);

    host.RunFrame();
    // This is the centre of the window, where the button lies. Press and release go into separate
    // frames so that the press can be seen on its own.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    host.RunFrame();
    EXPECT_TRUE(world.Pointer().PressedThisFrame());
    PushMouse(SDL_MOUSEBUTTONUP, 270, 480);
    host.RunFrame();
    EXPECT_EQ(recorder.Clicks, 1);
    // A press outside the button clicks nothing.
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // Press and release may also share a frame; the count must still stay at 1.
    PushMouse(SDL_MOUSEBUTTONUP, 10, 10);
    host.RunFrame();
    EXPECT_EQ(recorder.Clicks, 1);

    // Losing focus and being minimized both mean a pause, but together they must give a single
    // true; restoring the window then gives a single false.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    host.RunFrame();
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    host.RunFrame();
    EXPECT_EQ(recorder.Pauses, (std::vector<bool>{true, false}));
    // The event is reached through a static call and outlives the recorder, which is local to this
    // test.
    Application::OnApplicationPause().RemoveListener(&recorder, &Recorder::OnPause);

    // The frame can be saved.
    const std::string path = std::string(BB_BINARY_DIR) + "/engine_sdl_frame.png";
    EXPECT_TRUE(host.SavePNG(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(world.Time(), 0.0);
}

namespace
{
// SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

// A repeat other than 0 marks a key-down that SDL sends because the key is being held.
void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    SDL_PushEvent(&event);
}
} // namespace

// Touches drive the pointer like the mouse: the first finger holds it, a second finger and the
// mouse events SDL makes up from touches are left out; keys arrive once per press.
TEST(SdlWindow, FirstTouchIsThePointerAndKeysArriveOncePerPress)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlHost host("Burrowburst test");
    World& world = host.GetWorld();
    const PointerInput& pointer = world.Pointer();

    // In a window of 540 by 960, 0.5 across is pixel 270 and 0.25 down is pixel 240.
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    host.RunFrame();
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_EQ(pointer.HeldBy(), 7);
    EXPECT_FLOAT_EQ(pointer.Position().x, 270.0f);
    EXPECT_FLOAT_EQ(pointer.Position().y, 240.0f);

    PushFinger(SDL_FINGERDOWN, 8, 0.1f, 0.1f); // a second finger
    // The touch mouse id marks this as a copy of a touch. Its position is 0,0, so accepting it
    // would show as a new press or a jump of the pointer.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.button = SDL_BUTTON_LEFT;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&synthetic);
    // Only finger 7 moves the pointer: 0.6 * 540 = 324. Finger 8 at 0.1 would have put it at 54.
    PushFinger(SDL_FINGERMOTION, 7, 0.6f, 0.25f);
    host.RunFrame();
    EXPECT_FALSE(pointer.PressedThisFrame());
    EXPECT_FLOAT_EQ(pointer.Position().x, 324.0f);

    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONUP;
    right.button.button = SDL_BUTTON_RIGHT; // another button's release changes nothing either
    SDL_PushEvent(&right);
    PushFinger(SDL_FINGERUP, 8, 0.1f, 0.1f); // nor does the other finger's
    host.RunFrame();
    EXPECT_TRUE(pointer.Held());
    PushFinger(SDL_FINGERUP, 7, 0.6f, 0.3f);
    host.RunFrame();
    EXPECT_TRUE(pointer.ReleasedThisFrame());
    EXPECT_FALSE(pointer.Held());

    PushKey(SDL_KEYDOWN, SDLK_r);
    host.RunFrame();
    EXPECT_TRUE(world.Keyboard().PressedThisFrame(Key::R));
    PushKey(SDL_KEYDOWN, SDLK_r, 1); // a repeat is no new press
    host.RunFrame();
    EXPECT_FALSE(world.Keyboard().PressedThisFrame(Key::R));
    // The repeat leaves the key held; only the key-up below ends that.
    EXPECT_TRUE(world.Keyboard().Held(Key::R));
    // A release and another key's press in one frame must both be taken.
    PushKey(SDL_KEYUP, SDLK_r);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    host.RunFrame();
    EXPECT_FALSE(world.Keyboard().Held(Key::R));
    EXPECT_TRUE(world.Keyboard().PressedThisFrame(Key::Escape));
}

// The host's own mouse (as a scripted player drives the window) goes through the window's event
// queue and arrives in screen pixels; a fixed step advances the world by exactly that much a frame.
TEST(SdlWindow, ItsOwnMouseTakesTheEventQueueAndAFixedStepSetsTheFrameTime)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlHost host("Burrowburst test");
    World& world = host.GetWorld();
    const PointerInput& pointer = world.Pointer();

    host.Press({100.0f, 200.0f});
    EXPECT_FALSE(pointer.Held()); // not before the frame takes its events
    host.RunFrame();
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_EQ(pointer.HeldBy(), PointerInput::MOUSE);
    EXPECT_FLOAT_EQ(pointer.Position().x, 100.0f);
    EXPECT_FLOAT_EQ(pointer.Position().y, 200.0f);
    // A move and a wheel turn queued for the same frame both arrive, and the button stays held.
    host.MoveTo({150.0f, 260.0f});
    host.Wheel(1.5f);
    host.RunFrame();
    EXPECT_TRUE(pointer.Held());
    EXPECT_FLOAT_EQ(pointer.Position().x, 150.0f);
    EXPECT_FLOAT_EQ(pointer.Position().y, 260.0f);
    EXPECT_FLOAT_EQ(pointer.WheelDelta(), 1.5f);
    host.Release();
    host.RunFrame();
    EXPECT_TRUE(pointer.ReleasedThisFrame());
    // Release takes no position, so the pointer stays where the last move left it.
    EXPECT_FLOAT_EQ(pointer.Position().x, 150.0f);

    host.SetFixedStep(0.25f);
    // The earlier frames have already moved the clock, so only the difference counts: two frames
    // of 0.25 s give 0.5 s, however long they really took.
    const double before = world.Time();
    host.RunFrame();
    host.RunFrame();
    EXPECT_DOUBLE_EQ(world.Time() - before, 0.5);
}

namespace
{
// For events whose type says everything, such as the lifecycle events below.
void PushEvent(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

struct PauseRecorder
{
    std::vector<bool> Pauses;
    void OnPause(bool paused) { Pauses.push_back(paused); }
};
} // namespace

// A phone's lifecycle: sent to the background, the window draws nothing, sounds pause and the
// game is told once; back in front, it draws again and sounds go on. A still frame is not drawn
// again; a press is.
TEST(SdlWindow, TheBackgroundDrawsNothingAndAStillFrameIsDrawnOnce)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlHost host("Burrowburst test");
    PauseRecorder recorder;
    Application::OnApplicationPause().AddListener(&recorder, &PauseRecorder::OnPause);
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* square = GameObject::CreateUI("Square", canvas->GetTransform());
    square->GetRectTransform()->Place({0.5f, 0.5f}, {400, 200});
    square->AddComponent<Image>()->Tint = Color::FromHex(0x4caf50);

    // Runs a few frames more than STEADY_FRAMES, so that drawing has stopped before the count is
    // taken.
    for (int frame = 0; frame < Graphics::STEADY_FRAMES + 4; ++frame)
    {
        host.RunFrame();
    }
    const std::uint64_t still = host.FramesDrawn();
    EXPECT_GE(still, 1u);
    for (int frame = 0; frame < 30; ++frame)
    {
        host.RunFrame();
    }
    EXPECT_EQ(host.FramesDrawn(), still) << "nothing changed, nothing drawn";
    // With nothing to draw, the host reports a time to wait instead of asking to run on at once.
    EXPECT_GT(host.WaitMilliseconds(), 0);

    PushEvent(SDL_APP_WILLENTERBACKGROUND);
    PushEvent(SDL_APP_DIDENTERBACKGROUND);
    // Without this change, an unchanged count could come from the picture being still; with it,
    // only being in the background explains why nothing is drawn.
    square->GetRectTransform()->Place({0.5f, 0.5f}, {300, 200}); // would change the frame
    for (int frame = 0; frame < 10; ++frame)
    {
        host.RunFrame();
    }
    EXPECT_TRUE(host.InBackground());
    EXPECT_TRUE(AudioSystem::IsPaused());
    EXPECT_EQ(host.FramesDrawn(), still);
    EXPECT_EQ(host.WaitMilliseconds(), SdlHost::BACKGROUND_WAIT_MS)
        << "in the background the host waits for events";

    PushEvent(SDL_APP_WILLENTERFOREGROUND);
    PushEvent(SDL_APP_DIDENTERFOREGROUND);
    host.RunFrame();
    EXPECT_FALSE(host.InBackground());
    EXPECT_FALSE(AudioSystem::IsPaused());
    // The first frame in front draws exactly once, with the square's new size.
    EXPECT_EQ(host.FramesDrawn(), still + 1);
    // Each change of state sends two SDL events but only one notice.
    EXPECT_EQ(recorder.Pauses, (std::vector<bool>{true, false}));
    Application::OnApplicationPause().RemoveListener(&recorder, &PauseRecorder::OnPause);

    // The return to the front started drawing again, so the picture has to settle before the next
    // count.
    for (int frame = 0; frame < Graphics::STEADY_FRAMES + 4; ++frame)
    {
        host.RunFrame();
    }
    const std::uint64_t settled = host.FramesDrawn();
    // The press misses the square and changes nothing in the scene, so the extra frame comes from
    // the input itself.
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    host.RunFrame();
    EXPECT_EQ(host.FramesDrawn(), settled + 1) << "a press is drawn";
    PushMouse(SDL_MOUSEBUTTONUP, 10, 10);
    host.RunFrame();
}
