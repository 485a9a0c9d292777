/*
 * Fills the summary of a finished level: the star handler gets the level with this game's score,
 * and the level's victory conditions each get a view. The class has no base, so Remap and
 * MissingReferences exist for its owner to call.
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
        // Without a star handler only the stars are left out; the goal views below are still made.
        stars->VisualizeLevelProgress(data, ProgressData{data.LevelId(), score});
    }
    const auto& conditions = data.LogicData.VictoryConditions.Conditions;
    // View i is set up with condition i, so the views keep the order of the level's own list.
    _spawnedConditionViews.Show(ConditionPrefab, LevelConditionViewsParent.Get(), conditions.size(),
                                [&conditions, game](LevelConditionView& view, std::size_t i)
                                { view.Initialize(conditions[i], game); });
}

void LevelEndSummary::Remap(const Engine::CloneMap& map)
{
    StarHandler = map.Map(StarHandler);
    ConditionPrefab = map.Map(ConditionPrefab);
    LevelConditionViewsParent = map.Map(LevelConditionViewsParent);
}

void LevelEndSummary::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(StarHandler, "StarHandler", missing);
    Kestrum::RequireReference(ConditionPrefab, "ConditionPrefab", missing);
    Kestrum::RequireReference(LevelConditionViewsParent, "LevelConditionViewsParent", missing);
}

} // namespace Vantrel
