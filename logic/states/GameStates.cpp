/*
 * Does the work of the states that frame a turn: filling the board, clearing drop points, judging
 * the level, announcing its end and preparing for the next move. Most pass control on as the last
 * step of their entry. PlayerInput and Results ask for nothing, so the machine rests there: the
 * first until the player ends a turn, the second because the level is over.
 */
#include "logic/states/GameStates.h"

#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"

#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

void BoardSetupGameState::OnEnter()
{
    Board& board = *Game.Board;
    const BoardDefinition& definition = board.Definition;
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            const CellDefinition* cell = definition.GetCell(x, y);
            if (cell == nullptr || !ECellTypExt::CanSpawnOn(cell->Type))
            {
                continue;
            }
            for (ELayerID layer : {ELayerID::Main, ELayerID::Back, ELayerID::Over})
            {
                if (const BlockDefinition* preset = cell->GetDefinition(layer))
                {
                    board.SpawnBlock(Position(x, y, layer), preset);
                }
            }
        }
    }
    // Only the Main layer decides here: a Default cell with nothing but an Over preset still
    // receives a random block in Main.
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            const CellDefinition* cell = definition.GetCell(x, y);
            if (cell != nullptr && cell->Type == ECellType::Default && cell->MainLayer == nullptr)
            {
                board.SpawnRandomBlock(Position(x, y, ELayerID::Main), true);
            }
        }
    }
    SetState(EGameStateID::Gravity);
}

// The drop points are gathered once, so the board must have its cell types by now, and a later
// change of a cell's type would not be noticed.
ResolveDropPointsGameState::ResolveDropPointsGameState(GameInstance& game)
    : AGameState(game, EGameStateID::ResolveDropPoints)
{
    const Board& board = *game.Board;
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            if (ECellTypExt::IsDropPoint(board.GetCellType(x, y)))
            {
                _dropPoints.emplace_back(x, y, ELayerID::Main);
            }
        }
    }
}

// Takes droppable blocks that have reached a drop point off the board; other blocks on such cells
// stay. This precedes ResolveChains, so chains queued by the player's swap are resolved only after
// the drop points have been cleared.
void ResolveDropPointsGameState::OnEnter()
{
    const Layer& main = Game.Board->GetLayer(ELayerID::Main);
    for (const Position& cell : _dropPoints)
    {
        Block* block = main.GetBlock(cell);
        if (block != nullptr && EBlockTypeExt::IsDroppable(block->Definition->BlockType))
        {
            Game.DeathManager->Remove(block, nullptr, EAbilityTrigger::None, EAbilityType::None);
        }
    }
    SetState(EGameStateID::ResolveChains);
}

void CheckVictoryGameState::OnEnter()
{
    Game.Status->RecalculateStatus();
    switch (Game.Status->CurrentStatus())
    {
    case EGameStatus::InProgress:
        SetState(EGameStateID::PlayerInput);
        return;
    case EGameStatus::Victory:
    case EGameStatus::Defeat:
        SetState(EGameStateID::Results);
        return;
    }
    // Guards against a status value that the switch does not know, which would otherwise leave the
    // machine resting here without a next state.
    throw std::logic_error("Unhandled game status");
}

// Reports the outcome to listeners and requests no further state. The status must already be
// Victory or Defeat; a level still in progress is an error.
void ResultsGameState::OnEnter()
{
    switch (Game.Status->CurrentStatus())
    {
    case EGameStatus::Victory:
        Game.Events->OnEndGame.Invoke(EEndGameReason::Victory);
        return;
    case EGameStatus::Defeat:
        Game.Events->OnEndGame.Invoke(EEndGameReason::Defeat);
        return;
    case EGameStatus::InProgress:
        break;
    }
    throw std::logic_error("The results state needs a finished level");
}

void DefeatGameState::OnEnter()
{
    Game.Player->Forfeit();
}

PlayerInputGameState::PlayerInputGameState(GameInstance& game)
    : AGameState(game, EGameStateID::PlayerInput), _shuffler(*game.Board)
{
}

void PlayerInputGameState::OnEnter()
{
    Game.Board->ReleaseRemovedBlocks();
    // Replaces a booster input that is still current, so a booster does not stay chosen into the
    // next turn.
    Game.Player->SetDefaultInput();
    // The cascade is over once the player may move again, so the combo starts from zero for the
    // next turn.
    Game.Status->SetCombo(0);
    Board& board = *Game.Board;
    // The list must be rebuilt before it is tested, as the blocks have moved since the last turn.
    // An empty list means that the player has no move, and only then is the board shuffled.
    board.RefreshPossibleInteractions();
    if (board.PossibleInteractions.empty())
    {
        // The shuffler leaves the possible moves rebuilt for the board it leaves.
        if (_shuffler.Shuffle(_shuffled))
        {
            Game.Events->OnBoardShuffled.Invoke(_shuffled);
        }
    }
}

} // namespace Vantrel::Gameplay::Logic
