#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Vantrel
{

// A cloud of the menu scenery; its MovementController drifts it. It picks its own speed.
class Cloud final : public Engine::Component
{
public:
    // The lowest and highest speed, canvas units per second.
    Engine::Vector2 SpeedRange{20.0f, 150.0f};
    float Speed = 100.0f;
    // True while moving right.
    bool Dir = false;

protected:
    // Speed becomes a uniformly random value in SpeedRange.
    void Start() override;
};

} // namespace Vantrel
