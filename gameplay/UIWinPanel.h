#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/LevelEndSummary.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

class GameLevelData;

// The end of a won level: level number, score, stars and goals; back, restart, next level and
// one rewarded advert. Made afresh for every win and released afterwards. Once shown, the score
// counts up through the bonus of the moves left, the stars earned appear one by one (OnStarShown,
// each with its star sound) and the coins paid count up from nothing (OnCoinsCounting at each
// step, ticking).
class UIWinPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* LEVEL_TEXT_LOC_KEY = "ui_win_panel_level_text";
    static constexpr const char* LEVEL_COMPLETED_LOC_KEY = "ui_win_panel_completed";
    static constexpr const char* LEVEL_YOUR_SCORE_LOC_KEY = "ui_win_panel_your_score";
    // "{0} moves left: +{1}".
    static constexpr const char* MOVES_BONUS_LOC_KEY = "ui_win_panel_moves_bonus";
    // How long the score counts up through the bonus of the moves left.
    static constexpr float BONUS_COUNT_DURATION = 0.6f;

    struct References
    {
        Engine::Handle<Engine::Button> BackButton;
        Engine::Handle<Engine::Button> RestartButton;
        Engine::Handle<Engine::Button> NextLevelButton;
        Engine::Handle<Engine::Button> AdButton;
        Engine::Handle<Engine::Text> ScoreText;
        Engine::Handle<Engine::Text> ScorePreText;
        Engine::Handle<Engine::Text> LevelText;
        Engine::Handle<Engine::Text> HeaderText;
        // The bonus of the moves left (empty without one).
        Engine::Handle<Engine::Text> BonusText;
        // "+20" beside a coin: the coins the win paid (the row hidden when it paid none).
        Engine::Handle<Engine::GameObject> CoinsRow;
        Engine::Handle<Engine::Text> CoinsText;
    };

    // When the first star appears after the panel is shown, the time between two stars, and how
    // long the coins count up (starting with the last star).
    static constexpr float FIRST_STAR_DELAY = 0.35f;
    static constexpr float STAR_INTERVAL = 0.3f;
    static constexpr float COIN_COUNT_DURATION = 0.8f;
    // The coins' count ticks at most this often (and once more when it is done).
    static constexpr float COIN_TICK_INTERVAL = 0.08f;

    UIWinPanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UIWinPanel(const UIWinPanel& other);
    ~UIWinPanel() override;

    Tools::Event<> OnBackRequested;
    Tools::Event<> OnRestartRequested;
    Tools::Event<> OnNextLevelRequested;
    Tools::Event<> OnAdRequested;
    // The star (0, 1, 2) appears.
    Tools::Event<int> OnStarShown;
    // The coins shown went up.
    Tools::Event<> OnCoinsCounting;

    LevelEndSummary Summary;
    // Replaces the handles only. Listeners already attached stay on the old buttons, and a later
    // unbind would look for them on the new ones.
    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void Show() override;

    void InitializeLevel(const GameLevelData& data, int score);
    // The part of the score that the moves left added (`points` for `movesLeft` moves): the score
    // shown starts without it and counts up once the panel is shown.
    void ShowMovesLeftBonus(int movesLeft, int points);
    int ScoreShown() const { return _scoreShown; }
    // The coins the win paid (counted up once the panel is shown).
    void ShowCoinsEarned(int coins);
    int CoinsShown() const { return _coinsShown; }
    // The stars shown gold so far.
    int StarsShown() const;
    // Whether the stars and coins have all been shown.
    bool IsRevealDone() const;
    void OnAddRequestClicked();
    void OnBackClicked() { OnBackRequested.Invoke(); }
    void OnRestartClicked() { OnRestartRequested.Invoke(); }
    void OnNextLevelClicked() { OnNextLevelRequested.Invoke(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;
    void Update(float deltaTime) override;

private:
    void BindButtons(bool bind);
    void ShowScore(int score);
    void CountBonus(float deltaTime);
    void ShowCoins(int coins);

    References _refs;
    const GameLevelData* _data = nullptr;
    bool _buttonsBound = false;
    int _finalScore = 0;
    int _scoreShown = 0;
    int _movesLeft = 0;
    int _bonus = 0;
    // Seconds since the panel was shown; negative while it is not.
    float _countTime = -1.0f;
    // The reveal after Show: seconds since, the gold stars earned, how many are out.
    float _revealTime = -1.0f;
    std::vector<Engine::Handle<Engine::GameObject>> _starsEarned;
    int _starsOut = 0;
    int _coinsEarned = 0;
    int _coinsShown = 0;
    // When in the reveal the coins last ticked.
    float _lastCoinTick = -1.0f;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIWinPanelLayout.cpp).
UIPanel* BuildUIWinPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
