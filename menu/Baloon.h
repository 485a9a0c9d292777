#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine
{
class RectTransform;
}

namespace Vantrel
{

// A balloon of the menu scenery on a user-interface object: it rises at a steady speed and,
// each time it reaches one height, starts again from another.
class Baloon final : public Engine::Component
{
public:
    // Set-up: the speed in canvas units per second, the height it starts again from and the
    // height at or above which it does.
    void SetMotion(float speed, float resetToHeight, float resetAtHeight);

    float Distance() const { return _distance; }

protected:
    // Remembers the anchored position the balloon was placed at.
    void Start() override;
    void Update(float deltaTime) override;

private:
    float _speed = 0.0f;
    float _resetToHeight = 0.0f;
    float _resetAtHeight = 0.0f;
    Engine::Vector2 _initialPosition{};
    float _distance = 0.0f;
    Engine::RectTransform* _rectTransform = nullptr; // of its own object
};

} // namespace Vantrel
