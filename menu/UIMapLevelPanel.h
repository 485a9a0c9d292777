#pragma once

#include "economy/GameProgressData.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "tools/Event.h"
#include "ui/LevelConditionView.h"
#include "ui/LevelStarsHandler.h"
#include "ui/TemplateContext.h"
#include "ui/TemplateCopies.h"
#include "ui/UIPanel.h"

#include <optional>

namespace Vantrel
{

class GameLevelData;
class GameProgressManager;
struct GameRegionData;

// The detail of an available level, over the map: its number, its stars, what it introduces, its
// goals, the play button and one rewarded advert for coins per opening.
class UIMapLevelPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    const std::string LEVEL_HEADER_KEY = "ui_level_header_key";
    const std::string PLAY_BUTTON_HEADER_KEY = "ui_play_button_key";

    struct References
    {
        Engine::Handle<LevelStarsHandler> StarsHandler;
        Engine::Handle<LevelConditionView> ConditionPrefab;
        Engine::Handle<Engine::RectTransform> ConditionsTransform;
        Engine::Handle<Engine::Text> LevelHeaderText;
        Engine::Handle<Engine::Text> PlayText;
        // The level's DescriptionLocKey (hidden when it has none).
        Engine::Handle<Engine::Text> DescriptionText;
        Engine::Handle<Engine::Button> PlayButton;
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Button> MoreCoins;
    };

    UIMapLevelPanel() = default;
    // A copy starts without listeners or goal views, linked to its own parts.
    UIMapLevelPanel(const UIMapLevelPanel& other);
    ~UIMapLevelPanel() override;

    Tools::Event<GameRegionData*, GameLevelData*, int> PlayLevelClicked;
    Tools::Event<> OnAdRequested;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }
    void SetProgressManager(GameProgressManager* progress) { _progress = progress; }

    void Initialize() override;
    void Uninitialize() override;
    void Show() override;
    void OnLocalizationChanged() override;

    void InitializeLevel(GameRegionData* regionData, GameLevelData* data, int levelIndex);
    void HandleConditionViews();
    void OnPlayClicked() { PlayLevelClicked.Invoke(_regionData, _data, _levelIndex); }
    void OnCloseClicked() { Hide(); }
    void OnMoreCoinsClicked();

    GameLevelData* Level() const { return _data; }
    int LevelIndex() const { return _levelIndex; }
    const TemplateCopies<LevelConditionView>& ConditionViews() const { return _spawnedConditionViews; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindButtons(bool bind);

    References _refs;
    GameProgressManager* _progress = nullptr;
    GameLevelData* _data = nullptr;
    GameRegionData* _regionData = nullptr;
    std::optional<ProgressData> _levelData;
    int _levelIndex = 0;
    TemplateCopies<LevelConditionView> _spawnedConditionViews;
    bool _buttonsBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIMapLevelPanelLayout.cpp).
UIPanel* BuildUIMapLevelPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
