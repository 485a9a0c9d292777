#pragma once

#include "engine/anim/AnimationCurve.h"

#include <string>
#include <vector>

namespace Engine
{

// A named moment of a clip; the animator calls what is bound to the name when playback
// passes it.
struct AnimationEvent
{
    float Time = 0.0f;
    std::string Name;
};

// A procedural clip: curves over time (seconds) for the animated object's local pose, relative
// to its rest pose. Scale multiplies the rest scale (ScaleX and ScaleY further per axis),
// Rotation adds degrees, OffsetX and OffsetY add to the rest position, Alpha sets the object's
// alpha. An empty curve leaves that part alone.
struct AnimationClip
{
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;

    AnimationCurve Scale;
    AnimationCurve ScaleX;
    AnimationCurve ScaleY;
    AnimationCurve Rotation;
    AnimationCurve OffsetX;
    AnimationCurve OffsetY;
    AnimationCurve Alpha;

    std::vector<AnimationEvent> Events;
};

} // namespace Engine
