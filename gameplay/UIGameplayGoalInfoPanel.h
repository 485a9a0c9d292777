#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "tools/Event.h"
#include "ui/LevelConditionView.h"
#include "ui/TemplateContext.h"
#include "ui/TemplateCopies.h"
#include "ui/UIPanel.h"

#include <cstdint>

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
}

namespace Vantrel
{

// The level's goals, shown at the start of each level. It fades out when tapped or after
// TimeToClose seconds (counted anew each time it is shown) and then asks to be closed.
class UIGameplayGoalInfoPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* HEADER_TEXT_KEY = "ui_gameplay_goal_info_panel_title_key";
    // Added to the width of the goal views in the container.
    static constexpr float CONTAINER_EXTRA_WIDTH = 80.0f;

    struct References
    {
        Engine::Handle<Engine::Text> MessageText;
        // What the level introduces, under the header (hidden for a level without it).
        Engine::Handle<Engine::Text> DescriptionText;
        Engine::Handle<Engine::Button> GlobalButton;
        Engine::Handle<Engine::Animator> PanelAnimator;
        Engine::Handle<Engine::RectTransform> ConditionContainer;
        Engine::Handle<LevelConditionView> ConditionPrefab;
    };

    UIGameplayGoalInfoPanel();
    UIGameplayGoalInfoPanel(const UIGameplayGoalInfoPanel& other);
    ~UIGameplayGoalInfoPanel() override;

    Tools::Event<> OnCloseRequest;
    float TimeToClose = 3.0f;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void Show() override;
    void OnLocalizationChanged() override;

    void Setup(const Gameplay::Logic::GameInstance& gameInstance);
    // The localization key of the level's description (empty: none).
    void SetDescription(std::string descriptionKey);
    void OnPanelClicked();
    // Called by the fade-out animation at its end (at once without an animator).
    void OnAnimationFinished();

    const TemplateCopies<LevelConditionView>& ConditionViews() const { return _spawnedConditions; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void FadeOut();
    void BindButton(bool bind);

    void ShowDescription();

    References _refs;
    std::string _descriptionKey;
    std::int32_t m_FadeOutTrigger;
    std::int32_t m_FadeInTrigger;
    TemplateCopies<LevelConditionView> _spawnedConditions;
    bool _reportedClose = false;
    float _timer = 0.0f;
    bool _buttonBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIGameplayGoalInfoPanelLayout.cpp).
UIPanel* BuildUIGameplayGoalInfoPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
