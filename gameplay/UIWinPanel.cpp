/*
 * Drives the panel shown after a won level and its timed reveal. InitializeLevel sets the final
 * score and fills the summary, ShowMovesLeftBonus then takes the bonus back out of the score
 * shown, and Show starts two clocks from zero. Update advances both: one counts the score back up,
 * the other brings out the stars and then the coins. Both stand still while the panel is not
 * visible.
 */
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

namespace
{
void PlayBoardSound(BoardSound sound)
{
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlayBoardSound(sound);
    }
}
} // namespace

// Only the summary and handles are carried over; scores, clocks and the bound flag start from
// their defaults, as in a new panel.
UIWinPanel::UIWinPanel(const UIWinPanel& other) : UIPanel(other), Summary(other.Summary), _refs(other._refs)
{
}

void UIWinPanel::ShowCoinsEarned(int coins)
{
    // A negative amount counts as none, which also hides the row below.
    _coinsEarned = std::max(0, coins);
    if (Engine::GameObject* row = _refs.CoinsRow.Get())
    {
        row->SetActive(_coinsEarned > 0);
    }
    ShowCoins(0);
}

void UIWinPanel::ShowCoins(int coins)
{
    // Resetting to zero raises nothing. Listeners run before the stored amount changes, so
    // CoinsShown still gives them the previous value.
    if (coins != _coinsShown && coins > 0)
    {
        OnCoinsCounting.Invoke();
    }
    _coinsShown = coins;
    if (Engine::Text* text = _refs.CoinsText.Get())
    {
        text->SetText("+" + std::to_string(coins));
    }
}

int UIWinPanel::StarsShown() const
{
    return _starsOut;
}

bool UIWinPanel::IsRevealDone() const
{
    // The clock is negative until Show, so an untouched panel is not reported as done. The score's
    // bonus count is not considered here.
    return _revealTime >= 0.0f && _starsOut == static_cast<int>(_starsEarned.size()) &&
           _coinsShown == _coinsEarned;
}

void UIWinPanel::Update(float deltaTime)
{
    // Runs ahead of the check below because it has its own clock and its own conditions for
    // stopping.
    CountBonus(deltaTime);
    if (_revealTime < 0.0f || !IsVisible)
    {
        return;
    }
    _revealTime += deltaTime;
    const int stars = static_cast<int>(_starsEarned.size());
    // A loop rather than a single test, so one long frame can bring out several stars. They are
    // due at 0.35, 0.65 and 0.95 seconds; a first frame of 0.7 releases two at once.
    while (_starsOut < stars &&
           _revealTime >= FIRST_STAR_DELAY + STAR_INTERVAL * static_cast<float>(_starsOut))
    {
        if (Engine::GameObject* star = _starsEarned[static_cast<std::size_t>(_starsOut)].Get())
        {
            star->SetActive(true);
        }
        // The event gets the index from zero and fires before the count goes up, while the sound
        // below gets the count from one.
        OnStarShown.Invoke(_starsOut);
        ++_starsOut;
        PlayBoardSound(StarSound(_starsOut));
    }
    // Each star pops in: larger, then settling to its size.
    for (int i = 0; i < _starsOut; ++i)
    {
        if (Engine::GameObject* star = _starsEarned[static_cast<std::size_t>(i)].Get())
        {
            const float age = _revealTime - FIRST_STAR_DELAY - STAR_INTERVAL * static_cast<float>(i);
            // A star starts at 1.35 times its size and shrinks evenly for 0.2 seconds: at 0.1 it
            // is at 1.175, and from 0.2 on it stays at 1.
            const float t = std::clamp(age / 0.2f, 0.0f, 1.0f);
            const float scale = 1.0f + 0.35f * (1.0f - t);
            star->GetTransform()->SetLocalScale({scale, scale, 1.0f});
        }
    }
    // The moment the last star is due: 0.95 seconds with three stars. With one star or none it is
    // 0.35, as the inner maximum keeps the interval from going negative.
    const float countStart = FIRST_STAR_DELAY + STAR_INTERVAL * static_cast<float>(std::max(0, stars - 1));
    if (_coinsShown < _coinsEarned && _revealTime >= countStart)
    {
        const float t = std::min(1.0f, (_revealTime - countStart) / COIN_COUNT_DURATION);
        const int before = _coinsShown;
        // Taking the maximum keeps the number from ever stepping back. With 20 coins, 0.4 seconds
        // into the 0.8 gives 10.
        ShowCoins(std::max(_coinsShown, static_cast<int>(std::lround(static_cast<float>(_coinsEarned) * t))));
        // Ticks need a higher amount and enough time since the last one, but the final amount
        // ticks regardless of the interval. The start value of -1 lets the first tick through at
        // once.
        if (_coinsShown > before &&
            (_coinsShown == _coinsEarned || _revealTime - _lastCoinTick >= COIN_TICK_INTERVAL))
        {
            _lastCoinTick = _revealTime;
            PlayBoardSound(BoardSound::CoinTick);
        }
    }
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
    // Stored by address, so the panel does not keep the level data alive.
    _data = &data;
    _finalScore = score;
    // Clears any earlier bonus, so ShowMovesLeftBonus must be called after this method, whose
    // score it also needs.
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
    // The bonus cannot exceed the score: 800 points on a score of 500 become 500, and the count
    // starts at zero. The inner maximum keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    _bonus = std::clamp(points, 0, std::max(0, _finalScore));
    ShowScore(_finalScore - _bonus);
    if (Engine::Text* bonus = _refs.BonusText.Get())
    {
        // The pattern comes from the localization at run time, so fmt cannot check it while
        // compiling; a malformed translation throws when it is formatted.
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

void UIWinPanel::CountBonus(float deltaTime)
{
    // Also ends the count: once the final score is shown, the clock no longer advances.
    if (_countTime < 0.0f || !IsVisible || _scoreShown >= _finalScore)
    {
        return;
    }
    _countTime += deltaTime;
    const float t = std::min(1.0f, _countTime / BONUS_COUNT_DURATION);
    const int counted = static_cast<int>(std::lround(static_cast<float>(_bonus) * t));
    // With a final score of 1000 and a bonus of 300 the count starts at 700; after 0.3 of the 0.6
    // seconds, half the bonus is in and 850 is shown.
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
    // The gold stars of this win go out to come back one by one.
    _starsEarned.clear();
    _starsOut = 0;
    _revealTime = 0.0f;
    _lastCoinTick = -1.0f;
    // Stars that are active at this moment are taken as the earned ones, so the summary must have
    // been filled before Show. They are hidden and kept in order for Update to bring back.
    if (const LevelStarsHandler* stars = Summary.StarHandler.Get())
    {
        for (const auto& gold : stars->GoldStars)
        {
            if (Engine::GameObject* star = gold.Get(); star != nullptr && star->ActiveSelf())
            {
                star->SetActive(false);
                _starsEarned.push_back(gold);
            }
        }
    }
    ShowCoins(0);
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
    // Hidden before the event goes out, so the advert can be asked for once per showing; Show
    // makes the button visible again.
    if (Engine::Button* ad = _refs.AdButton.Get())
    {
        ad->GetGameObject()->SetActive(false);
    }
    OnAdRequested.Invoke();
}

void UIWinPanel::BindButtons(bool bind)
{
    // Keeps binding and unbinding paired however often the lifecycle methods call this, since only
    // a change of state goes further.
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
    // Each handle in References is listed after the summary. The earned stars are left out because
    // Show rebuilds that list from the summary.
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
    field("CoinsRow", _refs.CoinsRow);
    field("CoinsText", _refs.CoinsText);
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
