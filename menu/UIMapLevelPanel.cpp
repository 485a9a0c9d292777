/*
 * Shows the details of one level: its number, description, stars and victory conditions, with
 * buttons to play, close or ask for an ad. InitializeLevel stores the level and refreshes the
 * stars and conditions, while the texts are written by Show and again on a language change. Call
 * InitializeLevel before Show, or the texts will be those of the previous level.
 */
#include "menu/UIMapLevelPanel.h"

#include "economy/GameLevelData.h"
#include "economy/GameProgressManager.h"
#include "framework/localization/LocalizationManager.h"
#include "ui/ButtonBinding.h"

#include <fmt/format.h>

namespace Vantrel
{

// Takes only the references and the progress manager. The chosen level and the state of the button
// binding are not copied, so a clone has to connect its own buttons.
UIMapLevelPanel::UIMapLevelPanel(const UIMapLevelPanel& other)
    : UIPanel(other), _refs(other._refs), _progress(other._progress)
{
}

UIMapLevelPanel::~UIMapLevelPanel()
{
    BindButtons(false);
}

void UIMapLevelPanel::Initialize()
{
    BindButtons(true);
    UIPanel::Initialize();
}

void UIMapLevelPanel::Uninitialize()
{
    BindButtons(false);
    UIPanel::Uninitialize();
}

void UIMapLevelPanel::Show()
{
    UIPanel::Show();
    // InitializeLevel does not touch the texts, so they are brought up to date here on each
    // showing.
    OnLocalizationChanged();
}

void UIMapLevelPanel::OnLocalizationChanged()
{
    const Kestrum::LocalizationManager& texts = Kestrum::LocalizationManager::Instance();
    if (Engine::Text* header = _refs.LevelHeaderText.Get())
    {
        // The index is printed as it was passed, with nothing added: a localized "Level" and index
        // 7 give "Level 7".
        header->SetText(fmt::format("{0} {1}", texts.GetLocalizedValue(LEVEL_HEADER_KEY), _levelIndex));
    }
    if (Engine::Text* play = _refs.PlayText.Get(); play != nullptr && _refs.PlayButton)
    {
        play->SetText(texts.GetLocalizedValue(PLAY_BUTTON_HEADER_KEY));
    }
    if (Engine::Text* description = _refs.DescriptionText.Get())
    {
        const bool hasDescription = _data != nullptr && !_data->DescriptionLocKey.empty();
        description->SetText(hasDescription ? texts.GetLocalizedValue(_data->DescriptionLocKey)
                                            : std::string());
        // A level without a description key, or no level at all, hides the whole text object
        // instead of leaving an empty one active.
        description->GetGameObject()->SetActive(hasDescription);
    }
}

void UIMapLevelPanel::InitializeLevel(GameRegionData* regionData, GameLevelData* data, int levelIndex)
{
    _data = data;
    _regionData = regionData;
    _levelIndex = levelIndex;
    // Stays empty when there is no progress manager or no level; the stars handler is given the
    // empty value as it is.
    _levelData = (_progress != nullptr && data != nullptr) ? _progress->GetDataForLevel(data->LevelId())
                                                           : std::nullopt;
    if (LevelStarsHandler* stars = _refs.StarsHandler.Get(); stars != nullptr && data != nullptr)
    {
        stars->VisualizeLevelProgress(*data, _levelData);
    }
    if (Engine::Button* coins = _refs.MoreCoins.Get())
    {
        // A click hides this button, so it has to be brought back for each newly chosen level.
        coins->GetGameObject()->SetActive(true);
    }
    HandleConditionViews();
}

void UIMapLevelPanel::HandleConditionViews()
{
    // Gives the reference below something lasting to bind to when there is no level; the views are
    // then shown with a count of 0.
    static const std::vector<Gameplay::Logic::Condition> NONE;
    const auto& conditions = _data != nullptr ? _data->LogicData.VictoryConditions.Conditions : NONE;
    _spawnedConditionViews.Show(_refs.ConditionPrefab, _refs.ConditionsTransform.Get(), conditions.size(),
                                [&conditions](LevelConditionView& view, std::size_t k)
                                { view.Initialize(conditions[k], nullptr); });
}

void UIMapLevelPanel::OnMoreCoinsClicked()
{
    if (Engine::Button* coins = _refs.MoreCoins.Get())
    {
        // Hidden before the event is raised, so the player can ask once per InitializeLevel. A
        // listener that calls InitializeLevel during the event makes the button visible again, and
        // it stays so.
        coins->GetGameObject()->SetActive(false);
    }
    OnAdRequested.Invoke();
}

void UIMapLevelPanel::BindButtons(bool bind)
{
    // Initialize, Uninitialize, OnDestroy and the destructor all come through here; the flag lets
    // only a real change reach the buttons.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.CloseButton.Get(), this, &UIMapLevelPanel::OnCloseClicked, bind);
    BindClick(_refs.PlayButton.Get(), this, &UIMapLevelPanel::OnPlayClicked, bind);
    BindClick(_refs.MoreCoins.Get(), this, &UIMapLevelPanel::OnMoreCoinsClicked, bind);
}

void UIMapLevelPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("ProgressManager", _progress);
    field("StarsHandler", _refs.StarsHandler);
    field("ConditionPrefab", _refs.ConditionPrefab);
    field("ConditionsTransform", _refs.ConditionsTransform);
    field("LevelHeaderText", _refs.LevelHeaderText);
    field("PlayText", _refs.PlayText);
    field("DescriptionText", _refs.DescriptionText);
    field("PlayButton", _refs.PlayButton);
    field("CloseButton", _refs.CloseButton);
    field("MoreCoins", _refs.MoreCoins);
}

void UIMapLevelPanel::OnCloned(const Engine::CloneMap& map)
{
    // Turns the handles copied from the source to the clone's own parts.
    Kestrum::RemapReferences(*this, map);
}

void UIMapLevelPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
