#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/DataAsset.h"
#include "view/PositionCurveProvider.h"

namespace Vantrel::Gameplay::View
{

// The board view's authored pieces: the templates of the cell tiles and the two curved paths of
// blocks leaving the board.
class GameplayVisualRegistry : public Kestrum::DataAsset
{
public:
    // The tile of an ordinary cell; with AlternateTilePrefab set, the cells whose column and row
    // add up to an odd number take that one instead (a chequered board).
    Engine::Handle<Engine::GameObject> TilePrefab;
    Engine::Handle<Engine::GameObject> AlternateTilePrefab;
    // The tile of a drop-point cell.
    Engine::Handle<Engine::GameObject> DropPointPrefab;
    // The flight of a collected block to its goal and the throw-off of a removed one.
    PositionCurveProvider CollectCurve;
    PositionCurveProvider DiscardCurve;
};

} // namespace Vantrel::Gameplay::View
