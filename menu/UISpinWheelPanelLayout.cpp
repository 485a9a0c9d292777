/*
 * Builds the spin wheel window: a disc carrying one prize per slice, a fixed hub and pointer, the
 * messages below and the buttons. Prize draws one reward and Disc places the rewards around the
 * centre as children of the disc, so they turn with it. The builder then sorts the objects into
 * two groups, one for when a spin is allowed and one for when it must be bought, and hands them to
 * the panel, which shows one group at a time.
 */
#include "menu/UISpinWheelPanel.h"

#include "economy/BoosterVisualData.h"
#include "economy/SpinWheelData.h"
#include "ui/PanelParts.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

#include <cmath>

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

namespace
{

// The disc's width and height in layout units. The prize radius and the body's height derive from
// it, while the window's height and the button positions are fixed numbers to be checked when it
// changes.
constexpr float WHEEL = 760.0f;
// Where a slice's prize sits, from the centre (the slices' rim is at 0.42 of the disc).
constexpr float PRIZE_RADIUS = WHEEL * 0.27f;

// The prize of one slice, standing on the slice and facing out from the centre.
UiNode Prize(const SpinWheelSlice& slice, const BoosterVisualData* boosters)
{
    // At a radius of 0.27 x 760 = 205.2 the outer corners of this 170 box lie about 302 from the
    // centre, inside the slice rim at 0.42 x 760 = 319.2.
    UiNode prize = std::move(Box("Prize").Size(170, 170));
    if (slice.Prize == SpinWheelRewardType::Coins)
    {
        // The coin takes 4 to 114 from the top and the amount the last 56 of 170, so they meet
        // without overlapping.
        prize.Children({
            Picture("Coin", "art/ui/coin.svg", 110, 110).At(Anchor::Top, 0, -4),
            Caption("Amount", Theme::Sized(Theme::Counter, 44), 170, 56, std::to_string(slice.Amount))
                .At(Anchor::Bottom, 0, 0),
        });
    }
    else if (slice.Prize == SpinWheelRewardType::None)
    {
        // An empty slice gets a cross. It is handled before the booster case so that None is not
        // passed to ToBooster.
        prize.Add(Picture("Nothing", Icon("close"), 96, 96));
    }
    else if (boosters != nullptr)
    {
        // The amount is written for coins alone; a booster shows just its icon. Without the visual
        // data the slice's box stays empty.
        prize.Add(Picture("Booster",
                          boosters->GetIconForBooster(SpinWheelRewardTypeExt::ToBooster(slice.Prize)), 130,
                          130));
    }
    return prize;
}

// The disc with its prizes: slice i is centred i x 360 / count degrees clockwise from the top,
// so turning the disc by that angle (counter-clockwise) brings it under the pointer.
UiNode Disc(const SpinWheelData* wheel, const BoosterVisualData* boosters,
            Engine::Handle<Engine::Transform>& disc)
{
    UiNode node =
        std::move(Box("Disc").Size(WHEEL, WHEEL).Image("art/ui/wheel.svg").PassThrough().Bind(disc));
    // Without wheel data the bare disc is still returned, so the panel keeps a wheel to turn.
    if (wheel == nullptr)
    {
        return node;
    }
    const std::size_t count = wheel->Slices.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // The slices share the circle evenly whatever their prizes. With 8 slices, slice 2 stands
        // at 2 x 360 / 8 = 90 degrees, the right-hand side. An empty list never enters the loop,
        // so count is not zero here.
        const float degrees = static_cast<float>(i) * 360.0f / static_cast<float>(count);
        const float radians = degrees * 3.14159265f / 180.0f;
        // Sine gives x and cosine gives y because the angle starts at the top: 90 degrees lands at
        // (205.2, 0). Positive rotation is counter-clockwise, hence the minus sign that turns the
        // prize's top outward. The angle is captured by value, as the callback may outlive this
        // pass of the loop.
        node.Add(std::move(
            Prize(wheel->Slices[i], boosters)
                .At(Anchor::Center, PRIZE_RADIUS * std::sin(radians), PRIZE_RADIUS * std::cos(radians))
                .Then([degrees](Engine::GameObject& object)
                      { object.GetTransform()->SetLocalRotation(-degrees); })));
    }
    return node;
}

} // namespace

