/*
 * Fills the end-of-level display from a level's data, a score and, for the status of the goals,
 * the game that was played.
 */
#include "gameplay/LevelEndSummary.h"

#include "economy/GameLevelData.h"
#include "framework/IRequiredReferences.h"

namespace Vantrel
{

void LevelEndSummary::Show(const GameLevelData& data, int score, const Gameplay::Logic::GameInstance* game)
{
    if (LevelStarsHandler* stars = StarHandler.Get())
    {
        stars->VisualizeLevelProgress(data, ProgressData{data.LevelId(), score});
    }
    const auto& conditions = data.LogicData.VictoryConditions.Conditions;
    // One view per victory condition, matched by index. The game goes to each view along with its
    // condition; the goal panel shown before play passes null instead.
    _spawnedConditionViews.Show(ConditionPrefab, LevelConditionViewsParent.Get(), conditions.size(),
                                [&conditions, game](LevelConditionView& view, std::size_t i)
                                { view.Initialize(conditions[i], game); });
}

} // namespace Vantrel
