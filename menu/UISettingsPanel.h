#pragma once

#include "economy/ProgressReset.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "framework/localization/LanguageCodes.h"
#include "menu/LanguageButton.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UIPanel.h"

#include <vector>

namespace Vantrel
{

class DataManager;

// The settings, opened from the main menu: music and sound effects (two sliders used as
// switches: 1 is on, anything else off), the language (one button per shipped language), the
// privacy panel, and the reset of all progress, which asks first and then says it is done.
class UISettingsPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    const std::string HEADAER_KEY = "ui_settings_panel_header";
    const std::string LANGUAGE_LABEL_KEY = "ui_settings_panel_lang_label";
    static constexpr const char* RESET_QUESTION_KEY = "ui_settings_reset_question";
    static constexpr const char* RESET_DONE_KEY = "ui_settings_reset_done";

    struct References
    {
        std::vector<Engine::Handle<LanguageButton>> LanguageButtons;
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Button> ResetProgress;
        Engine::Handle<Engine::Button> PrivacyPolicyButton;
        Engine::Handle<Engine::Text> HeaderText;
        Engine::Handle<Engine::Text> LanguageLabel;
        Engine::Handle<Engine::Slider> MusicSlider;
        Engine::Handle<Engine::Slider> SfxSlider;
    };

    UISettingsPanel() = default;
    // A copy starts without listeners, linked to its own parts and to the same managers.
    UISettingsPanel(const UISettingsPanel& other);
    ~UISettingsPanel() override;

    Tools::Event<> OnPrivacyPolicyRequested;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }
    // The store of the language and the player's records (they outlive the panel).
    void SetManagers(DataManager* data, const PlayerRecords& records);

    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override;

    void OnMusicValueChanged(float val);
    void OnSfxValueChanged(float val);
    // Stores the language's code under "user_lang", flushes, and switches every text to it.
    void OnLanguageChosen(Kestrum::LanguageCodes language);
    void OnPrivacyPolicyClicked() { OnPrivacyPolicyRequested.Invoke(); }
    void OnCloseClicked() { Hide(); }

    // The reset: a question first; yes resets everything and says so, no changes nothing.
    void TEMP_OnResetProgress();
    void OnResetProgressConfirmed();
    void OnResetProgressDeclined();
    void OnResetProgressInfoClosed();

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void Bind(bool bind);
    // The sliders show the settings' switches (a slider that moves stores its switch again).
    void ShowSwitches();
    void CloseResetQuestion();

    References _refs;
    DataManager* _data = nullptr;
    PlayerRecords _records;
    Engine::Handle<UIGenericDecisionPopupPanel> _resetQuestion;
    Engine::Handle<UIGenericPopupPanel> _resetProgressInfo;
    bool _bound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UISettingsPanelLayout.cpp).
UIPanel* BuildUISettingsPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
