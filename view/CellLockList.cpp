/*
 * Keeps all claims in one list in order of arrival, so that the order alone decides who holds a
 * cell.
 */
#include "view/CellLockList.h"

#include <algorithm>

namespace Vantrel::Gameplay::View
{

void CellLockList::RequestLock(IAnimatedBlockView& view, const Logic::Position& position)
{
    _requests.push_back(CellLockRequest{&view, position});
}

bool CellLockList::HasLock(const IAnimatedBlockView& view, const Logic::Position& position) const
{
    // If A and then B claim a cell, only A has the lock; once A releases, B's request is the first
    // match.
    const auto first =
        std::find_if(_requests.begin(), _requests.end(),
                     [&](const CellLockRequest& request) { return request.Position == position; });
    return first != _requests.end() && first->BlockView == &view;
}

void CellLockList::ReleaseLock(IAnimatedBlockView& view, const Logic::Position& position)
{
    // Removes one request per call, so a view that claimed twice must release twice.
    const auto mine = std::find_if(_requests.begin(), _requests.end(),
                                   [&](const CellLockRequest& request)
                                   { return request.Position == position && request.BlockView == &view; });
    if (mine != _requests.end())
    {
        _requests.erase(mine);
    }
}

} // namespace Vantrel::Gameplay::View
