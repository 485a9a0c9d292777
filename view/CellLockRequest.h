#pragma once

#include "logic/Position.h"

namespace Vantrel::Gameplay::View
{

class IAnimatedBlockView;

// One queued claim of a block view on a board cell.
struct CellLockRequest
{
    const IAnimatedBlockView* BlockView = nullptr;
    Logic::Position Position;
};

} // namespace Vantrel::Gameplay::View
