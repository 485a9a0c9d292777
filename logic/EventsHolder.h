#pragma once

#include "logic/BoardEvents.h"
#include "logic/EBoosterType.h"
#include "logic/GameStatusEnums.h"
#include "tools/Event.h"

namespace Vantrel::Gameplay::Logic
{

class AGameState;

// Every notification of a running level. Two-value change events pass (new, old).
struct EventsHolder
{
    Tools::Event<BlockSpawnedEvent> OnSpawnBlock;
    Tools::Event<BlockRemovedEvent> OnRemoveBlock;
    Tools::Event<BlockMovedEvent> OnMoveBlock;
    Tools::Event<BlocksSwappedEvent> OnSwapBlocks;
    // Passed by reference: the record carries the list of merged blocks.
    Tools::Event<const BlockTransformedEvent&> OnTransformBlock;
    Tools::Event<BlocksMatchedEvent> OnMatchBlocks;
    Tools::Event<AGameState*, AGameState*> OnStateChanged;
    Tools::Event<RectRemovalEvent> OnRectRemoval;
    Tools::Event<LineRemovalEvent> OnLineRemoval;
    Tools::Event<EEndGameReason> OnEndGame;
    Tools::Event<EBoosterType> OnBoosterUsed;
    Tools::Event<int, int> OnMovesChanged;
    Tools::Event<int, int> OnScoreChanged;
    Tools::Event<int, int> OnComboMultiplierChanged;
    Tools::Event<EGameStatus, EGameStatus> OnGameStatusChanged;
    // Raised on a victory with moves left, before the bonus is added to the score.
    Tools::Event<MovesLeftBonusEvent> OnMovesLeftBonus;
    // Raised when a board without possible moves has been shuffled.
    Tools::Event<const BoardShuffledEvent&> OnBoardShuffled;
};

} // namespace Vantrel::Gameplay::Logic
