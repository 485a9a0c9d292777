/*
 * Raises board change records as game events. Each Invoke reaches through the board to its game's
 * event holder and fires the one event for its record type, with the record as argument; virtual
 * dispatch makes that choice, so callers need only an IBoardEvent.
 */
#include "logic/BoardEvents.h"

#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"

namespace Vantrel::Gameplay::Logic
{

void BlockSpawnedEvent::Invoke(Board& board) const
{
    board.Game.Events->OnSpawnBlock.Invoke(*this);
}

void BlockRemovedEvent::Invoke(Board& board) const
{
    board.Game.Events->OnRemoveBlock.Invoke(*this);
}

void BlockMovedEvent::Invoke(Board& board) const
{
    board.Game.Events->OnMoveBlock.Invoke(*this);
}

void BlocksSwappedEvent::Invoke(Board& board) const
{
    board.Game.Events->OnSwapBlocks.Invoke(*this);
}

void BlockTransformedEvent::Invoke(Board& board) const
{
    board.Game.Events->OnTransformBlock.Invoke(*this);
}

void BlocksMatchedEvent::Invoke(Board& board) const
{
    board.Game.Events->OnMatchBlocks.Invoke(*this);
}

} // namespace Vantrel::Gameplay::Logic
