/*
 * Builds the in-game display: a top bar with moves, level, goals and two buttons, a score bar with
 * three stars, and a booster bar at the bottom. The tree is described as nested nodes whose Bind
 * calls fill local handles when it is built. Widgets are then added to the built objects and given
 * those handles, and the panel component comes last, with references to the widgets. One goal tile
 * and one booster button are built hidden, to serve as prefabs for the widgets that show goals and
 * boosters.
 */
#include "gameplay/UIGameplayHudPanel.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/GameplayBoosterElement.h"
#include "gameplay/GameplayConditionWidget.h"
#include "gameplay/GameplayInventoryWidget.h"
#include "gameplay/GameplayStarsWidget.h"
#include "scenes/PanelTemplates.h"
#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

using Engine::GameObject;
using Engine::Handle;
using Theme::ButtonRole;

namespace
{

// The width is also the distance the score fill travels: at x = -780 the fill lies wholly left of
// its track, at -390 it covers half of it, and at 0 all of it.
constexpr float BAR_WIDTH = 780.0f;
constexpr float BAR_HEIGHT = 64.0f;

// Collects the handles of one goal tile while the tree is built, so that they can be copied into
// its GameplayConditionWidget afterwards.
struct GoalParts
{
    Handle<Engine::Image> Icon;
    Handle<Engine::Image> IconShadow;
    Handle<Engine::Image> DropPointIcon;
    Handle<Engine::Text> CurrentValue;
    Handle<Engine::Text> TargetValue;
};

// One goal: its picture on a tile, how many so far and the target ("3" "/20").
UiNode GoalWidget(GoalParts& refs)
{
    // The two captions are each 80 wide and sit 40 to either side of the middle. The left one is
    // aligned right and the right one left, so "3" and "/20" meet in the centre and read as one
    // text whatever their lengths. The shadow is the icon's size, shifted 4 to the right and 4
    // down, and is listed before it so that it lies beneath.
    return std::move(
        Box("GoalWidget")
            .Size(170, 200)
            .Image(Theme::Art::GoalBox)
            .PassThrough()
            .Children({
                Picture("IconShadow", "", 112, 112).At(Anchor::Top, 4, -20).Bind(refs.IconShadow),
                Picture("Icon", "", 112, 112).At(Anchor::Top, 0, -16).Bind(refs.Icon),
                Picture("DropPoint", Theme::Art::DropPoint, 56, 56)
                    .At(Anchor::TopRight, -6, -6)
                    .Bind(refs.DropPointIcon),
                Caption("Current", Theme::Counter, 80, 56, "0")
                    .At(Anchor::Bottom, -40, 12)
                    .Bind(refs.CurrentValue)
                    .Then([](GameObject& o)
                          { o.GetComponent<Engine::Text>()->Alignment = Engine::TextAnchor::MiddleRight; }),
                Caption("Target", Theme::Counter, 80, 56)
                    .At(Anchor::Bottom, 40, 12)
                    .Bind(refs.TargetValue)
                    .Then([](GameObject& o)
                          { o.GetComponent<Engine::Text>()->Alignment = Engine::TextAnchor::MiddleLeft; }),
            }));
}

// The same for the booster button: filled during the build, then copied into its
// GameplayBoosterElement.
struct BoosterParts
{
    Handle<Engine::Image> Picture;
    Handle<GameObject> TextPatch;
    Handle<GameObject> LockedPatch;
    Handle<GameObject> LockedBackground;
    Handle<Engine::Button> Button;
    Handle<Engine::Text> Amount;
};

// One booster button: its picture, the count badge, and the locked look (a greyed disc with a plus).
UiNode BoosterButton(BoosterParts& parts)
{
    // The count badge and the plus badge share one corner and one size, since they stand for two
    // states of the button. Neither is hidden here; the element receives handles to both. The
    // parts laid over the disc are passed through by the pointer, so a press on them still reaches
    // the button.
    return std::move(Box("BoosterButton")
                         .Size(190, 190)
                         .Image(Theme::Art::RoundBlue)
                         .Clickable(ButtonRole::Neutral)
                         .Bind(parts.Button)
                         .Children({
                             Picture("Booster", "", 130, 130).Bind(parts.Picture),
                             Box("LockedBackground")
                                 .Size(170, 170)
                                 .Fill(Engine::Color{0.25f, 0.2f, 0.15f, 0.45f})
                                 .PassThrough()
                                 .Bind(parts.LockedBackground),
                             Box("Count")
                                 .At(Anchor::BottomRight, 6, -6)
                                 .Size(84, 84)
                                 .Image(Theme::Art::Badge)
                                 .PassThrough()
                                 .Bind(parts.TextPatch)
                                 .Children({
                                     Caption("Amount", Theme::Counter, 84, 84, "x0").Bind(parts.Amount),
                                 }),
                             Box("Locked")
                                 .At(Anchor::BottomRight, 6, -6)
                                 .Size(84, 84)
                                 .Image(Theme::Art::RoundOrange)
                                 .PassThrough()
                                 .Bind(parts.LockedPatch)
                                 .Children({
                                     Picture("Plus", Theme::Art::Plus, 48, 48),
                                 }),
                         }));
}

} // namespace

