#pragma once

#include "logic/BlockSheetDefinition.h"
#include "logic/BoardDefinition.h"
#include "logic/Condition.h"
#include "logic/GameplayConsts.h"

namespace Vantrel::Gameplay::Logic
{

// Star thresholds (spelled so): one star at FirstStarScore or more, and so on.
struct StarsCondtions
{
    int FirstStarScore = 0;
    int SecondStarScore = 0;
    int ThirdStarScore = 0;

    int CountStars(int score) const
    {
        return score >= ThirdStarScore ? 3 : score >= SecondStarScore ? 2 : score >= FirstStarScore ? 1 : 0;
    }
};

// A level's authored rules.
struct GameLevelLogicDefinition
{
    BoardDefinition Board;
    BlockSheetDefinition BlockSheet;
    int Moves = 20;
    // Points each move left adds to the score on a victory, before the stars are counted.
    int MovesLeftBonus = 0;
    ConditionGroup VictoryConditions;
    StarsCondtions StarsConditions;

    static constexpr int Width() { return GameplayConsts::WIDTH; }
    static constexpr int Height() { return GameplayConsts::HEIGHT; }
};

} // namespace Vantrel::Gameplay::Logic
