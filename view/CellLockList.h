#pragma once

#include "view/CellLockRequest.h"
#include "view/ICellLockBoard.h"

#include <vector>

namespace Vantrel::Gameplay::View
{

// The cell-lock protocol over an ordered list of requests: per cell the oldest request holds
// the lock; requests for different cells never wait for each other.
class CellLockList final : public ICellLockBoard
{
public:
    void RequestLock(IAnimatedBlockView& view, const Logic::Position& position) override;
    bool HasLock(const IAnimatedBlockView& view, const Logic::Position& position) const override;
    void ReleaseLock(IAnimatedBlockView& view, const Logic::Position& position) override;

    const std::vector<CellLockRequest>& Requests() const { return _requests; }

private:
    std::vector<CellLockRequest> _requests;
};

} // namespace Vantrel::Gameplay::View
