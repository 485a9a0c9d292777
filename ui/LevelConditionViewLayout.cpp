/*
 * Builds a goal's view in two steps that share one ConditionViewParts. ConditionView describes the
 * tree and binds its nodes to the handles in the parts, and MakeConditionView adds the component
 * to the built object and copies those handles into it. The tree has to be built between the two
 * calls, since the second one works on parts.Object.
 */
#include "ui/LevelConditionViewLayout.h"

#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UiNode ConditionView(ConditionViewParts& parts, bool withCollected)
{
    // The view starts hidden. With the status its caption is 240 wide, 20 more than the box.
    UiNode view =
        std::move(Box("ConditionView")
                      .Size(220, 250)
                      .Hidden()
                      .Bind(parts.Object)
                      .Children({
                          Picture("Icon", "", 150, 150).At(Anchor::Top, 0, -10).Bind(parts.Icon),
                          Picture("DropPoint", Theme::Art::DropPoint, 64, 64)
                              .At(Anchor::TopRight, -6, -4)
                              .Bind(parts.DropPointIcon),
                          Caption("Target", withCollected ? Theme::Sized(Theme::Heading, 46) : Theme::Heading,
                                  withCollected ? 240.0f : 210.0f, 80)
                              .At(Anchor::Bottom, 0, 4)
                              .Bind(parts.TargetValue),
                      }));
    // With the status, the caption under the icon says it ("2 / 3") in place of the target.
    parts.WithStatus = withCollected;
    return view;
}

LevelConditionView* MakeConditionView(const ConditionViewParts& parts)
{
    auto* view = parts.Object->AddComponent<LevelConditionView>();
    view->Icon = parts.Icon;
    view->DropPointIcon = parts.DropPointIcon;
    view->TargetValue = parts.TargetValue;
    if (parts.WithStatus)
    {
        // Both handles name one caption, so writing the status replaces the target. Otherwise the
        // handle stays empty, which the view allows.
        view->CollectedAmountText = parts.TargetValue;
    }
    return view;
}

} // namespace Vantrel
