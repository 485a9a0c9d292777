#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "ui/LevelStarsHandler.h"
#include "uikit/UiNode.h"

namespace Vantrel
{

// The row of a level's three stars (the middle one larger and higher), as the level panel and
// the end panels show it: each star gray, with its gold one over it.
struct StarsRowParts
{
    Engine::Handle<Engine::GameObject> Stars;
    Engine::Handle<Engine::GameObject> Gray[3];
    Engine::Handle<Engine::GameObject> Gold[3];
};

UiKit::UiNode StarsRow(StarsRowParts& parts);

// Adds the stars handler to the built row of stars.
LevelStarsHandler* MakeStarsHandler(StarsRowParts& parts);

} // namespace Vantrel