UIPanel* BuildUISpinWheelPanel(Engine::Transform* parent, const TemplateContext& context)
{
    UISpinWheelPanel::References refs;
    // Objects the panel switches on and off. Several of these nodes are bound twice: once for the
    // text or button the panel works with, once for the object to show or hide.
    Engine::Handle<Engine::GameObject> description, spin, no, outTitle, outText, countdown, buy;
    // Hub and pointer are siblings of the disc, not children, so they stay still while it turns.
    // The description and the out-of-spins texts share one place under the wheel, as do the spin
    // buttons and the buy button at the bottom, which works because the two groups are never meant
    // to show together. The three out-of-spins texts fill their box exactly: 80 + 190 + 60 = 330.
    // The "50" in the price is a filler until ShowPrice writes the real cost.
    Engine::GameObject* root =
        Screen("UISpinWheelPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                ShopWindow(1640, refs.TitleText, refs.CloseButton, refs.CoinText)
                    .Children({
                        Box("Body")
                            .At(Anchor::Top, 0, -290)
                            .Size(880, WHEEL + 330)
                            .Column(Theme::FlushGap, Align::Start)
                            .Children({
                                Box("Wheel")
                                    .Size(WHEEL, WHEEL)
                                    .Children({
                                        Disc(context.Services.Wheel, context.Boosters, refs.WheelTransform),
                                        Picture("Hub", "art/ui/wheel_hub.svg", 150, 150),
                                        Picture("Pointer", "art/ui/wheel_pointer.svg", 104, 130)
                                            .At(Anchor::Top, 0, 56),
                                    }),
                                // Under the wheel: what a spin does, or, out of spins, why not and
                                // when the next free one comes.
                                Box("Message").Size(880, 330).Children({
                                    Caption("Description", Theme::Body, 860, 120)
                                        .At(Anchor::Top)
                                        .Bind(refs.DescriptionText)
                                        .Bind(description),
                                    Box("OutOfSpins")
                                        .At(Anchor::Top)
                                        .Size(880, 330)
                                        .Column(Theme::FlushGap, Align::Start)
                                        .Children({
                                            Caption("OutOfSpinsTitle", Theme::Heading, 860, 80)
                                                .Bind(refs.OutOfSpinsTitle)
                                                .Bind(outTitle),
                                            Caption("OutOfSpins", Theme::Body, 880, 190)
                                                .Bind(refs.OutOfSpinsDescText)
                                                .Bind(outText),
                                            Caption("FreeSpinCountdown", Theme::Sized(Theme::Body, 38), 860,
                                                    60)
                                                .Bind(refs.FreeSpinCountdownText)
                                                .Bind(countdown),
                                        }),
                                }),
                            }),
                        LabelledButton("Spin", ButtonRole::Positive, 480, 170, refs.SpinButtonText)
                            .At(Anchor::Bottom, 0, 200)
                            .Bind(refs.SpinButton)
                            .Bind(spin),
                        LabelledButton("No", ButtonRole::Neutral, 480, 130, refs.EscapeButtonText)
                            .At(Anchor::Bottom, 0, 50)
                            .Bind(refs.NoButton)
                            .Bind(no),
                        UiNode("Buy")
                            .At(Anchor::Bottom, 0, 40)
                            .Size(620, 220)
                            .Sliced(Theme::ButtonPicture(ButtonRole::Buy), Theme::Art::ButtonSlice)
                            .Clickable(ButtonRole::Buy)
                            .Bind(refs.BuySpinButton)
                            .Bind(buy)
                            .Children({
                                Caption("Label", Theme::OnButton, 540, 90)
                                    .At(Anchor::Top, 0, -24)
                                    .Bind(refs.BuySpinsText),
                                Box("Price")
                                    .At(Anchor::Bottom, 0, 26)
                                    .Size(540, 80)
                                    .Row(16)
                                    .Children({
                                        Caption("Caption",
                                                Theme::Aligned(Theme::Sized(Theme::OnButton, 44),
                                                               Engine::TextAnchor::MiddleRight),
                                                200, 80)
                                            .Bind(refs.PriceText),
                                        CoinAmount("Amount", Theme::Sized(Theme::OnButton, 48), 220, 76,
                                                   refs.BuySpinAmount, "50"),
                                    }),
                            }),
                    }),
            })
            .Build(parent);
    // The lists are made after Build, once the handles refer to real objects. Neither group is
    // hidden here; the first SetWheelSpinAllowed does that. The wheel, title, balance and close
    // button are in neither list, so they stay in view in both states.
    refs.SpinObjects = {description, spin, no};
    refs.NoSpinObjects = {outTitle, outText, countdown, buy};
    auto* panel = root->AddComponent<UISpinWheelPanel>();
    // The wallet is set on the template because the panel's copy constructor passes it on. The
    // cost provider is not copied, so it is left to Setup.
    panel->Wallet = context.Services.Records.Wallet;
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
