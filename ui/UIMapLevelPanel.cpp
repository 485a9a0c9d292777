/*
 * Fills the level detail panel in two steps. InitializeLevel stores the chosen level and refreshes
 * stars, goals and the coin button; Show then writes the localized texts from what was stored. A
 * language change rewrites the same texts, and a play click sends the stored level out through
 * PlayLevelClicked. Call InitializeLevel before Show, or the header and description still belong
 * to the previous level.
 */
#include "ui/UIMapLevelPanel.h"

#include "economy/GameLevelData.h"
#include "economy/GameProgressManager.h"
#include "framework/localization/LocalizationManager.h"
#include "ui/ButtonBinding.h"

#include <fmt/format.h>

namespace Vantrel
{

// The chosen level is not taken over: the copy has null data and index 0 until its own
// InitializeLevel, but shares the progress manager.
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
    // The base calls OnLocalizationChanged, which lands in this class's override before a level is
    // chosen. The texts are then written with index 0 and no description, so that method has to
    // cope with null _data.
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
    // InitializeLevel leaves the texts alone, so they are brought up to date here at each opening.
    OnLocalizationChanged();
}

void UIMapLevelPanel::OnLocalizationChanged()
{
    const Kestrum::LocalizationManager& texts = Kestrum::LocalizationManager::Instance();
    if (Engine::Text* header = _refs.LevelHeaderText.Get())
    {
        // The index is printed as passed in, with nothing added: a localized "Level" and index 12
        // give "Level 12".
        header->SetText(fmt::format("{0} {1}", texts.GetLocalizedValue(LEVEL_HEADER_KEY), _levelIndex));
    }
    if (Engine::Text* play = _refs.PlayText.Get(); play != nullptr && _refs.PlayButton)
    {
        play->SetText(texts.GetLocalizedValue(PLAY_BUTTON_HEADER_KEY));
    }
    if (Engine::Text* description = _refs.DescriptionText.Get())
    {
        // Guards both uses below: without a level or a key, _data is not dereferenced, and the
        // text is emptied and its object switched off. The next level with a key switches it on
        // again.
        const bool hasDescription = _data != nullptr && !_data->DescriptionLocKey.empty();
        description->SetText(hasDescription ? texts.GetLocalizedValue(_data->DescriptionLocKey)
                                            : std::string());
        description->GetGameObject()->SetActive(hasDescription);
    }
}

void UIMapLevelPanel::InitializeLevel(GameRegionData* regionData, GameLevelData* data, int levelIndex)
{
    _data = data;
    _regionData = regionData;
    _levelIndex = levelIndex;
    // Stays empty without a progress manager or level, and the stars handler receives that empty
    // value as it is.
    _levelData = (_progress != nullptr && data != nullptr) ? _progress->GetDataForLevel(data->LevelId())
                                                           : std::nullopt;
    if (LevelStarsHandler* stars = _refs.StarsHandler.Get(); stars != nullptr && data != nullptr)
    {
        stars->VisualizeLevelProgress(*data, _levelData);
    }
    if (Engine::Button* coins = _refs.MoreCoins.Get())
    {
        // Brings back the button that OnMoreCoinsClicked hid. This happens per InitializeLevel;
        // Show alone leaves it hidden.
        coins->GetGameObject()->SetActive(true);
    }
    HandleConditionViews();
}

void UIMapLevelPanel::HandleConditionViews()
{
    // Gives the reference below something lasting to bind to when there is no level, so the size
    // passed on is 0.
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
        // Hidden before the event goes out, so listeners already find the button inactive, and one
        // that calls InitializeLevel can bring it back without this line undoing that.
        coins->GetGameObject()->SetActive(false);
    }
    OnAdRequested.Invoke();
}

void UIMapLevelPanel::BindButtons(bool bind)
{
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.CloseButton.Get(), this, &UIMapLevelPanel::OnCloseClicked, bind);
    BindClick(_refs.PlayButton.Get(), this, &UIMapLevelPanel::OnPlayClicked, bind);
    BindClick(_refs.MoreCoins.Get(), this, &UIMapLevelPanel::OnMoreCoinsClicked, bind);
}

void UIMapLevelPanel::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(_refs.StarsHandler, "StarsHandler", missing);
    Kestrum::RequireReference(_refs.ConditionPrefab, "ConditionPrefab", missing);
    Kestrum::RequireReference(_refs.ConditionsTransform, "ConditionsTransform", missing);
    Kestrum::RequireReference(_refs.LevelHeaderText, "LevelHeaderText", missing);
    Kestrum::RequireReference(_refs.PlayText, "PlayText", missing);
    Kestrum::RequireReference(_refs.DescriptionText, "DescriptionText", missing);
    Kestrum::RequireReference(_refs.PlayButton, "PlayButton", missing);
    Kestrum::RequireReference(_refs.CloseButton, "CloseButton", missing);
    Kestrum::RequireReference(_refs.MoreCoins, "MoreCoins", missing);
    if (_progress == nullptr)
    {
        missing.emplace_back("ProgressManager");
    }
}

void UIMapLevelPanel::OnCloned(const Engine::CloneMap& map)
{
    // Until remapped, these handles still lead to the source's parts, and Initialize would bind
    // clicks on the wrong buttons. A handle added to References needs a line here and in
    // MissingReferences.
    _refs.StarsHandler = map.Map(_refs.StarsHandler);
    _refs.ConditionPrefab = map.Map(_refs.ConditionPrefab);
    _refs.ConditionsTransform = map.Map(_refs.ConditionsTransform);
    _refs.LevelHeaderText = map.Map(_refs.LevelHeaderText);
    _refs.PlayText = map.Map(_refs.PlayText);
    _refs.DescriptionText = map.Map(_refs.DescriptionText);
    _refs.PlayButton = map.Map(_refs.PlayButton);
    _refs.CloseButton = map.Map(_refs.CloseButton);
    _refs.MoreCoins = map.Map(_refs.MoreCoins);
}

void UIMapLevelPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    // Covers a panel destroyed without Uninitialize; after a normal release the flag makes it a
    // no-op.
    BindButtons(false);
}

} // namespace Vantrel
