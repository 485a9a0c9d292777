/*
 * Builds the HUD's widget tree, then adds the components that drive it. The first phase declares
 * the whole screen, with one hidden goal and one hidden booster button as prefabs inside the
 * containers their copies will use, and collects handles to the parts in local structs. The second
 * phase, after Build, attaches the goal, booster, inventory and stars components to the built
 * objects and passes them those handles. The panel component comes last, because its references
 * include components made in the second phase.
 */
#include "gameplay/UIGameplayHudPanel.h"

#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/GameplayBoosterElement.h"
#include "gameplay/GameplayConditionWidget.h"
#include "gameplay/GameplayInventoryWidget.h"
#include "gameplay/GameplayStarsWidget.h"
#include "ui/TemplateContext.h"
#include "uikit/FadeAnimations.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Engine::GameObject;
using Engine::Handle;
using Theme::ButtonRole;

namespace
{

// Shared by the score bar, its fill and the fill's start position, and also by the zero position
// given to GameplayStarsWidget. These have to agree: the fill is hidden by moving it exactly one
// bar width to the left.
constexpr float BAR_WIDTH = 780.0f;
constexpr float BAR_HEIGHT = 64.0f;

// Collects the parts of the goal prefab while the tree is declared; BuildUIGameplayHudPanel copies
// them into GameplayConditionWidget once that component exists.
struct GoalParts
{
    Handle<Engine::Image> Icon;
    Handle<Engine::Image> IconShadow;
    Handle<Engine::Image> DropPointIcon;
    Handle<Engine::Text> CurrentValue;
    Handle<Engine::Text> TargetValue;
    Handle<Engine::Animator> Animator;
};

// One goal: its picture on a tile, how many so far and the target ("3" "/20").
UiNode GoalWidget(GoalParts& refs)
{
    // The shadow comes before the icon, so it is drawn beneath it, and sits 4 units further right
    // and 4 lower. The two numbers meet at the tile's middle: Current is 76 wide around -38 and
    // spans -76 to 0, Target is 84 wide around 42 and spans 0 to 84. With right and left alignment
    // they read as one text, such as "3/20", whatever their lengths. std::move lets the finished
    // node be moved into the result rather than copied.
    return std::move(
        Box("GoalWidget")
            .Size(150, 190)
            .Image(Theme::Art::GoalBox)
            .PassThrough()
            .With<Engine::Animator>([](Engine::Animator& bounce)
                                    { bounce.SetController(BounceController()); })
            .Bind(refs.Animator)
            .Children({
                Picture("IconShadow", "", 104, 104).At(Anchor::Top, 4, -20).Bind(refs.IconShadow),
                Picture("Icon", "", 104, 104).At(Anchor::Top, 0, -16).Bind(refs.Icon),
                Picture("DropPoint", Theme::Art::DropPoint, 56, 56)
                    .At(Anchor::TopRight, -6, -6)
                    .Bind(refs.DropPointIcon),
                Caption(
                    "Current",
                    Theme::Aligned(Theme::Sized(Theme::CounterOnCream, 34), Engine::TextAnchor::MiddleRight),
                    76, 52, "0")
                    .At(Anchor::Bottom, -38, 14)
                    .Bind(refs.CurrentValue),
                Caption(
                    "Target",
                    Theme::Aligned(Theme::Sized(Theme::CounterOnCream, 34), Engine::TextAnchor::MiddleLeft),
                    84, 52)
                    .At(Anchor::Bottom, 42, 14)
                    .Bind(refs.TargetValue),
            }));
}

// Handles to the parts of the booster prefab that change with its state. TextPatch is the Count
// badge, LockedPatch the Locked badge and ArmedPatch the PutBack badge; each background belongs to
// the look of the same name.
struct BoosterParts
{
    Handle<Engine::Image> Picture;
    Handle<GameObject> TextPatch;
    Handle<GameObject> LockedPatch;
    Handle<GameObject> LockedBackground;
    Handle<GameObject> ArmedPatch;
    Handle<GameObject> ArmedBackground;
    Handle<Engine::Button> Button;
    Handle<Engine::Text> Amount;
};

// One booster button: its picture, the count badge, the locked look (a greyed disc with a plus),
// and the armed look (a green ring round the picture, a red cross: a press puts it back).
UiNode BoosterButton(BoosterParts& parts)
{
    // Child order matters, as later children are drawn over earlier ones. The armed background
    // lies under the 130-unit picture and, being 190 wide, shows as a ring 30 units thick; the
    // locked background lies over the picture and tints it with an alpha of 0.65. Count, PutBack
    // and Locked share the same corner, offset and size, so they cover one another when shown
    // together. PutBack and the armed background start hidden, while the count and the locked
    // parts start visible.
    return std::move(
        Box("BoosterButton")
            .Size(190, 190)
            .Image(Theme::Art::RoundBlue)
            .Clickable(ButtonRole::Neutral)
            .Bind(parts.Button)
            .Children({
                Box("ArmedBackground")
                    .Size(190, 190)
                    .Image(Theme::Art::RoundGreen)
                    .PassThrough()
                    .Hidden()
                    .Bind(parts.ArmedBackground),
                Picture("Booster", "", 130, 130).Bind(parts.Picture),
                Box("LockedBackground")
                    .Size(190, 190)
                    .Image(Theme::Art::RoundBlue, Engine::Color{0.3f, 0.27f, 0.25f, 0.65f})
                    .PassThrough()
                    .Bind(parts.LockedBackground),
                Box("Count")
                    .At(Anchor::BottomRight, 6, -6)
                    .Size(84, 84)
                    .Image(Theme::Art::Badge)
                    .PassThrough()
                    .Bind(parts.TextPatch)
                    .Children({
                        Caption("Amount", Theme::Sized(Theme::Counter, 34), 84, 84, "x0").Bind(parts.Amount),
                    }),
                Box("PutBack")
                    .At(Anchor::BottomRight, 6, -6)
                    .Size(84, 84)
                    .Image(Theme::Art::RoundRed)
                    .PassThrough()
                    .Hidden()
                    .Bind(parts.ArmedPatch)
                    .Children({
                        Picture("Cross", Icon("close"), 44, 44),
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
    // These nodes receive their components after Build, so they are bound as plain objects here
    // rather than through refs.
    Handle<GameObject> scoreBar, boosters, goalPrefab, boosterPrefab;
    Handle<Engine::RectTransform> fill;
    Handle<GameObject> stars[3];
    Handle<Engine::RectTransform> slots[3];
    // Builds star i as an empty star with the gold one on top, bound separately so that the gold
    // can be switched without touching the slot. It captures the local arrays by reference, which
    // holds because Build runs in the statement below, while they are still alive. The slots are
    // siblings of Track rather than its children, so the track's mask does not crop the 96-unit
    // stars on the 64-unit bar.
    const auto starSlot = [&](int i, const char* name)
    {
        return std::move(Picture(name, Theme::Art::StarEmpty, 96, 96)
                             .Bind(slots[i])
                             .Children({
                                 Picture("Gold", Theme::Art::Star, 96, 96).Bind(stars[i]),
                             }));
    };

    // Two things here depend on code further down. The goal and booster prefabs are hidden
    // children of the rows that lay out their copies, and BoosterRow is later found as the
    // prefab's parent. The fill starts at -BAR_WIDTH, one full width left of the track, where the
    // RectMask clips it away completely; moving it right uncovers it, so at -390 half of the 780
    // units show and at 0 the bar is full.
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
                                Caption("MovesCaption", Theme::Sized(Theme::CounterOnCream, 34), 150, 44)
                                    .At(Anchor::Center, 0, 44)
                                    .Bind(refs.MovesCaption),
                                Caption("MovesLeft", Theme::Sized(Theme::Number, 92), 160, 100)
                                    .At(Anchor::Center, 0, -22)
                                    .Bind(refs.MovesLeftText),
                            }),
                        Caption("Level", Theme::Heading, 600, 76)
                            .At(Anchor::Top, 40, -24)
                            .Bind(refs.LevelText),
                        Box("Goals")
                            .At(Anchor::Center, 40, -40)
                            .Size(640, 200)
                            .Bind(refs.ConditionContainer)
                            .With<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& row)
                                                                 { row.Spacing = 14; })
                            .Children({GoalWidget(goal).Hidden().Bind(goalPrefab)}),
                        IconButton("Pause", ButtonRole::Neutral, Icon("pause"), 124)
                            .Shortcut(Engine::Key::Escape)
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
                            .Sliced(Theme::Art::ProgressBackground, Theme::Art::ProgressSlice)
                            .PassThrough()
                            .With<Engine::RectMask>()
                            .Children({
                                Box("Fill")
                                    .At(Anchor::Left, -BAR_WIDTH, 0)
                                    .Size(BAR_WIDTH, BAR_HEIGHT)
                                    .Sliced(Theme::Art::ProgressFill, Theme::Art::ProgressSlice)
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

    // The component can only be added now that the object exists. It sits on the hidden prefab, so
    // copies of that object bring their own widget.
    auto* goalWidget = goalPrefab->AddComponent<GameplayConditionWidget>();
    goalWidget->Icon = goal.Icon;
    goalWidget->IconShadow = goal.IconShadow;
    goalWidget->DropPointIcon = goal.DropPointIcon;
    goalWidget->CurrentValue = goal.CurrentValue;
    goalWidget->TargetValue = goal.TargetValue;
    goalWidget->Animator = goal.Animator;
    // The panel's reference is to the component rather than to its object, so it cannot be filled
    // by a Bind in the tree.
    refs.ConditionPrefab = goalWidget;

    auto* element = boosterPrefab->AddComponent<GameplayBoosterElement>();
    element->BoosterImage = booster.Picture;
    element->TextPatchGo = booster.TextPatch;
    element->LockedPatchGo = booster.LockedPatch;
    element->LockedBackground = booster.LockedBackground;
    element->ArmedPatchGo = booster.ArmedPatch;
    element->ArmedBackground = booster.ArmedBackground;
    element->Button = booster.Button;
    element->AmountText = booster.Amount;
    // The same booster data goes to the inventory below, so the buttons and the widget that
    // manages them draw on one source.
    element->VisualData = context.Boosters;

    auto* inventory = boosters->AddComponent<GameplayInventoryWidget>();
    // BoosterRow has no handle of its own, so it is reached through the prefab. Copies placed
    // there are arranged by its layout group.
    inventory->BoostersParent = boosterPrefab->GetTransform()->Parent();
    inventory->BoosterPrefab = element;
    inventory->Inventory = context.Services.Records.Inventory;
    inventory->VisualData = context.Boosters;
    refs.InventoryWidget = inventory;

    auto* score = scoreBar->AddComponent<GameplayStarsWidget>();
    score->ProgressBarTransform = fill;
    // The two ends of the fill's travel: -780 is empty and 0 is full. The zero end must equal the
    // position at which the tree places Fill, or the bar would jump on its first update.
    score->ProgressBarZeroPosition = static_cast<int>(-BAR_WIDTH);
    score->ProgressBarFullPosition = 0;
    score->FirstStar = stars[0];
    score->SecondStar = stars[1];
    score->ThirdStar = stars[2];
    // Slot i and gold star i come from the same starSlot call, so index 0 pairs with FirstStar, 1
    // with SecondStar and 2 with ThirdStar.
    for (int i = 0; i < 3; ++i)
    {
        score->StarSlots[static_cast<std::size_t>(i)] = slots[i];
    }
    refs.StarsWidget = score;

    auto* panel = root->AddComponent<UIGameplayHudPanel>();
    // SetReferences copies the struct, so this has to follow the assignments of ConditionPrefab,
    // InventoryWidget and StarsWidget above.
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
