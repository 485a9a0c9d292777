#include "gameplay/UIWinPanel.h"

#include "audio/AudioManager.h"
#include "economy/GameLevelData.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "gameplay/GameplayManager.h"
#include "ui/ButtonBinding.h"

#include <algorithm>
#include <cmath>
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
    _finalScore = score;
    _movesLeft = 0;
    _bonus = 0;
    ShowScore(score);
    if (Engine::Text* bonus = _refs.BonusText.Get())
    {
        bonus->SetText("");
    }
    Summary.Show(data, score, GameplayManager::Instance().GameInstance.get());
}

void UIWinPanel::ShowMovesLeftBonus(int movesLeft, int points)
{
    _movesLeft = std::max(0, movesLeft);
    _bonus = std::clamp(points, 0, std::max(0, _finalScore));
    ShowScore(_finalScore - _bonus);
    if (Engine::Text* bonus = _refs.BonusText.Get())
    {
        bonus->SetText(
            _bonus > 0 ? fmt::format(fmt::runtime(Kestrum::LocalizationManager::Instance().GetLocalizedValue(
                                         MOVES_BONUS_LOC_KEY)),
                                     _movesLeft, Kestrum::LocalizedNumber(_bonus))
                       : std::string());
    }
}

void UIWinPanel::ShowScore(int score)
{
    _scoreShown = score;
    if (Engine::Text* text = _refs.ScoreText.Get())
    {
        text->SetText(Kestrum::LocalizedNumber(score));
    }
}

void UIWinPanel::Update(float deltaTime)
{
    if (_countTime < 0.0f || !IsVisible || _scoreShown >= _finalScore)
    {
        return;
    }
    _countTime += deltaTime;
    const float t = std::min(1.0f, _countTime / BONUS_COUNT_DURATION);
    const int counted = static_cast<int>(std::lround(static_cast<float>(_bonus) * t));
    ShowScore(std::max(_scoreShown, _finalScore - _bonus + counted));
}

void UIWinPanel::Show()
{
    UIPanel::Show();
    _countTime = 0.0f;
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

void UIWinPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field(Summary);
    field("BackButton", _refs.BackButton);
    field("RestartButton", _refs.RestartButton);
    field("NextLevelButton", _refs.NextLevelButton);
    field("AdButton", _refs.AdButton);
    field("ScoreText", _refs.ScoreText);
    field("ScorePreText", _refs.ScorePreText);
    field("LevelText", _refs.LevelText);
    field("HeaderText", _refs.HeaderText);
    field("BonusText", _refs.BonusText);
}

void UIWinPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIWinPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
