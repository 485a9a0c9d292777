/*
 * Builds the inactive template from which the panel's day views are copied, and the panel around
 * it. Each tree is declared first, with handles bound to the parts that matter; after Build those
 * handles are passed to the component added to the root. The order matters: the day template is
 * built under the panel's Days box, so the panel's tree has to exist before it. The sizes here and
 * the panel's Columns and Spacing depend on each other.
 */
#include "menu/UIDailyRewardsPanel.h"

#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

namespace
{

constexpr float DAY_WIDTH = 214.0f;
constexpr float DAY_HEIGHT = 576.0f;
// Keeps the card at a ratio of 200 to 256: 214 * 256 / 200 = 273.92 high.
constexpr float CARD_HEIGHT = DAY_WIDTH * 256.0f / 200.0f;

// One day: the card with the day's number on its band and the reward's picture, the reward's
// title and description under it, and the claim button or the claimed mark.
UIDailyRewardView* BuildDayView(Engine::Transform* parent)
{
    // Filled through the Bind calls of the tree below, and so read only after Build.
    Engine::Handle<Engine::Image> card, picture;
    Engine::Handle<Engine::Text> day, title, description, claimed;
    Engine::Handle<Engine::Button> claim;
    // The Reward box is as high as the card, title and description together: 273.92 + 84 + 124 =
    // 481.92. Of the 576 units of the day, about 94 remain for the bottom strip, which is 86 high.
    // The claim button and the claimed mark share that strip, because SetWasClaimed shows one and
    // hides the other.
    Engine::GameObject* root =
        Box("Day")
            .Size(DAY_WIDTH, DAY_HEIGHT)
            .Children({
                Box("Reward")
                    .At(Anchor::Top)
                    .Size(DAY_WIDTH, CARD_HEIGHT + 84 + 124)
                    .Column(Theme::FlushGap, Align::Start)
                    .Children({
                        Box("Card")
                            .Size(DAY_WIDTH, CARD_HEIGHT)
                            .Image("art/ui/daily_card.svg")
                            .PassThrough()
                            .Bind(card)
                            .Children({
                                Box("Band")
                                    .At(Anchor::Top, 0, -8)
                                    .Size(DAY_WIDTH - 40, 54)
                                    .Row(8)
                                    .Children({
                                        Label("Day", "ui_daily_reward_day",
                                              Theme::Aligned(Theme::Sized(Theme::CounterOnCream, 30),
                                                             Engine::TextAnchor::MiddleRight),
                                              128, 48),
                                        Caption("Number",
                                                Theme::Aligned(Theme::Sized(Theme::CounterOnCream, 34),
                                                               Engine::TextAnchor::MiddleLeft),
                                                40, 48, "1")
                                            .Bind(day),
                                    }),
                                Picture("Picture", "", 130, 130).At(Anchor::Center, 0, -18).Bind(picture),
                            }),
                        Caption("Title", Theme::Sized(Theme::Heading, 31), DAY_WIDTH, 84).Bind(title),
                        Caption("Description", Theme::Sized(Theme::Body, 27), DAY_WIDTH, 124)
                            .Bind(description),
                    }),
                UiNode("Claim")
                    .Size(DAY_WIDTH - 10, 86)
                    .At(Anchor::Bottom, 0, 0)
                    .Sliced(Theme::ButtonPicture(ButtonRole::Positive), Theme::Art::ButtonSlice)
                    .Clickable(ButtonRole::Positive)
                    .Bind(claim)
                    .Add(
                        std::move(UiNode("Label")
                                      .At(Anchor::Fill)
                                      .Margins(10, 16, 10, 12)
                                      .Text(Theme::Sized(Theme::OnButton, 42))
                                      .Key("ui_daily_reward_claim"))),
                Caption("Claimed", Theme::Sized(Theme::Heading, 40), DAY_WIDTH, 86)
                    .At(Anchor::Bottom, 0, 0)
                    .Key("ui_daily_reward_claimed")
                    .Bind(claimed),
            })
            .Build(parent);
    // The template itself must not appear among the days; SpawnRewards activates each copy it
    // makes.
    root->SetActive(false);
    auto* view = root->AddComponent<UIDailyRewardView>();
    view->ClaimButton = claim;
    view->Image = picture;
    view->ClaimedText = claimed;
    view->Description = description;
    view->Title = title;
    view->DayNumber = day;
    view->Card = card;
    // The same picture as the tree gives the card, so the card looks the same before and after its
    // first refresh as a day ahead.
    view->CardPicture = "art/ui/daily_card.svg";
    view->ClaimableCardPicture = "art/ui/daily_card_today.svg";
    view->ClaimedCardPicture = "art/ui/daily_card_claimed.svg";
    return view;
}

} // namespace

UIPanel* BuildUIDailyRewardsPanel(Engine::Transform* parent, const TemplateContext& context)
{
    UIDailyRewardsPanel::References refs;
    // A separate handle because the box has two uses: parent of the day template and parent of the
    // spawned views.
    Engine::Handle<Engine::Transform> days;
    // The Days box of 960 by 1180 fits two rows of four days: 4 * 214 + 3 * 24 = 928 wide and 2 *
    // 576 + 24 = 1176 high. A third row, wider days or a larger spacing would run out of it.
    // Ribbon receives the header handle directly instead of through Bind.
    Engine::GameObject* root =
        Screen("UIDailyRewardsPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                Window("Window", 1020, 1460)
                    .At(Anchor::Center, 0, -10)
                    .Children({
                        Ribbon(900, refs.HeaderText),
                        IconButton("Close", ButtonRole::Negative, Icon("close"), 130)
                            .Shortcut(Engine::Key::Escape)
                            .At(Anchor::TopRight, 30, 30)
                            .Bind(refs.CloseButton),
                        Box("Days").At(Anchor::Top, 0, -160).Size(960, 1180).Bind(days),
                        Caption("NextReward", Theme::Body, 900, 130)
                            .At(Anchor::Bottom, 0, 40)
                            .Bind(refs.TimeToRewardClaim),
                    }),
            })
            .Build(parent);
    refs.ViewsParent = days;
    // Kept in the references, so that the panel can find the template again when it spawns its
    // views.
    refs.DailyRewardViewPrefab = BuildDayView(days.Get());
    auto* panel = root->AddComponent<UIDailyRewardsPanel>();
    // Not owned by the panel. If it is null, the panel still opens but spawns no days.
    panel->Manager = context.Services.Records.DailyRewards;
    // Must agree with the width of the Days box: a fifth column would need 5 * 214 + 4 * 24 = 1166
    // units.
    panel->Columns = 4;
    panel->Spacing = 24.0f;
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
