#pragma once

#include "logic/GameStatusEnums.h"

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

// Moves left, score, combo multiplier and whether the level is in progress, won or lost.
class GameStatus
{
public:
    explicit GameStatus(GameInstance& game);

    EGameStatus CurrentStatus() const { return _currentStatus; }
    int Score() const { return _score; }
    int Moves() const { return _moves; }
    int ComboMultiplier() const { return _comboMultiplier; }

    void SetScore(int newScore);
    // SetScore(Score + points), the sum held at the integer range rather than wrapping.
    void AddScore(int points);
    void SetMoves(int newMoves);
    void SetCombo(int newCombo);
    void RecalculateStatus();
    // On a victory: turns the moves left into score, the level's MovesLeftBonus each
    // (OnMovesLeftBonus, then OnScoreChanged); nothing otherwise or without a bonus.
    void AwardMovesLeftBonus();
    bool VictoryConditionFulfilled() const;
    // Takes the values of another level's status, raising no event.
    void CopyFrom(const GameStatus& other);

    GameInstance& Game;

private:
    EGameStatus _currentStatus = EGameStatus::InProgress;
    int _score = 0;
    int _moves = 0;
    int _comboMultiplier = 0;
};

} // namespace Vantrel::Gameplay::Logic
