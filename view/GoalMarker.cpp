/*
 * Restarts a half-sine scale bounce for each block sent off, and finds a condition's marker by
 * walking the list.
 */
#include "view/GoalMarker.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Vantrel::Gameplay::View
{

void GoalMarker::OnCollected()
{
    ++_collected;
    _bounce = 0.0f;
}

void GoalMarker::Update(float deltaTime)
{
    if (_bounce >= BOUNCE_SECONDS)
    {
        return;
    }
    // The clamp makes the last step land on sin(pi), which brings the scale back to 1; halfway, at
    // 0.15 s, it is 1.25.
    _bounce = std::min(BOUNCE_SECONDS, _bounce + deltaTime);
    const float scale = 1.0f + BOUNCE_SCALE * std::sin(Engine::PI * _bounce / BOUNCE_SECONDS);
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

void GoalMarkers::Add(const Logic::Condition& condition, GoalMarker& marker)
{
    _markers.emplace_back(&condition, &marker);
}

IGoalWidget* GoalMarkers::GetConditionWidget(const Logic::Condition& condition)
{
    for (const auto& [owner, marker] : _markers)
    {
        // Compares addresses, so an equal copy of a condition finds no marker.
        if (owner == &condition)
        {
            return marker.Get();
        }
    }
    return nullptr;
}

} // namespace Vantrel::Gameplay::View
