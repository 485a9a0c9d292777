/*
 * Drives the panel shown after a lost level. InitializeLevel stores the level and score and fills
 * the summary; Show then writes the localized texts and the stored score, so it has to come
 * second. Clicks are connected from Initialize until Uninitialize or destruction, and each one is
 * passed on as an event.
 */
#include "gameplay/UILoosePanel.h"

#include "audio/AudioManager.h"
#include "economy/GameLevelData.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "gameplay/GameplayManager.h"
#include "ui/ButtonBinding.h"

namespace Vantrel
{

// Leaves the bound flag, level pointer and score at their defaults, so the copy's own Initialize
// really connects its buttons. OnCloned then remaps the copied handles.
UILoosePanel::UILoosePanel(const UILoosePanel& other)
    : UIPanel(other), Summary(other.Summary), _refs(other._refs)
{
}

UILoosePanel::~UILoosePanel()
{
    BindButtons(false);
}

void UILoosePanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
}

void UILoosePanel::Uninitialize()
{
    Summary.Clear();
    BindButtons(false);
    UIPanel::Uninitialize();
}

void UILoosePanel::InitializeLevel(const GameLevelData& data, int score)
{
    // Only the address is kept, and ShowRecordedStars reads through it later, so the level data
    // must outlive that use.
    _data = &data;
    _score = score;
    Summary.Show(data, score, Gameplay::Visuals::GameplayManager::Instance().GameInstance.get());
}

void UILoosePanel::Show()
{
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlayLooseMusic();
    }
    const auto& texts = Kestrum::LocalizationManager::Instance();
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(texts.GetLocalizedValue(LEVEL_FAILED_LOC_KEY));
    }
    if (Engine::Text* label = _refs.YourScoreText.Get())
    {
        label->SetText(texts.GetLocalizedValue(LEVEL_YOUR_SCORE_LOC_KEY));
    }
    if (Engine::Text* score = _refs.ScoreText.Get())
    {
        score->SetText(Kestrum::LocalizedNumber(_score));
    }
    if (Engine::Text* heart = _refs.HeartLostText.Get())
    {
        heart->SetText(texts.GetLocalizedValue(HEART_LOST_LOC_KEY));
    }
    UIPanel::Show();
}

void UILoosePanel::BindButtons(bool bind)
{
    // Lets Uninitialize, OnDestroy and the destructor all ask to unbind, in whatever combination
    // they run: only a change of state reaches BindClick.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.BackButton.Get(), this, &UILoosePanel::OnBackClicked, bind);
    BindClick(_refs.RestartButton.Get(), this, &UILoosePanel::OnRestartClicked, bind);
}

void UILoosePanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    // The summary lists its own references; below it, each handle in References has a named entry,
    // to be extended together with that struct.
    field(Summary);
    field("BackButton", _refs.BackButton);
    field("RestartButton", _refs.RestartButton);
    field("HeaderText", _refs.HeaderText);
    field("YourScoreText", _refs.YourScoreText);
    field("ScoreText", _refs.ScoreText);
    field("HeartLostRow", _refs.HeartLostRow);
    field("HeartLostText", _refs.HeartLostText);
}

void UILoosePanel::ShowRecordedStars(const std::optional<ProgressData>& record)
{
    // A call before InitializeLevel has no level to measure the record against and leaves the
    // stars as they are.
    if (LevelStarsHandler* stars = Summary.StarHandler.Get(); stars != nullptr && _data != nullptr)
    {
        stars->VisualizeLevelProgress(*_data, record);
    }
}

void UILoosePanel::ShowHeartLost(bool lost)
{
    if (Engine::GameObject* row = _refs.HeartLostRow.Get())
    {
        row->SetActive(lost);
    }
}

void UILoosePanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UILoosePanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
