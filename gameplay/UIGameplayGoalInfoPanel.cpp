/*
 * Shows a level's goals and asks to be closed after a click or a set time. Initialize connects the
 * button and the animator's event, Setup fills in the goals, and Show restarts the clock and the
 * fade-in. Click and timeout both lead to FadeOut, whose animation event ends in OnCloseRequest.
 * The panel does not close itself: whoever listens to that request has to do it.
 */
#include "gameplay/UIGameplayGoalInfoPanel.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"
#include "logic/GameInstance.h"
#include "ui/ButtonBinding.h"

namespace Vantrel
{

namespace
{
constexpr const char* ANIMATION_FINISHED_EVENT = "OnAnimationFinished";
}

UIGameplayGoalInfoPanel::UIGameplayGoalInfoPanel()
    : m_FadeOutTrigger(Engine::Animator::StringToHash("FadeOut")),
      m_FadeInTrigger(Engine::Animator::StringToHash("FadeIn"))
{
}

// Copies the settings, references and trigger hashes, but not the goal views, the description key
// or the button's bound state, which belong to one panel's use.
UIGameplayGoalInfoPanel::UIGameplayGoalInfoPanel(const UIGameplayGoalInfoPanel& other)
    : UIPanel(other), TimeToClose(other.TimeToClose), _refs(other._refs),
      m_FadeOutTrigger(other.m_FadeOutTrigger), m_FadeInTrigger(other.m_FadeInTrigger)
{
}

UIGameplayGoalInfoPanel::~UIGameplayGoalInfoPanel()
{
    BindButton(false);
}

void UIGameplayGoalInfoPanel::Initialize()
{
    UIPanel::Initialize();
    _reportedClose = false;
    _timer = 0.0f;
    BindButton(true);
    if (Engine::Animator* animator = _refs.PanelAnimator.Get())
    {
        // This event is the link from the end of the animation to the close request; with an
        // animator present, FadeOut relies on it.
        animator->BindEvent(ANIMATION_FINISHED_EVENT,
                            Tools::Callback<>(this, &UIGameplayGoalInfoPanel::OnAnimationFinished));
    }
}

void UIGameplayGoalInfoPanel::Uninitialize()
{
    _spawnedConditions.DestroyAll();
    BindButton(false);
    UIPanel::Uninitialize();
}

void UIGameplayGoalInfoPanel::OnLocalizationChanged()
{
    if (Engine::Text* message = _refs.MessageText.Get())
    {
        message->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(HEADER_TEXT_KEY));
    }
    ShowDescription();
}

// Keeps the key rather than the text, so that OnLocalizationChanged can look it up again in the
// new language. An empty key hides the description object.
void UIGameplayGoalInfoPanel::SetDescription(std::string descriptionKey)
{
    _descriptionKey = std::move(descriptionKey);
    ShowDescription();
}

void UIGameplayGoalInfoPanel::ShowDescription()
{
    if (Engine::Text* description = _refs.DescriptionText.Get())
    {
        const bool shown = !_descriptionKey.empty();
        description->SetText(shown
                                 ? Kestrum::LocalizationManager::Instance().GetLocalizedValue(_descriptionKey)
                                 : std::string());
        description->GetGameObject()->SetActive(shown);
    }
}

void UIGameplayGoalInfoPanel::Setup(const Gameplay::Logic::GameInstance& gameInstance)
{
    const auto& conditions = gameInstance.LevelDefinition.VictoryConditions.Conditions;
    if (Engine::RectTransform* container = _refs.ConditionContainer.Get();
        container != nullptr && _refs.ConditionPrefab)
    {
        // The prefab's width stands for each view: three goals at width 200 give 600 plus
        // CONTAINER_EXTRA_WIDTH. The container's height is kept.
        const float viewWidth = _refs.ConditionPrefab->GetGameObject()->GetRectTransform()->SizeDelta().x;
        container->SetSizeDelta({viewWidth * static_cast<float>(conditions.size()) + CONTAINER_EXTRA_WIDTH,
                                 container->SizeDelta().y});
    }
    // Null is passed for the game, so the views are set up from the conditions alone.
    _spawnedConditions.Show(_refs.ConditionPrefab, _refs.ConditionContainer.Get(), conditions.size(),
                            [&conditions](LevelConditionView& view, std::size_t i)
                            { view.Initialize(conditions[i], nullptr); });
}

void UIGameplayGoalInfoPanel::Show()
{
    // The automatic close counts from each showing.
    _timer = 0.0f;
    _reportedClose = false;
    UIPanel::Show();
    if (Engine::Animator* animator = _refs.PanelAnimator.Get())
    {
        animator->SetTrigger(m_FadeInTrigger);
    }
}

void UIGameplayGoalInfoPanel::OnPanelClicked()
{
    // Set before the fade so that Update does not start another one when the time runs out.
    _reportedClose = true;
    FadeOut();
}

void UIGameplayGoalInfoPanel::Update(float deltaTime)
{
    _timer += deltaTime;
    // The flag lets the timeout fire once per showing; without it the fade would be triggered on
    // each update after TimeToClose.
    if (_timer >= TimeToClose && !_reportedClose)
    {
        _reportedClose = true;
        FadeOut();
    }
}

void UIGameplayGoalInfoPanel::FadeOut()
{
    if (Engine::Animator* animator = _refs.PanelAnimator.Get())
    {
        animator->SetTrigger(m_FadeOutTrigger);
        return;
    }
    // Without an animator no event would ever arrive, so the close request is sent at once.
    OnAnimationFinished();
}

void UIGameplayGoalInfoPanel::OnAnimationFinished()
{
    OnCloseRequest.Invoke();
}

void UIGameplayGoalInfoPanel::BindButton(bool bind)
{
    // Makes binding and unbinding repeatable. Uninitialize, OnDestroy and the destructor all
    // unbind, in whatever combination they run, and only the first of them reaches the button; a
    // second Initialize likewise adds no second click handler.
    if (_buttonBound == bind)
    {
        return;
    }
    _buttonBound = bind;
    BindClick(_refs.GlobalButton.Get(), this, &UIGameplayGoalInfoPanel::OnPanelClicked, bind);
}

void UIGameplayGoalInfoPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("MessageText", _refs.MessageText);
    field("DescriptionText", _refs.DescriptionText);
    field("GlobalButton", _refs.GlobalButton);
    field("PanelAnimator", _refs.PanelAnimator);
    field("ConditionContainer", _refs.ConditionContainer);
    field("ConditionPrefab", _refs.ConditionPrefab);
}

void UIGameplayGoalInfoPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIGameplayGoalInfoPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButton(false);
}

} // namespace Vantrel
