/*
 * Builds the settings window as a tree of UI nodes and returns the panel component that drives it.
 * Small helpers make the repeated pieces, a sound switch and a language button, and tie their
 * parts to handles held by the builder. Those handles are read after Build, when each slider gets
 * its fill and knob and each language button its click target and mark. The collected references
 * are then copied into the panel, so they must be complete before SetReferences.
 */
#include "menu/UISettingsPanel.h"

#include "engine/ui/Slider.h"
#include "menu/OfferedLanguages.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

#include <array>

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

namespace
{

// Handles to the parts of one switch, kept by the builder until after Build, when the slider is
// told which rectangles to move.
struct SwitchParts
{
    Engine::Handle<Engine::Slider> Slider;
    Engine::Handle<Engine::RectTransform> Fill;
    Engine::Handle<Engine::RectTransform> Knob;
};

// An on/off switch: a slider from 0 (off, left) to 1 (on, right) in whole steps, its track
// filling green up to the knob.
UiNode Switch(SwitchParts& parts)
{
    // The handle area's margins shorten the knob's path to 220 - 80 = 140 units, from 40 to 180
    // along the track. The knob is 100 wide, so at either end it stands out 10 units past the
    // track.
    return std::move(Box("Switch")
                         .Size(220, 76)
                         .Sliced(Theme::Art::ProgressBackground, Theme::Art::ProgressSlice)
                         .With<Engine::Slider>(
                             [](Engine::Slider& slider)
                             {
                                 // Whole steps on a range from 0 to 1 leave two positions, so the
                                 // switch cannot rest half way.
                                 slider.WholeNumbers = true;
                                 slider.ToggleOnClick = true;
                             })
                         .Bind(parts.Slider)
                         .Children({
                             Box("Fill")
                                 .At(Anchor::Fill)
                                 .Sliced(Theme::Art::ProgressFill, Theme::Art::ProgressSlice)
                                 .PassThrough()
                                 .Bind(parts.Fill),
                             Box("HandleArea")
                                 .At(Anchor::Fill)
                                 .Margins(40, 0, 40, 0)
                                 .Children({
                                     Picture("Knob", Theme::Art::RoundOrange, 100, 100).Bind(parts.Knob),
                                 }),
                         }));
}

// A row of the sound settings: the picture, the name and the switch.
UiNode SoundRow(const char* name, const char* icon, const char* key, SwitchParts& parts)
{
    // The widths fit the 800 of the row closely: the name runs from 120 to 560 and the switch from
    // 570 to 790. A wider name would run under the switch.
    return std::move(Box(name).Size(800, 120).Children({
        Picture("Icon", Icon(icon), 96, 96).At(Anchor::Left, 0, 0),
        Label("Name", key, Theme::Aligned(Theme::Body, Engine::TextAnchor::MiddleLeft), 440, 100)
            .At(Anchor::Left, 120, 0),
        Switch(parts).At(Anchor::Right, -10, 0),
    }));
}

constexpr const auto& LANGUAGES = OFFERED_LANGUAGES;

// What the builder needs of one language button after Build: the component to wire up and the
// green overlay that marks the current language.
struct LanguageParts
{
    Engine::Handle<LanguageButton> Button;
    Engine::Handle<Engine::GameObject> Mark;
};

// A language's button: its name in its own language; green while it is the current one.
UiNode LanguageChoice(const LanguageEntry& entry, LanguageParts& parts)
{
    // The green overlay covers the blue button and starts hidden; it passes input through so that
    // the button below still gets the click. The name comes after it among the children, so the
    // overlay does not cover the text. The language code is captured by value, which keeps the
    // callback free of a reference to entry.
    return std::move(
        UiNode(entry.Name)
            .Size(268, 112)
            .Sliced(Theme::Art::ButtonBlue, Theme::Art::ButtonSlice)
            .Clickable(ButtonRole::Neutral)
            .With<LanguageButton>([code = entry.Code](LanguageButton& button) { button.Language = code; })
            .Bind(parts.Button)
            .Children({
                Box("Selected")
                    .At(Anchor::Fill)
                    .Sliced(Theme::Art::ButtonGreen, Theme::Art::ButtonSlice)
                    .PassThrough()
                    .Hidden()
                    .Bind(parts.Mark),
                Caption("Name", Theme::Sized(Theme::OnButton, 44), 0, 0, entry.Name)
                    .At(Anchor::Fill)
                    .Margins(14, 18, 14, 14),
            }));
}

} // namespace

