#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Vantrel
{

// Turns its object steadily, clockwise, while it is active: the sign of something under way.
class Spinner final : public Engine::Component
{
public:
    float DegreesPerSecond = 240.0f;

protected:
    void Update(float deltaTime) override
    {
        Engine::Transform* transform = GetTransform();
        transform->SetLocalRotation(
            std::fmod(transform->LocalRotation() - DegreesPerSecond * deltaTime, 360.0f));
    }
};

} // namespace Vantrel
