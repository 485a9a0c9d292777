/*
 * Keeps a level's counters and derives its outcome from them. Each setter ignores an equal value,
 * otherwise stores the new one and then raises its event with (new, old), so a listener reading
 * the status already sees the change.
 */
#include "logic/GameStatus.h"

#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "tools/SaturatingMath.h"

namespace Vantrel::Gameplay::Logic
{

// The multiplier starts at 0, and removals queued while it is 0 score nothing.
GameStatus::GameStatus(GameInstance& game) : Game(game), _moves(game.LevelDefinition.Moves) {}

void GameStatus::SetScore(int newScore)
{
    if (newScore == _score)
    {
        return;
    }
    const int old = _score;
    _score = newScore;
    Game.Events->OnScoreChanged.Invoke(newScore, old);
}

void GameStatus::AddScore(int points)
{
    SetScore(Tools::SaturatingAdd(_score, points));
}

void GameStatus::SetMoves(int newMoves)
{
    if (newMoves == _moves)
    {
        return;
    }
    const int old = _moves;
    _moves = newMoves;
    Game.Events->OnMovesChanged.Invoke(newMoves, old);
}

void GameStatus::SetCombo(int newCombo)
{
    if (newCombo == _comboMultiplier)
    {
        return;
    }
    const int old = _comboMultiplier;
    _comboMultiplier = newCombo;
    Game.Events->OnComboMultiplierChanged.Invoke(newCombo, old);
}

// Works the outcome out afresh on each call, so a lost level returns to InProgress if moves are
// added before the next call.
void GameStatus::RecalculateStatus()
{
    // Goals met with the last move win: victory is decided before the move budget.
    EGameStatus status = EGameStatus::InProgress;
    if (VictoryConditionFulfilled())
    {
        status = EGameStatus::Victory;
    }
    else if (_moves <= 0)
    {
        status = EGameStatus::Defeat;
    }
    if (status != _currentStatus)
    {
        const EGameStatus old = _currentStatus;
        _currentStatus = status;
        Game.Events->OnGameStatusChanged.Invoke(status, old);
    }
}

// Reads the stored status, so RecalculateStatus must have run first. With 5 moves left at 100 each
// it adds 500. The moves are not used up: a second call would add the bonus again.
void GameStatus::AwardMovesLeftBonus()
{
    const int perMove = Game.LevelDefinition.MovesLeftBonus;
    if (_currentStatus != EGameStatus::Victory || _moves <= 0 || perMove <= 0)
    {
        return;
    }
    const int points = Tools::SaturatingMultiply(_moves, perMove);
    Game.Events->OnMovesLeftBonus.Invoke(MovesLeftBonusEvent{_moves, perMove, points});
    AddScore(points);
}

void GameStatus::CopyFrom(const GameStatus& other)
{
    _currentStatus = other._currentStatus;
    _score = other._score;
    _moves = other._moves;
    _comboMultiplier = other._comboMultiplier;
}

bool GameStatus::VictoryConditionFulfilled() const
{
    return Game.LevelDefinition.VictoryConditions.IsFulfilled(Game);
}

} // namespace Vantrel::Gameplay::Logic