UIPanel* BuildUISettingsPanel(Engine::Transform* parent, const TemplateContext& context)
{
    UISettingsPanel::References refs;
    SwitchParts music, sfx;
    // One element per offered language. The array stays in place, so the references handed to
    // LanguageChoice remain valid through Build.
    std::array<LanguageParts, LANGUAGES.size()> languages;
    // Three languages in the first row, the others centred below.
    UiNode rows[2] = {std::move(Box("Row1").Size(860, 112).Row(22)),
                      std::move(Box("Row2").Size(860, 112).Row(22))};
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i)
    {
        // Indexes 0 to 2 go to the first row and the rest to the second. Three buttons take 3 x
        // 268 + 2 x 22 = 848 of the row's 860 units, so a fourth would not fit.
        rows[i < 3 ? 0 : 1].Add(LanguageChoice(LANGUAGES[i], languages[i]));
    }
    UiNode languageGrid = std::move(Box("Languages").Size(860, 250).Column(24));
    // The rows are moved into the grid, so their buttons must have been added by now.
    languageGrid.Add(std::move(rows[0]));
    languageGrid.Add(std::move(rows[1]));
    Engine::GameObject* root =
        Screen("UISettingsPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                Window("Window", 940, 1320)
                    .At(Anchor::Center, 0, 0)
                    .Children({
                        Ribbon(840, refs.HeaderText),
                        IconButton("Close", ButtonRole::Negative, Icon("close"), 120)
                            .Shortcut(Engine::Key::Escape)
                            .At(Anchor::TopRight, 30, 30)
                            .Bind(refs.CloseButton),
                        Box("Body")
                            .At(Anchor::Top, 0, -170)
                            .Size(860, 640)
                            .Column(Theme::SectionGap, Align::Start)
                            .Children({
                                SoundRow("Music", "music", "ui_settings_music", music),
                                SoundRow("Sound", "sound", "ui_settings_sound", sfx),
                                Caption("LanguageLabel", Theme::Heading, 800, 90).Bind(refs.LanguageLabel),
                                std::move(languageGrid),
                            }),
                        TextButton("Privacy", ButtonRole::Neutral, "ui_settings_privacy", Icon("info"))
                            .Size(720, 150)
                            .At(Anchor::Bottom, 0, 230)
                            .Bind(refs.PrivacyPolicyButton),
                        TextButton("Reset", ButtonRole::Negative, "ui_settings_reset", Icon("restart"))
                            .Size(720, 150)
                            .At(Anchor::Bottom, 0, 60)
                            .Bind(refs.ResetProgress),
                    }),
            })
            .Build(parent);
    for (SwitchParts* parts : {&music, &sfx})
    {
        // The slider works with built objects, so its rectangles are assigned here and not in the
        // node tree.
        parts->Slider->FillRect = parts->Fill;
        parts->Slider->HandleRect = parts->Knob;
        // Both switches start as on without raising a change event; the panel sets them to the
        // stored settings later.
        parts->Slider->SetValueWithoutNotify(1.0f);
    }
    refs.MusicSlider = music.Slider;
    refs.SfxSlider = sfx.Slider;
    for (LanguageParts& parts : languages)
    {
        // The click target is the button component on the same object as the LanguageButton.
        parts.Button->Button = parts.Button->GetComponent<Engine::Button>();
        parts.Button->SelectedMark = parts.Mark;
        refs.LanguageButtons.push_back(parts.Button);
    }
    auto* panel = root->AddComponent<UISettingsPanel>();
    panel->SetManagers(context.Services.Data, context.Services.Records);
    // The panel keeps a copy of refs, so a handle added to refs after this call would not reach
    // it.
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
