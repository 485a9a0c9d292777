/*
 * Describes the rows of stars and goals for the end panels and wires up their components. StarsRow
 * and GoalsRow come first and bind the handles in EndPanelParts; MakeSummary then needs the built
 * objects behind those handles. The single goal view in the row serves as the prefab for the goals
 * shown.
 */
#include "scenes/EndPanelParts.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

UiNode StarsRow(EndPanelParts& parts)
{
    UiNode row = std::move(Box("Stars").Size(700, 230).Row(24).Bind(parts.Stars));
    // The middle star is larger and sits higher than its neighbours. The three widths add up to
    // 550, leaving 150 of the row's 700 for gaps.
    const float sizes[3] = {170, 210, 170};
    const float lifts[3] = {-12, 12, -12};
    for (int i = 0; i < 3; ++i)
    {
        row.Add(
            std::move(Box("Star" + std::to_string(i + 1))
                          .Size(sizes[i], sizes[i])
                          .At(Anchor::Center, 0, lifts[i])
                          .Children({
                              Picture("Gray", Theme::Art::StarEmpty, sizes[i], sizes[i]).Bind(parts.Gray[i]),
                              Picture("Gold", Theme::Art::Star, sizes[i], sizes[i]).Bind(parts.Gold[i]),
                          })));
    }
    return row;
}

UiNode GoalsRow(EndPanelParts& parts)
{
    return std::move(
        Box("Goals")
            .Size(780, 260)
            .Bind(parts.Goals)
            .With<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& row) { row.Spacing = 20; })
            .Children({ConditionView(parts.Goal, true)}));
}

// MakeSummary already calls this, so calling both for one panel would add a second handler. Equal
// indices keep each gray star paired with its gold one.
LevelStarsHandler* MakeStarsHandler(EndPanelParts& parts)
{
    auto* stars = parts.Stars->AddComponent<LevelStarsHandler>();
    for (int i = 0; i < 3; ++i)
    {
        stars->GrayStars.emplace_back(parts.Gray[i]);
        stars->GoldStars.emplace_back(parts.Gold[i]);
    }
    return stars;
}

LevelEndSummary MakeSummary(EndPanelParts& parts)
{
    LevelEndSummary summary;
    summary.StarHandler = MakeStarsHandler(parts);
    summary.ConditionPrefab = MakeConditionView(parts.Goal);
    summary.LevelConditionViewsParent = parts.Goals;
    return summary;
}

} // namespace Vantrel::Scenes
