/*
 * Connects the settings panel's controls to the player's records: two sliders used as on/off
 * switches, the language buttons, and a progress reset that asks first. The reset runs through two
 * popups borrowed from the UIManager: a question, and after a yes an information popup. Each is
 * kept in a handle while open, and is unhooked, hidden and released when done. Bind adds and
 * removes the listeners on the panel's own controls, and the managers have to be set before the
 * panel is used.
 */
#include "menu/UISettingsPanel.h"

#include "economy/DataManager.h"
#include "economy/SettingsManager.h"
#include "framework/localization/LocalizationManager.h"
#include "ui/ButtonBinding.h"
#include "ui/UIManager.h"

namespace Vantrel
{

namespace
{
// Gives null when there is no UIManager, so callers have to check. What it returns is given back
// through Release.
template <typename T> T* FetchPanel()
{
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->GetPanel<T>(UICanvasType::MainCanvas) : nullptr;
}

void Release(UIPanel* panel)
{
    if (UIManager* manager = UIManager::Instance())
    {
        manager->ReleasePanel(panel);
    }
}
} // namespace

// The two popup handles and _bound are not copied, so a copy neither takes over a popup that the
// original opened nor counts as bound.
UISettingsPanel::UISettingsPanel(const UISettingsPanel& other)
    : UIPanel(other), _refs(other._refs), _data(other._data), _records(other._records)
{
}

UISettingsPanel::~UISettingsPanel()
{
    Bind(false);
}

void UISettingsPanel::SetManagers(DataManager* data, const PlayerRecords& records)
{
    _data = data;
    _records = records;
}

void UISettingsPanel::Initialize()
{
    Bind(true);
    // The sliders are already bound here. Should setting one raise its event, the handler only
    // stores the value just read: true gives 1.0, which gives true again.
    ShowSwitches();
    UIPanel::Initialize();
}

void UISettingsPanel::Uninitialize()
{
    Bind(false);
    // An open question must not outlive the panel's use, or a late yes would still reset the
    // progress.
    CloseResetQuestion();
    UIPanel::Uninitialize();
}

void UISettingsPanel::OnLocalizationChanged()
{
    const Kestrum::LocalizationManager& texts = Kestrum::LocalizationManager::Instance();
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(texts.GetLocalizedValue(HEADAER_KEY));
    }
    if (Engine::Text* label = _refs.LanguageLabel.Get())
    {
        label->SetText(texts.GetLocalizedValue(LANGUAGE_LABEL_KEY));
    }
    // Each button is told the current language, not just the chosen one, so that the earlier
    // choice can lose its mark.
    for (const auto& button : _refs.LanguageButtons)
    {
        if (LanguageButton* choice = button.Get())
        {
            choice->ShowCurrent(texts.CurrentLanguage());
        }
    }
}

void UISettingsPanel::ShowSwitches()
{
    const SettingsManager* settings = _records.Settings;
    if (settings == nullptr)
    {
        return;
    }
    if (Engine::Slider* music = _refs.MusicSlider.Get())
    {
        music->SetValue(settings->GetMusic() ? 1.0f : 0.0f);
    }
    if (Engine::Slider* sfx = _refs.SfxSlider.Get())
    {
        sfx->SetValue(settings->GetSfx() ? 1.0f : 0.0f);
    }
}

// Only exactly 1.0 means on; 0.5 or 0.99 would count as off. ShowSwitches sets exactly 0 or 1,
// which a float holds without rounding. The effects slider follows the same rule.
void UISettingsPanel::OnMusicValueChanged(float val)
{
    if (_records.Settings != nullptr)
    {
        _records.Settings->SetMusic(val == 1.0f);
    }
}

void UISettingsPanel::OnSfxValueChanged(float val)
{
    if (_records.Settings != nullptr)
    {
        _records.Settings->SetSfx(val == 1.0f);
    }
}

void UISettingsPanel::OnLanguageChosen(Kestrum::LanguageCodes language)
{
    // Without a data manager the language still changes, but the choice is not stored here.
    if (_data != nullptr)
    {
        _data->StoreStringData(DataManager::USER_LANGUAGE, Kestrum::ToString(language));
        _data->SavePlayerData();
    }
    Kestrum::LocalizationManager::Instance().SetLanguage(language);
}

void UISettingsPanel::TEMP_OnResetProgress()
{
    // Gives back a question that is still open, so a second click cannot leave the first one
    // behind with its listeners.
    CloseResetQuestion();
    UIGenericDecisionPopupPanel* question = FetchPanel<UIGenericDecisionPopupPanel>();
    _resetQuestion = question;
    if (question == nullptr)
    {
        return;
    }
    // The question takes the key itself, while the information popup further down takes text that
    // is already looked up.
    question->SetMessage(RESET_QUESTION_KEY);
    question->MarkYesAsDestructive();
    question->OnPositiveResult.AddListener(this, &UISettingsPanel::OnResetProgressConfirmed);
    question->OnNegativeResult.AddListener(this, &UISettingsPanel::OnResetProgressDeclined);
    question->Show();
}

