#pragma once

#include "engine/core/World.h"

namespace Engine
{

// The current world's frame time, for code that is not handed the delta time.
struct Time
{
    static float DeltaTime() { return World::Current().DeltaTime(); }
    static double Now() { return World::Current().Time(); }
    static std::uint64_t FrameCount() { return World::Current().FrameCount(); }
};

// The current world's primary pointer and keyboard.
struct Input
{
    static bool PressedThisFrame() { return World::Current().Pointer().PressedThisFrame(); }
    static bool ReleasedThisFrame() { return World::Current().Pointer().ReleasedThisFrame(); }
    static bool Held() { return World::Current().Pointer().Held(); }
    static Vector2 Position() { return World::Current().Pointer().Position(); }
    static bool GetKeyDown(Key key) { return World::Current().Keyboard().PressedThisFrame(key); }
};

} // namespace Engine
