#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "view/IGoalWidget.h"

#include <utility>
#include <vector>

namespace Vantrel::Gameplay::View
{

// A fixed point where a goal's collected blocks fly to, showing the goal's picture: it bounces
// each time a block sets off towards it. The heads-up display's goal widgets take its place.
class GoalMarker : public Engine::Component, public IGoalWidget
{
public:
    static constexpr float BOUNCE_SECONDS = 0.3f;
    static constexpr float BOUNCE_SCALE = 0.25f;

    void OnCollected() override;
    int CollectedCount() const { return _collected; }

protected:
    void Update(float deltaTime) override;

private:
    float _bounce = BOUNCE_SECONDS;
    int _collected = 0;
};

// The goal markers of a level by condition: the board view's goal widgets until the heads-up
// display exists.
class GoalMarkers : public Engine::Component, public IGoalWidgetProvider
{
public:
    void Add(const Logic::Condition& condition, GoalMarker& marker);
    IGoalWidget* GetConditionWidget(const Logic::Condition& condition) override;

private:
    std::vector<std::pair<const Logic::Condition*, Engine::Handle<GoalMarker>>> _markers;
};

} // namespace Vantrel::Gameplay::View