// The question is closed before anything is reset, so it cannot be answered twice. If no
// information popup can be had, the reset has still been done and only the message is missing.
void UISettingsPanel::OnResetProgressConfirmed()
{
    CloseResetQuestion();
    ResetAllProgress(_records);
    // The settings are among the records handed to the reset, so the sliders are read again.
    ShowSwitches();
    UIGenericPopupPanel* info = FetchPanel<UIGenericPopupPanel>();
    _resetProgressInfo = info;
    if (info == nullptr)
    {
        return;
    }
    info->SetMessage(Kestrum::LocalizationManager::Instance().GetLocalizedValue(RESET_DONE_KEY));
    // Removing first keeps it to one listener if the popup handed out is one this panel is already
    // listening to.
    info->OnCloseButtonClicked.RemoveListener(this, &UISettingsPanel::OnResetProgressInfoClosed);
    info->OnCloseButtonClicked.AddListener(this, &UISettingsPanel::OnResetProgressInfoClosed);
    info->Show();
}

void UISettingsPanel::OnResetProgressDeclined()
{
    CloseResetQuestion();
}

// Used before a new question, after either answer and on Uninitialize; with no question open it
// does nothing. The handle is emptied first, so a call arriving while the popup is being hidden
// finds nothing left to close. After an answer this runs from inside the question's own event.
void UISettingsPanel::CloseResetQuestion()
{
    UIGenericDecisionPopupPanel* question = _resetQuestion.Get();
    _resetQuestion.Reset();
    if (question == nullptr)
    {
        return;
    }
    question->OnPositiveResult.RemoveListener(this, &UISettingsPanel::OnResetProgressConfirmed);
    question->OnNegativeResult.RemoveListener(this, &UISettingsPanel::OnResetProgressDeclined);
    question->Hide();
    Release(question);
}

// Same order as CloseResetQuestion: empty the handle, unhook, hide, release. Once released, the
// popup must not be touched by this panel.
void UISettingsPanel::OnResetProgressInfoClosed()
{
    UIGenericPopupPanel* info = _resetProgressInfo.Get();
    _resetProgressInfo.Reset();
    if (info == nullptr)
    {
        return;
    }
    info->OnCloseButtonClicked.RemoveListener(this, &UISettingsPanel::OnResetProgressInfoClosed);
    info->Hide();
    Release(info);
}

// The early return keeps listeners from being added twice and lets Uninitialize, OnDestroy and the
// destructor all call this with false.
void UISettingsPanel::Bind(bool bind)
{
    if (_bound == bind)
    {
        return;
    }
    _bound = bind;
    BindClick(_refs.CloseButton.Get(), this, &UISettingsPanel::OnCloseClicked, bind);
    for (const auto& button : _refs.LanguageButtons)
    {
        if (LanguageButton* choice = button.Get())
        {
            if (bind)
            {
                choice->OnChosen.AddListener(this, &UISettingsPanel::OnLanguageChosen);
            }
            else
            {
                choice->OnChosen.RemoveListener(this, &UISettingsPanel::OnLanguageChosen);
            }
        }
    }
    BindClick(_refs.PrivacyPolicyButton.Get(), this, &UISettingsPanel::OnPrivacyPolicyClicked, bind);
    BindClick(_refs.ResetProgress.Get(), this, &UISettingsPanel::TEMP_OnResetProgress, bind);
    // Sliders pass a float, so they are bound through member function pointers here and not with
    // BindClick.
    const std::pair<Engine::Slider*, void (UISettingsPanel::*)(float)> sliders[] = {
        {_refs.MusicSlider.Get(), &UISettingsPanel::OnMusicValueChanged},
        {_refs.SfxSlider.Get(), &UISettingsPanel::OnSfxValueChanged},
    };
    for (const auto& [slider, handler] : sliders)
    {
        if (slider == nullptr)
        {
            continue;
        }
        if (bind)
        {
            slider->OnValueChanged.AddListener(this, handler);
        }
        else
        {
            slider->OnValueChanged.RemoveListener(this, handler);
        }
    }
}

void UISettingsPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("LanguageButtons", _refs.LanguageButtons);
    field("DataManager", _data);
    field("CloseButton", _refs.CloseButton);
    field("ResetProgress", _refs.ResetProgress);
    field("PrivacyPolicyButton", _refs.PrivacyPolicyButton);
    field("HeaderText", _refs.HeaderText);
    field("LanguageLabel", _refs.LanguageLabel);
    field("MusicSlider", _refs.MusicSlider);
    field("SfxSlider", _refs.SfxSlider);
    // The records are plain pointers in a struct, so five of them are checked as one rule. A
    // failure names PlayerRecords as a whole, not the one that is null.
    field.Rule(_records.Progress != nullptr && _records.Inventory != nullptr &&
                   _records.Settings != nullptr && _records.Wallet != nullptr &&
                   _records.DailyRewards != nullptr,
               "PlayerRecords");
}

void UISettingsPanel::OnCloned(const Engine::CloneMap& map)
{
    // Until this runs, the copied handles still lead to the original's controls.
    Kestrum::RemapReferences(*this, map);
}

void UISettingsPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    Bind(false);
}

} // namespace Vantrel
