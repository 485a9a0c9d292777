#include "gameplay/UIWinPanel.h"

#include "audio/AudioManager.h"
#include "economy/GameLevelData.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "gameplay/GameplayManager.h"
#include "ui/ButtonBinding.h"

#include <fmt/format.h>

namespace Vantrel
{

using Gameplay::Visuals::GameplayManager;

UIWinPanel::UIWinPanel(const UIWinPanel& other) : UIPanel(other), Summary(other.Summary), _refs(other._refs)
{
}

UIWinPanel::~UIWinPanel()
{
    BindButtons(false);
}

void UIWinPanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
}

void UIWinPanel::Uninitialize()
{
    Summary.Clear();
    BindButtons(false);
    UIPanel::Uninitialize();
}

void UIWinPanel::InitializeLevel(const GameLevelData& data, int score)
{
    _data = &data;
    if (Engine::Text* text = _refs.ScoreText.Get())
    {
        text->SetText(Kestrum::LocalizedNumber(score));
    }
    Summary.Show(data, score, GameplayManager::Instance().GameInstance.get());
}

void UIWinPanel::Show()
{
    UIPanel::Show();
    if (Engine::Button* ad = _refs.AdButton.Get())
    {
        ad->GetGameObject()->SetActive(true);
    }
    const auto& texts = Kestrum::LocalizationManager::Instance();
    if (Engine::Text* level = _refs.LevelText.Get())
    {
        level->SetText(fmt::format("{0} {1}", texts.GetLocalizedValue(LEVEL_TEXT_LOC_KEY),
                                   GameplayManager::Instance().CurrentLevelIndex));
    }
    if (Engine::Text* pre = _refs.ScorePreText.Get())
    {
        pre->SetText(texts.GetLocalizedValue(LEVEL_YOUR_SCORE_LOC_KEY));
    }
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(texts.GetLocalizedValue(LEVEL_COMPLETED_LOC_KEY));
    }
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlaySuccessMusic();
    }
}

void UIWinPanel::OnAddRequestClicked()
{
    if (Engine::Button* ad = _refs.AdButton.Get())
    {
        ad->GetGameObject()->SetActive(false);
    }
    OnAdRequested.Invoke();
}

void UIWinPanel::BindButtons(bool bind)
{
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.BackButton.Get(), this, &UIWinPanel::OnBackClicked, bind);
    BindClick(_refs.RestartButton.Get(), this, &UIWinPanel::OnRestartClicked, bind);
    BindClick(_refs.NextLevelButton.Get(), this, &UIWinPanel::OnNextLevelClicked, bind);
    BindClick(_refs.AdButton.Get(), this, &UIWinPanel::OnAddRequestClicked, bind);
}

void UIWinPanel::MissingReferences(std::vector<std::string>& missing) const
{
    Summary.MissingReferences(missing);
    Kestrum::RequireReference(_refs.BackButton, "BackButton", missing);
    Kestrum::RequireReference(_refs.RestartButton, "RestartButton", missing);
    Kestrum::RequireReference(_refs.NextLevelButton, "NextLevelButton", missing);
    Kestrum::RequireReference(_refs.AdButton, "AdButton", missing);
    Kestrum::RequireReference(_refs.ScoreText, "ScoreText", missing);
    Kestrum::RequireReference(_refs.ScorePreText, "ScorePreText", missing);
    Kestrum::RequireReference(_refs.LevelText, "LevelText", missing);
    Kestrum::RequireReference(_refs.HeaderText, "HeaderText", missing);
}

void UIWinPanel::OnCloned(const Engine::CloneMap& map)
{
    Summary.Remap(map);
    _refs.BackButton = map.Map(_refs.BackButton);
    _refs.RestartButton = map.Map(_refs.RestartButton);
    _refs.NextLevelButton = map.Map(_refs.NextLevelButton);
    _refs.AdButton = map.Map(_refs.AdButton);
    _refs.ScoreText = map.Map(_refs.ScoreText);
    _refs.ScorePreText = map.Map(_refs.ScorePreText);
    _refs.LevelText = map.Map(_refs.LevelText);
    _refs.HeaderText = map.Map(_refs.HeaderText);
}

void UIWinPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
