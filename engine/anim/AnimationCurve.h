#pragma once

#include <initializer_list>
#include <vector>

namespace Engine
{

struct Keyframe
{
    float Time = 0.0f;
    float Value = 0.0f;
};

// A curve of keys evaluated by time (or progress), interpolated linearly between keys
// (Smooth: with a smoothstep ease between each pair), held flat before the first and after
// the last key. An empty curve evaluates to its default value.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys, bool smooth = false);

    // 0 to 1 over [0, 1].
    static AnimationCurve Linear();
    // 0 to 1 over [0, 1], easing in and out.
    static AnimationCurve EaseInOut();
    static AnimationCurve Constant(float value);

    void AddKey(float time, float value);
    bool Empty() const { return _keys.empty(); }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    float Length() const { return _keys.empty() ? 0.0f : _keys.back().Time; }
    bool Smooth = false;

    float Evaluate(float time, float defaultValue = 0.0f) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Engine
