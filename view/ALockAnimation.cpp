/*
 * Lets animations take turns on a board cell: a request item files its claim once in OnStart and
 * then asks on each step whether it holds the lock, and a release item gives the claim up in its
 * single step.
 */
#include "view/ALockAnimation.h"

#include "view/IAnimatedBlockView.h"
#include "view/ICellLockBoard.h"

#include <stdexcept>

namespace Vantrel::Gameplay::View
{

ICellLockBoard& ALockAnimation::Board() const
{
    ICellLockBoard* board = BlockView->LockBoard();
    if (board == nullptr)
    {
        throw std::logic_error("Cell lock of a block view without a board view at " + Position.ToString());
    }
    return *board;
}

void RequestLockAnimation::OnStart()
{
    Board().RequestLock(*BlockView, Position);
}

AnimProgress RequestLockAnimation::OnUpdate(float)
{
    return {Board().HasLock(*BlockView, Position), 0.0f};
}

AnimProgress ReleaseLockAnimation::OnUpdate(float)
{
    Board().ReleaseLock(*BlockView, Position);
    return {true, 0.0f};
}

} // namespace Vantrel::Gameplay::View
