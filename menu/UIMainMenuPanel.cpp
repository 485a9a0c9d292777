/*
 * Runs the title screen: it passes button clicks on as events, opens the settings panel and turns
 * Escape into a quit request when nothing covers the screen. Initialize connects the buttons and
 * takes the settings panel from the UI manager; Uninitialize undoes both. The connection is kept
 * in one flag, so the destructor and OnDestroy can disconnect again without harm.
 */
#include "menu/UIMainMenuPanel.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/ButtonBinding.h"
#include "ui/UIManager.h"

namespace Vantrel
{

UIMainMenuPanel::~UIMainMenuPanel()
{
    BindButtons(false);
}

void UIMainMenuPanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
    UIManager* manager = UIManager::Instance();
    // Without a manager the handle stays empty, and a click on the settings button then does
    // nothing.
    _settingsPanel =
        manager != nullptr ? manager->GetPanel<UISettingsPanel>(UICanvasType::MainCanvas) : nullptr;
    if (UISettingsPanel* settings = _settingsPanel.Get())
    {
        settings->OnPrivacyPolicyRequested.AddListener(this,
                                                       &UIMainMenuPanel::OnSettingsPrivacyPolicyRequested);
    }
}

void UIMainMenuPanel::Update(float deltaTime)
{
    (void)deltaTime;
    Engine::World& world = Engine::World::Current();
    if (!IsVisible || !world.Keyboard().PressedThisFrame(Engine::Key::Escape))
    {
        return;
    }
    Engine::EventSystem& events = Engine::EventSystem::Of(world);
    const Engine::Button* levels = _refs.LevelsButton.Get();
    // A press that something else has already taken, such as a button with this shortcut, must not
    // also ask to quit.
    if (events.KeyTaken(Engine::Key::Escape) || levels == nullptr)
    {
        return;
    }
    // Only when the title screen is in front: a tap on its levels button would reach it.
    const Engine::Rect bounds = levels->GetGameObject()->GetRectTransform()->ScreenBounds();
    // Probes the middle of the levels button: with x 230 and width 620 the ray goes through x 540.
    const Engine::Graphic* hit =
        events.Raycast({bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
    // The hit may be a child of the button, such as its label, so the parents are searched too. If
    // something else covers the button, the walk ends at null and no quit is asked.
    for (const Engine::GameObject* object = hit != nullptr ? hit->GetGameObject() : nullptr;
         object != nullptr; object = object->Parent())
    {
        if (object == levels->GetGameObject())
        {
            OnQuitRequested.Invoke();
            return;
        }
    }
}

void UIMainMenuPanel::Uninitialize()
{
    BindButtons(false);
    if (UISettingsPanel* settings = _settingsPanel.Get())
    {
        // The listener goes before the panel is released, while the panel is still certain to
        // exist.
        settings->OnPrivacyPolicyRequested.RemoveListener(this,
                                                          &UIMainMenuPanel::OnSettingsPrivacyPolicyRequested);
        if (UIManager* manager = UIManager::Instance())
        {
            manager->ReleasePanel(settings);
        }
    }
    _settingsPanel.Reset();
    UIPanel::Uninitialize();
}

void UIMainMenuPanel::OnSettingsClicked()
{
    if (UISettingsPanel* settings = _settingsPanel.Get())
    {
        settings->Show();
    }
}

void UIMainMenuPanel::BindButtons(bool bind)
{
    // Makes repeated calls harmless: a click is never connected twice, nor removed when it was not
    // connected.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.LevelsButton.Get(), this, &UIMainMenuPanel::OnLevelsClicked, bind);
    BindClick(_refs.SettingsButton.Get(), this, &UIMainMenuPanel::OnSettingsClicked, bind);
}

void UIMainMenuPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("LevelsButton", _refs.LevelsButton);
    field("SettingsButton", _refs.SettingsButton);
}

void UIMainMenuPanel::OnCloned(const Engine::CloneMap& map)
{
    // The copy constructor took over the source's handles; here they are turned to the clone's own
    // buttons.
    Kestrum::RemapReferences(*this, map);
}

void UIMainMenuPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
