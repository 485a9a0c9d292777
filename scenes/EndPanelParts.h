#pragma once

#include "gameplay/LevelEndSummary.h"
#include "scenes/ConditionViewTemplate.h"
#include "scenes/UiNode.h"

namespace Vantrel::Scenes
{

// What the win and the lose panels share: the row of three stars and the row of goals.
struct EndPanelParts
{
    Engine::Handle<Engine::GameObject> Stars;
    Engine::Handle<Engine::GameObject> Gray[3];
    Engine::Handle<Engine::GameObject> Gold[3];
    Engine::Handle<Engine::Transform> Goals;
    ConditionViewParts Goal;
};

UiNode StarsRow(EndPanelParts& parts);
UiNode GoalsRow(EndPanelParts& parts);

// Adds the stars handler to the built row of stars.
LevelStarsHandler* MakeStarsHandler(EndPanelParts& parts);
// Adds the stars handler and the goal view template to the built rows.
LevelEndSummary MakeSummary(EndPanelParts& parts);

} // namespace Vantrel::Scenes
