#pragma once

namespace Vantrel::Gameplay::Logic
{
struct Condition;
}

namespace Vantrel::Gameplay::View
{

// A goal's widget, as the board view uses it when a block flies to the goal.
class IGoalWidget
{
public:
    virtual ~IGoalWidget() = default;
    // A block has started its flight to this goal.
    virtual void OnCollected() = 0;
    // The block of an OnCollected has reached the goal (after its flight).
    virtual void OnArrived() {}
};

// Where the goals of the level are shown (the heads-up display): the widget of a condition, or
// nullptr when it has none.
class IGoalWidgetProvider
{
public:
    virtual ~IGoalWidgetProvider() = default;
    virtual IGoalWidget* GetConditionWidget(const Logic::Condition& condition) = 0;
};

} // namespace Vantrel::Gameplay::View
