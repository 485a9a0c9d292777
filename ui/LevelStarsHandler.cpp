/*
 * Displays a level's star rating by resetting both rows of stars and then switching on the gold
 * ones its score has earned.
 */
#include "ui/LevelStarsHandler.h"

#include "economy/GameLevelData.h"

namespace Vantrel
{

void LevelStarsHandler::VisualizeLevelProgress(const GameLevelData& gameLevelData,
                                               const std::optional<ProgressData>& progressData)
{
    ActivateStars(GrayStars, true);
    // Clearing first lets the same view be reused: no gold star is left over from a level with a
    // better score.
    ActivateStars(GoldStars, false);
    const int score = progressData ? progressData->Score : -1;
    const auto& stars = gameLevelData.LogicData.StarsConditions;
    const int thresholds[] = {stars.FirstStarScore, stars.SecondStarScore, stars.ThirdStarScore};
    // Each threshold is tested by itself: with 100, 200 and 300, a score of 250 lights the first
    // two. The size check covers a row shorter than three.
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

void LevelStarsHandler::MissingReferences(std::vector<std::string>& missing) const
{
    // Reports a short gold row once, besides any empty handle in it; the grey row is not checked.
    if (GoldStars.size() < 3)
    {
        missing.emplace_back("GoldStars (three)");
    }
    for (const auto& star : GoldStars)
    {
        Kestrum::RequireReference(star, "GoldStars[]", missing);
    }
}

void LevelStarsHandler::OnCloned(const Engine::CloneMap& map)
{
    for (auto& star : GrayStars)
    {
        star = map.Map(star);
    }
    for (auto& star : GoldStars)
    {
        star = map.Map(star);
    }
}

} // namespace Vantrel
