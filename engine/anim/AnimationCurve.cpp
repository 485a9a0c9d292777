/*
 * Builds keyframe curves and samples them: keys go in through AddKey, which keeps them sorted by
 * time, and Evaluate relies on that order to find the pair around a given time by binary search.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace Engine
{

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, bool smooth) : Smooth(smooth)
{
    for (const Keyframe& key : keys)
    {
        AddKey(key.Time, key.Value);
    }
}

AnimationCurve AnimationCurve::Linear()
{
    return AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
}

AnimationCurve AnimationCurve::EaseInOut()
{
    return AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}, true);
}

AnimationCurve AnimationCurve::Constant(float value)
{
    return AnimationCurve({{0.0f, value}});
}

void AnimationCurve::AddKey(float time, float value)
{
    // upper_bound puts a new key after those of equal time, so keys that share a time keep their
    // insertion order and form a step.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.Time; });
    _keys.insert(it, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time, float defaultValue) const
{
    if (_keys.empty())
    {
        return defaultValue;
    }
    if (time <= _keys.front().Time)
    {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time)
    {
        return _keys.back().Value;
    }
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.Time - a.Time;
    float t = span > 0.0f ? (time - a.Time) / span : 1.0f;
    if (Smooth)
    {
        // Smoothstep flattens the slope at both keys: a quarter of the way, t = 0.25 becomes
        // 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 stay put.
        t = t * t * (3.0f - 2.0f * t);
    }
    return a.Value + (b.Value - a.Value) * t;
}

} // namespace Engine
