#pragma once

// The look of every screen in one place: the palette, the fonts, the text sizes, the spacing and
// the shared pictures. Sizes are canvas units of the 1080 x 1920 portrait reference.

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "uikit/SoundType.h"

namespace Vantrel::UiKit::Theme
{

// Palette.
constexpr Engine::Color Cream = Engine::Color::FromHex(0xFFF4D6);
constexpr Engine::Color CreamShade = Engine::Color::FromHex(0xF2DFB4);
constexpr Engine::Color Brown = Engine::Color::FromHex(0x7A4E2D);
constexpr Engine::Color TextOnCream = Engine::Color::FromHex(0x4A2C14);
constexpr Engine::Color Green = Engine::Color::FromHex(0x4CAF50);
constexpr Engine::Color Orange = Engine::Color::FromHex(0xF39C12);
constexpr Engine::Color Red = Engine::Color::FromHex(0xE74C3C);
constexpr Engine::Color Blue = Engine::Color::FromHex(0x3F7FD1);
constexpr Engine::Color White = Engine::Color::White();
constexpr Engine::Color TextShadow = Engine::Color::FromHex(0x3A200E99, true);
constexpr Engine::Color Dim = Engine::Color::FromHex(0x1A0E06A6, true);
constexpr Engine::Color BarTrack = Engine::Color::FromHex(0x5A3820);
constexpr Engine::Color Sky = Engine::Color::FromHex(0x8FD0F2);
// The grass at the bottom edge of the first region's landscape, which the map's foot continues.
constexpr Engine::Color Meadow = Engine::Color::FromHex(0x8FD16A);
constexpr Engine::Color Summit = Engine::Color::FromHex(0xE9F1F6);

// Fonts (DejaVu): bold for titles and buttons, regular for body text.
constexpr const char* BoldFont = "DejaVuSans-Bold";
constexpr const char* BodyFont = "DejaVuSans";

// Spacing.
constexpr float Padding = 48.0f;
constexpr float Gap = 28.0f;
constexpr float ShadowDrop = 4.0f;
// The vertical rhythm of a window's column of parts (Column(gap, Align::Start)). Text boxes keep
// their own air around the letters: the busiest window stacks its parts flush, calmer ones a
// step or a section apart.
constexpr float FlushGap = 0.0f;
constexpr float StepGap = 10.0f;
constexpr float SectionGap = 20.0f;

// Text sizes.
constexpr float TitleSize = 74.0f;
constexpr float HeadingSize = 64.0f;
constexpr float ButtonTextSize = 58.0f;
constexpr float BodySize = 50.0f;
constexpr float NumberSize = 96.0f;
constexpr float SmallSize = 40.0f;
constexpr float MinTextSize = 24.0f;

// A way of writing text: font, size, colour, shadow and alignment. Long texts shrink to fit their
// box (German and Polish run longer than English).
struct TextStyle
{
    const char* Font = BodyFont;
    float Size = BodySize;
    Engine::Color Color = TextOnCream;
    bool Shadow = false;
    Engine::TextAnchor Alignment = Engine::TextAnchor::MiddleCenter;
    bool Wrap = true;
};

constexpr TextStyle Title{BoldFont, TitleSize, White, true, Engine::TextAnchor::MiddleCenter, false};
constexpr TextStyle Heading{BoldFont, HeadingSize, TextOnCream};
constexpr TextStyle OnButton{BoldFont, ButtonTextSize, White, true};
// On one line, shrunk to fit (names the code fills in, such as the privacy links).
constexpr TextStyle OnButtonLine{BoldFont, ButtonTextSize, White, true, Engine::TextAnchor::MiddleCenter,
                                 false};
constexpr TextStyle Body{BodyFont, BodySize, TextOnCream};
constexpr TextStyle Number{BoldFont, NumberSize, TextOnCream, false, Engine::TextAnchor::MiddleCenter, false};
constexpr TextStyle Counter{BoldFont, SmallSize, White, true, Engine::TextAnchor::MiddleCenter, false};
constexpr TextStyle Banner{BoldFont, HeadingSize, White, true};
constexpr TextStyle CounterOnCream{BoldFont, SmallSize, TextOnCream, false, Engine::TextAnchor::MiddleCenter,
                                   false};

// A style written another way.
constexpr TextStyle Aligned(TextStyle style, Engine::TextAnchor alignment)
{
    style.Alignment = alignment;
    return style;
}
constexpr TextStyle Sized(TextStyle style, float size)
{
    style.Size = size;
    return style;
}

// What a button does, which decides its colour and its sound.
enum class ButtonRole
{
    Positive, // green: go on, play, yes
    Buy,      // orange
    Negative, // red: close, quit, no
    Neutral   // blue: restart, settings
};

// Shared pictures (content paths) and their slice borders (picture pixels).
namespace Art
{
// The fixed borders of a sliced picture, in its own pixels (as its file states), and how many
// canvas units each picture pixel of the border takes.
struct Slice
{
    float Left;
    float Bottom;
    float Right;
    float Top;
    float Scale = 1.0f;
};

constexpr const char* Panel = "art/ui/panel.svg";
constexpr const char* PanelHeader = "art/ui/panel_header.svg";
constexpr Slice PanelSlice{64, 64, 64, 64, 1.0f};
constexpr Slice HeaderSlice{112, 0, 112, 0, 1.45f};
constexpr Slice ButtonSlice{44, 44, 44, 44, 1.3f};
constexpr Slice ProgressSlice{32, 0, 32, 0, 1.0f};
constexpr const char* ButtonGreen = "art/ui/button_green.svg";
constexpr const char* ButtonOrange = "art/ui/button_orange.svg";
constexpr const char* ButtonRed = "art/ui/button_red.svg";
constexpr const char* ButtonBlue = "art/ui/button_blue.svg";
constexpr const char* RoundGreen = "art/ui/button_round_green.svg";
constexpr const char* RoundOrange = "art/ui/button_round_orange.svg";
constexpr const char* RoundRed = "art/ui/button_round_red.svg";
constexpr const char* RoundBlue = "art/ui/button_round_blue.svg";
constexpr const char* Star = "art/ui/star.svg";
constexpr const char* StarEmpty = "art/ui/star_empty.svg";
constexpr const char* MovesBox = "art/ui/moves_box.svg";
constexpr const char* GoalBox = "art/ui/goal_box.svg";
constexpr const char* ProgressBackground = "art/ui/progress_bg.svg";
constexpr const char* ProgressFill = "art/ui/progress_fill.svg";
constexpr const char* Badge = "art/ui/badge.svg";
constexpr const char* Lock = "art/ui/icon_lock.svg";
constexpr const char* Plus = "art/ui/icon_plus.svg";
constexpr const char* DropPoint = "art/board/drop_point.svg";
constexpr const char* TitleBackdrop = "art/ui/title_backdrop.svg";
constexpr const char* Coin = "art/ui/coin.svg";
constexpr const char* Heart = "art/ui/heart.svg";
constexpr const char* HeartEmpty = "art/ui/heart_empty.svg";
constexpr const char* Wheel = "art/ui/wheel.svg";
constexpr const char* HammerBooster = "art/ui/booster_hammer.svg";
constexpr const char* MeadowBackdrop = "art/regions/meadow_board_background.svg";
// The map: level markers in their looks, the small stars above them, the menu scenery.
constexpr const char* MarkerAvailable = "art/map/marker_available.svg";
constexpr const char* MarkerCompleted = "art/map/marker_completed.svg";
constexpr const char* MarkerBuyable = "art/map/marker_buyable.svg";
constexpr const char* MarkerLocked = "art/map/marker_locked.svg";
constexpr const char* MarkerNext = "art/map/marker_current.svg";
constexpr const char* Balloon = "art/map/balloon.svg";
constexpr const char* Clouds[3] = {"art/map/cloud_1.svg", "art/map/cloud_2.svg", "art/map/cloud_3.svg"};

} // namespace Art

// The click a button of a role plays: positive and negative ones their own, the others the
// generic one.
constexpr SoundType ClickSound(ButtonRole role)
{
    return role == ButtonRole::Positive   ? SoundType::PositiveClick
           : role == ButtonRole::Negative ? SoundType::NegativeClick
                                          : SoundType::GenericClick;
}

// The sliced button picture and the round one of a role.
const char* ButtonPicture(ButtonRole role);
const char* RoundButtonPicture(ButtonRole role);

} // namespace Vantrel::UiKit::Theme
