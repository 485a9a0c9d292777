/*
 * Offers resume, restart and quit during a pause, and reports the choice through events instead of
 * acting on the game itself. Resume takes effect at once, while restart and quit first go through
 * Ask, which opens a decision popup with the matching pair of handlers. Both answers, as well as
 * hiding or tearing down the panel, end in CloseQuestion, so one question at most is open and its
 * listeners do not outlive it.
 */
#include "gameplay/UIGameplayPausePanel.h"

#include "framework/localization/LocalizationManager.h"
#include "ui/ButtonBinding.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIManager.h"

namespace Vantrel
{

// Listeners, an open question and the bound flag are not carried over. The links name the other
// panel's parts until OnCloned remaps them.
UIGameplayPausePanel::UIGameplayPausePanel(const UIGameplayPausePanel& other)
    : UIPanel(other), HeaderText(other.HeaderText), CloseButton(other.CloseButton),
      RestartButton(other.RestartButton), ResumeButton(other.ResumeButton)
{
}

UIGameplayPausePanel::~UIGameplayPausePanel()
{
    BindButtons(false);
}

void UIGameplayPausePanel::Initialize()
{
    BindButtons(true);
    UIPanel::Initialize();
}

void UIGameplayPausePanel::Uninitialize()
{
    CloseQuestion();
    BindButtons(false);
    UIPanel::Uninitialize();
}

// A question still open goes with the panel.
void UIGameplayPausePanel::Hide()
{
    CloseQuestion();
    UIPanel::Hide();
}

void UIGameplayPausePanel::OnLocalizationChanged()
{
    if (Engine::Text* header = HeaderText.Get())
    {
        header->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(HEADAER_KEY));
    }
}

void UIGameplayPausePanel::ResumeButtonClicked()
{
    // While a question is open it has to be answered first, so resuming is ignored.
    if (m_PopupPanel)
    {
        return;
    }
    OnReturnToGameplay.Invoke();
    Hide();
}

void UIGameplayPausePanel::OnCloseClicked()
{
    Ask(QUESTION_ABOUT_QUITTING_LOOSE_HEART, &UIGameplayPausePanel::OnDecisionToQuitNegative,
        &UIGameplayPausePanel::OnDecisionToQuitPositive);
}

void UIGameplayPausePanel::RestartButtonClicked()
{
    Ask(QUESTION_ABOUT_RESTARING_LOOSE_HEART, &UIGameplayPausePanel::OnDecisionToRestartNegative,
        &UIGameplayPausePanel::OnDecisionToRestartPositive);
}

void UIGameplayPausePanel::OnDecisionToQuitPositive()
{
    // Closed first, so the popup is already released if a listener reacts by taking this panel
    // down.
    CloseQuestion();
    OnQuitGameplay.Invoke();
}

void UIGameplayPausePanel::OnDecisionToQuitNegative()
{
    CloseQuestion();
}

void UIGameplayPausePanel::OnDecisionToRestartPositive()
{
    CloseQuestion();
    OnRestartGameplay.Invoke();
}

void UIGameplayPausePanel::OnDecisionToRestartNegative()
{
    CloseQuestion();
}

void UIGameplayPausePanel::Ask(const char* key, Handler negative, Handler positive)
{
    // Restart and quit share this guard: with the quit question open, a press on restart does
    // nothing.
    if (m_PopupPanel)
    {
        return;
    }
    UIManager* manager = UIManager::Instance();
    UIGenericDecisionPopupPanel* popup =
        manager != nullptr ? manager->GetPanel<UIGenericDecisionPopupPanel>(UICanvasType::MainCanvas)
                           : nullptr;
    if (popup == nullptr)
    {
        return;
    }
    m_PopupPanel = popup;
    // The pair is remembered because CloseQuestion must remove exactly the handlers added here,
    // and they differ between restart and quit.
    _negative = negative;
    _positive = positive;
    popup->OnNegativeResult.AddListener(this, negative);
    popup->OnPositiveResult.AddListener(this, positive);
    popup->SetMessage(key);
    popup->Show();
}

void UIGameplayPausePanel::CloseQuestion()
{
    UIGenericDecisionPopupPanel* popup = m_PopupPanel.Get();
    // Cleared before the popup is hidden, so a nested call returns at the check below. Without an
    // open question the whole method has no effect, which lets Hide, Uninitialize and OnDestroy
    // call it freely.
    m_PopupPanel.Reset();
    if (popup == nullptr)
    {
        return;
    }
    popup->OnNegativeResult.RemoveListener(this, _negative);
    popup->OnPositiveResult.RemoveListener(this, _positive);
    popup->Hide();
    if (UIManager* manager = UIManager::Instance())
    {
        manager->ReleasePanel(popup);
    }
}

void UIGameplayPausePanel::BindButtons(bool bind)
{
    // Keeps each click bound once, and lets the destructor unbind again after Uninitialize or
    // OnDestroy without effect.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(CloseButton.Get(), this, &UIGameplayPausePanel::OnCloseClicked, bind);
    BindClick(RestartButton.Get(), this, &UIGameplayPausePanel::RestartButtonClicked, bind);
    BindClick(ResumeButton.Get(), this, &UIGameplayPausePanel::ResumeButtonClicked, bind);
}

void UIGameplayPausePanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("HeaderText", HeaderText);
    field("CloseButton", CloseButton);
    field("RestartButton", RestartButton);
    field("ResumeButton", ResumeButton);
}

void UIGameplayPausePanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIGameplayPausePanel::OnDestroy()
{
    UIPanel::OnDestroy();
    CloseQuestion();
    BindButtons(false);
}

} // namespace Vantrel
