#pragma once

#include "gameplay/LevelEndSummary.h"
#include "ui/LevelConditionViewLayout.h"
#include "ui/LevelStarsLayout.h"
#include "uikit/UiNode.h"

namespace Vantrel
{

// What the win and the lose panels share: the row of three stars (StarsRow) and the row of goals.
struct EndPanelParts : StarsRowParts
{
    Engine::Handle<Engine::Transform> Goals;
    ConditionViewParts Goal;
};

UiKit::UiNode GoalsRow(EndPanelParts& parts);

// Adds the stars handler and the goal view template to the built rows.
LevelEndSummary MakeSummary(EndPanelParts& parts);

} // namespace Vantrel
