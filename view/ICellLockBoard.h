#pragma once

#include "logic/Position.h"

namespace Vantrel::Gameplay::View
{

class IAnimatedBlockView;

// The board view's cell locks, as the lock animations use them: per cell, a first-come
// first-served queue of block views (see CellLockList).
class ICellLockBoard
{
public:
    virtual ~ICellLockBoard() = default;
    // Queues a claim of `view` on the cell.
    virtual void RequestLock(IAnimatedBlockView& view, const Logic::Position& position) = 0;
    // Whether the oldest claim on the cell is `view`'s.
    virtual bool HasLock(const IAnimatedBlockView& view, const Logic::Position& position) const = 0;
    // Drops `view`'s oldest claim on the cell, if any.
    virtual void ReleaseLock(IAnimatedBlockView& view, const Logic::Position& position) = 0;
};

} // namespace Vantrel::Gameplay::View
