#pragma once

#include "ui/LevelConditionView.h"
#include "uikit/UiNode.h"

namespace Vantrel
{

// The goal view of the goal panel and of the end panels: the goal's picture with its target
// ("x20") below and, when collected, the count so far on a badge.
struct ConditionViewParts
{
    Engine::Handle<Engine::GameObject> Object;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Image> DropPointIcon;
    Engine::Handle<Engine::Text> TargetValue;
    // The target caption shows the goal's status at the end of the level.
    bool WithStatus = false;
};

UiKit::UiNode ConditionView(ConditionViewParts& parts, bool withCollected);

// Adds the LevelConditionView to the built prefab and links its parts.
LevelConditionView* MakeConditionView(const ConditionViewParts& parts);

} // namespace Vantrel
