#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

using namespace Engine;

// The source that pressed holds the pointer: other fingers and the mouse cannot press, move or
// release it until that source lets go.
TEST(PointerSources, TheHoldingSourceOwnsTheGesture)
{
    HeadlessHost host;
    const PointerInput& pointer = host.GetWorld().Pointer();

    host.TouchDown(3, {100, 100});
    host.Step();
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_EQ(pointer.HeldBy(), 3);

    host.TouchDown(4, {400, 400}); // a second finger
    host.Press({300, 300});        // the mouse
    host.TouchMove(4, {410, 410});
    host.Step();
    EXPECT_FALSE(pointer.PressedThisFrame());
    EXPECT_EQ(pointer.Position(), (Vector2{100, 100}));

    host.TouchMove(3, {150, 100});
    host.TouchUp(4, {410, 410});
    host.Step();
    EXPECT_TRUE(pointer.Held());
    EXPECT_EQ(pointer.Position(), (Vector2{150, 100}));

    host.TouchUp(3, {160, 100});
    host.Step();
    EXPECT_TRUE(pointer.ReleasedThisFrame());
    EXPECT_EQ(pointer.Position(), (Vector2{160, 100}));

    // Free again: the mouse hovers and presses.
    host.MoveTo({20, 30});
    host.Step();
    EXPECT_EQ(pointer.Position(), (Vector2{20, 30}));
    host.Press({20, 30});
    host.Step();
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_EQ(pointer.HeldBy(), PointerInput::MOUSE);
}

TEST(Keys, PressKeyIsDownForOneFrameThenUp)
{
    HeadlessHost host;
    const KeyboardInput& keyboard = host.GetWorld().Keyboard();
    host.PressKey(Key::R);
    host.Step();
    EXPECT_TRUE(keyboard.PressedThisFrame(Key::R));
    EXPECT_TRUE(keyboard.Held(Key::R));
    host.Step();
    EXPECT_FALSE(keyboard.PressedThisFrame(Key::R));
    EXPECT_FALSE(keyboard.Held(Key::R));
    EXPECT_FALSE(keyboard.PressedThisFrame(Key::Escape));
}
