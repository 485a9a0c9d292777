/*
 * Shows how many of a level's stars a score has earned by switching objects on and off. Each call
 * resets both sets before it lights gold stars, so the result doesn't depend on what was shown
 * before.
 */
#include "ui/LevelStarsHandler.h"

#include "economy/GameLevelData.h"

namespace Vantrel
{

void LevelStarsHandler::VisualizeLevelProgress(const GameLevelData& gameLevelData,
                                               const std::optional<ProgressData>& progressData)
{
    ActivateStars(GrayStars, true);
    ActivateStars(GoldStars, false);
    // A score of -1 stays below a threshold of 0, which an entry with score 0 would reach.
    const int score = progressData ? progressData->Score : -1;
    const auto& stars = gameLevelData.LogicData.StarsConditions;
    const int thresholds[] = {stars.FirstStarScore, stars.SecondStarScore, stars.ThirdStarScore};
    // Each star is tested on its own: with thresholds 100, 200 and 300, a score of 250 lights the
    // first two.
    for (std::size_t i = 0; i < 3 && i < GoldStars.size(); ++i)
    {
        if (Engine::GameObject* star = GoldStars[i].Get(); star != nullptr && score >= thresholds[i])
        {
            star->SetActive(true);
        }
    }
}

void LevelStarsHandler::ActivateStars(const std::vector<Engine::Handle<Engine::GameObject>>& stars,
                                      bool activation)
{
    for (const auto& star : stars)
    {
        if (star)
        {
            star->SetActive(activation);
        }
    }
}

void LevelStarsHandler::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("GoldStars", GoldStars);
    field("GrayStars", GrayStars, Kestrum::Optional);
    field.Rule(GoldStars.size() >= 3, "GoldStars (three)");
}

void LevelStarsHandler::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
