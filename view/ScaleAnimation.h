/*
 * A tween that reads the starting scale once and then writes a straight blend of it and the end
 * scale for each progress value, looking its target up again at every step.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "view/ATweenAnimation.h"

namespace Vantrel::Gameplay::View
{

// Scales a transform (local scale) from its scale when the tween starts to Scale.
// A destroyed target is left alone.
class ScaleAnimation final : public ATargetTweenAnimation<Engine::Handle<Engine::Transform>>
{
public:
    ScaleAnimation(Engine::Transform& target, Engine::Vector3 scale, const AnimSettings& settings)
        : ATargetTweenAnimation(Engine::Handle<Engine::Transform>(&target), settings), Scale(scale)
    {
    }

    // The end scale itself, not a factor on the starting one.
    Engine::Vector3 Scale;

protected:
    void OnStart() override
    {
        if (Engine::Transform* transform = Target.Get())
        {
            _startScale = transform->LocalScale();
        }
    }
    void SetProgress(float progress) override
    {
        if (Engine::Transform* transform = Target.Get())
        {
            // From 1 to 0.5 at progress 0.25 the result is 1 * 0.75 + 0.5 * 0.25 = 0.875. Nothing
            // is clamped here, so progress above 1 overshoots.
            const float rest = 1.0f - progress;
            transform->SetLocalScale({_startScale.x * rest + Scale.x * progress,
                                      _startScale.y * rest + Scale.y * progress,
                                      _startScale.z * rest + Scale.z * progress});
        }
    }
    void OnEnd() override {}

private:
    Engine::Vector3 _startScale{};
};

} // namespace Vantrel::Gameplay::View