UIPanel* BuildUIGameplayHudPanel(Engine::Transform* parent, const TemplateContext& context)
{
    UIGameplayHudPanel::References refs;
    GoalParts goal;
    BoosterParts booster;
    // Bind keeps hold of these locals and fills them during the build, so they must stay alive
    // until Build returns and hold nothing useful before that.
    Handle<GameObject> scoreBar, boosters, goalPrefab, boosterPrefab;
    Handle<Engine::RectTransform> fill;
    Handle<GameObject> stars[3];
    Handle<Engine::RectTransform> slots[3];
    // Makes one star of the score bar: an empty star as the slot, with a gold one of the same size
    // on top as its child. The index picks the entry in both slots and stars and must be 0, 1 or
    // 2.
    const auto starSlot = [&](int i, const char* name)
    {
        return std::move(Picture(name, Theme::Art::StarEmpty, 96, 96)
                             .Bind(slots[i])
                             .Children({
                                 Picture("Gold", Theme::Art::Star, 96, 96).Bind(stars[i]),
                             }));
    };

    // Width 0 is given to the two bars because their anchors stretch them across the screen, less
    // the margins. From the top, the first bar ends at 20 + 330 = 350 and the score bar runs from
    // 372 to 436, which stays within the 470 that GameplayScene.cpp reserves above the board. The
    // track carries a RectMask, so the part of the fill outside it is cut off.
    GameObject* root =
        Screen("UIGameplayHudPanel")
            .Children({
                Window("TopBar", 0, 330)
                    .At(Anchor::FillTop)
                    .Margins(20, 0, 20, 20)
                    .PassThrough()
                    .Children({
                        Box("Moves")
                            .At(Anchor::Left, 28, 0)
                            .Size(240, 260)
                            .Image(Theme::Art::MovesBox)
                            .PassThrough()
                            .Children({
                                Caption("MovesCaption", Theme::Counter, 210, 60)
                                    .At(Anchor::Top, 0, -30)
                                    .Bind(refs.MovesCaption),
                                Caption("MovesLeft", {Theme::BoldFont, 110, Theme::White, true}, 210, 140)
                                    .At(Anchor::Bottom, 0, 34)
                                    .Bind(refs.MovesLeftText),
                            }),
                        Caption("Level", Theme::Heading, 500, 76)
                            .At(Anchor::Top, -10, -24)
                            .Bind(refs.LevelText),
                        Box("Goals")
                            .At(Anchor::Center, -10, -40)
                            .Size(520, 210)
                            .Bind(refs.ConditionContainer)
                            .With<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& row)
                                                                 { row.Spacing = 14; })
                            .Children({GoalWidget(goal).Hidden().Bind(goalPrefab)}),
                        IconButton("Pause", ButtonRole::Neutral, Icon("pause"), 124)
                            .At(Anchor::TopRight, -28, -30)
                            .Bind(refs.PauseButton),
                        IconButton("Exit", ButtonRole::Negative, Icon("close"), 124)
                            .At(Anchor::BottomRight, -28, 30)
                            .Bind(refs.ExitButton),
                    }),
                Box("ScoreBar")
                    .At(Anchor::Top, 0, -372)
                    .Size(BAR_WIDTH, BAR_HEIGHT)
                    .Bind(scoreBar)
                    .Children({
                        Box("Track")
                            .At(Anchor::Fill)
                            .Sliced(Theme::Art::ProgressBackground, 30)
                            .PassThrough()
                            .With<Engine::RectMask>()
                            .Children({
                                Box("Fill")
                                    .At(Anchor::Left, -BAR_WIDTH, 0)
                                    .Size(BAR_WIDTH, BAR_HEIGHT)
                                    .Sliced(Theme::Art::ProgressFill, 30)
                                    .PassThrough()
                                    .Bind(fill),
                            }),
                        starSlot(0, "FirstStar"),
                        starSlot(1, "SecondStar"),
                        starSlot(2, "ThirdStar"),
                    }),
                Window("Boosters", 0, 250)
                    .At(Anchor::FillBottom)
                    .Margins(20, 20, 20, 0)
                    .PassThrough()
                    .Bind(boosters)
                    .Children({
                        Box("BoosterRow")
                            .At(Anchor::Fill)
                            .Margins(30)
                            .With<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& row)
                                                                 { row.Spacing = 44; })
                            .Children({BoosterButton(booster).Hidden().Bind(boosterPrefab)}),
                    }),
            })
            .Build(parent);

    // Widgets are added only now because they need the handles that the build has filled. This one
    // sits on the hidden goal tile, which makes the tile usable as ConditionPrefab.
    auto* goalWidget = goalPrefab->AddComponent<GameplayConditionWidget>();
    goalWidget->Icon = goal.Icon;
    goalWidget->IconShadow = goal.IconShadow;
    goalWidget->DropPointIcon = goal.DropPointIcon;
    goalWidget->CurrentValue = goal.CurrentValue;
    goalWidget->TargetValue = goal.TargetValue;
    refs.ConditionPrefab = goalWidget;

    // Turns the hidden booster button into the prefab that the inventory widget is given below.
    auto* element = boosterPrefab->AddComponent<GameplayBoosterElement>();
    element->BoosterImage = booster.Picture;
    element->TextPatchGo = booster.TextPatch;
    element->LockedPatchGo = booster.LockedPatch;
    element->LockedBackground = booster.LockedBackground;
    element->Button = booster.Button;
    element->AmountText = booster.Amount;
    element->VisualData = context.Boosters;

    auto* inventory = boosters->AddComponent<GameplayInventoryWidget>();
    // The parent is read from the prefab itself and is the "BoosterRow" node, whose layout group
    // spaces its children by 44. Moving the prefab to another node would therefore also move the
    // place where boosters go.
    inventory->BoostersParent = boosterPrefab->GetTransform()->Parent();
    inventory->BoosterPrefab = element;
    inventory->Inventory = context.Inventory;
    inventory->VisualData = context.Boosters;
    refs.InventoryWidget = inventory;

    auto* score = scoreBar->AddComponent<GameplayStarsWidget>();
    score->ProgressBarTransform = fill;
    // These are x positions of the fill, matching its starting offset in the tree: -780 for an
    // empty bar and 0 for a full one. The cast drops any fraction, so BAR_WIDTH should stay a
    // whole number.
    score->ProgressBarZeroPosition = static_cast<int>(-BAR_WIDTH);
    score->ProgressBarFullPosition = 0;
    // The gold stars go in here, while the loop below passes the transforms of the empty ones
    // beneath them.
    score->FirstStar = stars[0];
    score->SecondStar = stars[1];
    score->ThirdStar = stars[2];
    for (int i = 0; i < 3; ++i)
    {
        // Same order as above: slot 0 belongs to FirstStar, slot 2 to ThirdStar.
        score->StarSlots[static_cast<std::size_t>(i)] = slots[i];
    }
    refs.StarsWidget = score;

    // The panel comes last because refs is complete only now, with the goal prefab, the inventory
    // widget and the stars widget in it.
    auto* panel = root->AddComponent<UIGameplayHudPanel>();
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel::Scenes
