/*
 * Builds the goals row shared by the end panels and collects the finished parts into a
 * LevelEndSummary.
 */
#include "gameplay/EndPanelParts.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UiNode GoalsRow(EndPanelParts& parts)
{
    return std::move(
        Box("Goals")
            .Size(780, 260)
            .Bind(parts.Goals)
            .With<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& row) { row.Spacing = 20; })
            .Children({ConditionView(parts.Goal, true)}));
}

// Call this after the rows are built, because it reads the handles in parts, among them
// parts.Goals, which GoalsRow binds.
LevelEndSummary MakeSummary(EndPanelParts& parts)
{
    LevelEndSummary summary;
    summary.StarHandler = MakeStarsHandler(parts);
    summary.ConditionPrefab = MakeConditionView(parts.Goal);
    summary.LevelConditionViewsParent = parts.Goals;
    return summary;
}

} // namespace Vantrel
