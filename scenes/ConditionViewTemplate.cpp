/*
 * Describes the goal view as a UI node tree and, once that tree is built, adds the
 * LevelConditionView that drives it, with ConditionViewParts carrying the handles between the two
 * steps.
 */
#include "scenes/ConditionViewTemplate.h"

#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

UiNode ConditionView(ConditionViewParts& parts, bool withCollected)
{
    UiNode view = std::move(
        Box("ConditionView")
            .Size(220, 250)
            .Hidden()
            .Bind(parts.Object)
            .Children({
                Picture("Icon", "", 150, 150).At(Anchor::Top, 0, -10).Bind(parts.Icon),
                Picture("DropPoint", Theme::Art::DropPoint, 64, 64)
                    .At(Anchor::TopRight, -6, -4)
                    .Bind(parts.DropPointIcon),
                Caption("Target", Theme::Heading, 210, 80).At(Anchor::Bottom, 0, 4).Bind(parts.TargetValue),
            }));
    // Without the badge nothing binds CollectedAmountText, so MakeConditionView passes on whatever
    // that handle already held.
    if (withCollected)
    {
        view.Add(std::move(
            Box("Collected")
                .At(Anchor::TopLeft, 0, 0)
                .Size(86, 86)
                .Image(Theme::Art::Badge)
                .PassThrough()
                .Children({Caption("Amount", Theme::Counter, 80, 80).Bind(parts.CollectedAmountText)})));
    }
    return view;
}

// Call it only after the tree is built, because it reaches through parts.Object, and once per
// view, because each call adds another component.
LevelConditionView* MakeConditionView(const ConditionViewParts& parts)
{
    auto* view = parts.Object->AddComponent<LevelConditionView>();
    view->Icon = parts.Icon;
    view->DropPointIcon = parts.DropPointIcon;
    view->TargetValue = parts.TargetValue;
    view->CollectedAmountText = parts.CollectedAmountText;
    return view;
}

} // namespace Vantrel::Scenes
