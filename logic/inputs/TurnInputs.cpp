#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/inputs/ATurnInput.h"
#include "logic/inputs/Player.h"
#include "logic/states/GameStateMachine.h"
#include "logic/states/ResolveChainsGameState.h"

#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

// The typed lookup is an unchecked cast, so the state registered under ResolveChains must be a
// ResolveChainsGameState. FindState throws if no state has that ID.
ATurnInput::ATurnInput(GameInstance& game)
    : Game(game),
      _resolveState(game.StateMachine->FindState<ResolveChainsGameState>(EGameStateID::ResolveChains))
{
}

void ABoosterTurnInput::ReportBoosterUsed()
{
    Game.Events->OnBoosterUsed.Invoke(BoosterType);
}

bool DefaultTurnInput::DoubleTap(Position position)
{
    // The bounds are tested first, so the board is never asked to interact with a cell outside it.
    if (!position.IsValid(*Game.Board) || !Game.Board->Interact(position))
    {
        return false;
    }
    Game.Player->EndTurn();
    return true;
}

// Tries a direct interaction of the two blocks first, then an ordinary swap that must form a
// chain. From (2, 3) downwards the target is (2, 4): the blocks trade places, both cells are
// searched, and a valid chain at either one ends the turn.
bool DefaultTurnInput::Match(Position fromPosition, EDirection direction)
{
    Board& board = *Game.Board;
    const Position target = fromPosition.Translate(direction, 1);
    if (!board.CanInteract(fromPosition, target))
    {
        return false;
    }
    if (board.Interact(fromPosition, target))
    {
        Game.Player->EndTurn();
        return true;
    }
    board.Swap(target, fromPosition, false);
    bool pushed = false;
    for (const Position& position : {fromPosition, target})
    {
        // Both ends are searched, as the swap can complete a chain at each of them.
        if (auto chain = board.GetChain(position.X, position.Y); chain && chain->IsValid())
        {
            _resolveState.PushChain(std::move(*chain));
            pushed = true;
        }
    }
    if (pushed)
    {
        Game.Player->EndTurn();
    }
    else
    {
        // Without a chain the same swap is made again, which restores the board. No move is spent,
        // yet the gesture still counts as handled and returns true.
        board.Swap(target, fromPosition, false);
    }
    return true;
}

bool BoosterHammerTurnInput::Tap(Position position)
{
    Board& board = *Game.Board;
    if (!position.IsValid(board))
    {
        return false;
    }
    // The Over layer comes first, so a block lying on top takes the strike before the one in the
    // Main layer.
    Block* target = board.GetLayer(ELayerID::Over).GetBlock(position);
    if (target == nullptr)
    {
        target = board.GetLayer(ELayerID::Main).GetBlock(position);
    }
    // A strike that the board would refuse (a droppable away from a drop point) is no use.
    if (target == nullptr || !board.CanHit(target))
    {
        return false;
    }
    Game.DeathManager->Remove(target, nullptr, EAbilityTrigger::None, EAbilityType::None);
    Game.Player->EndTurn();
    // EndTurn may run the whole cascade before it returns, so listeners can hear of the booster
    // after the events of that cascade.
    ReportBoosterUsed();
    return true;
}

void BlockSwapTurnInput::CopyFrom(const ATurnInput& other)
{
    // The cast relies on the caller pairing inputs of the same type, as Player::CopyFrom does by
    // index. A half-made selection is carried over with it.
    const auto& input = static_cast<const BlockSwapTurnInput&>(other);
    m_FirstSelected = input.m_FirstSelected;
    m_FirstPosition = input.m_FirstPosition;
}

bool BlockSwapTurnInput::Tap(Position position)
{
    // Either end must be a block that the ordinary swap could move: not a hole, an empty
    // cell, an immovable block or a covered one. A refused tap keeps the first selection.
    Board& board = *Game.Board;
    if (!m_FirstSelected)
    {
        if (!board.IsSwappable(position))
        {
            return false;
        }
        m_FirstPosition = position;
        m_FirstSelected = true;
    }
    else if (position.X == m_FirstPosition.X && position.Y == m_FirstPosition.Y)
    {
        m_FirstSelected = false;
    }
    else
    {
        if (!board.CanInteract(m_FirstPosition, position))
        {
            return false;
        }
        // Cleared before EndTurn, which can bring the level back to player input before it
        // returns.
        m_FirstSelected = false;
        board.Swap(m_FirstPosition, position, false);
        Game.Player->EndTurn();
    }
    ReportBoosterUsed();
    return true;
}

bool TransformBlockTurnInput::Tap(Position position)
{
    Board& board = *Game.Board;
    if (!position.IsValid(board))
    {
        return false;
    }
    Block* block = board.GetLayer(ELayerID::Main).GetBlock(position);
    if (block == nullptr || board.IsCovered(position.X, position.Y))
    {
        return false;
    }
    // Only colour blocks are turned: a blocker (a stone, a boulder) stays one, a droppable only
    // leaves through a drop point, and a special of no colour would gain nothing.
    if (!EBlockGroupExt::IsColor(block->Definition()->BlockGroup))
    {
        return false;
    }
    board.Transform(block, BlockDefinition, nullptr);
    board.ClearImmuneBlocks();
    if (AutoRemove)
    {
        Game.DeathManager->Remove(block, nullptr, EAbilityTrigger::None, EAbilityType::None);
        Game.Player->EndTurn();
    }
    else
    {
        Game.Player->SetDefaultInput();
    }
    ReportBoosterUsed();
    return true;
}

} // namespace Vantrel::Gameplay::Logic
