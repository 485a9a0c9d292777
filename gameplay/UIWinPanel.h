#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/LevelEndSummary.h"
#include "tools/Event.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

class GameLevelData;

// The end of a won level: level number, score, stars and goals; back, restart, next level and
// one rewarded advert. Made afresh for every win and released afterwards.
class UIWinPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* LEVEL_TEXT_LOC_KEY = "ui_win_panel_level_text";
    static constexpr const char* LEVEL_COMPLETED_LOC_KEY = "ui_win_panel_completed";
    static constexpr const char* LEVEL_YOUR_SCORE_LOC_KEY = "ui_win_panel_your_score";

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
    };

    UIWinPanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UIWinPanel(const UIWinPanel& other);
    ~UIWinPanel() override;

    Tools::Event<> OnBackRequested;
    Tools::Event<> OnRestartRequested;
    Tools::Event<> OnNextLevelRequested;
    Tools::Event<> OnAdRequested;

    LevelEndSummary Summary;
    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void Show() override;

    void InitializeLevel(const GameLevelData& data, int score);
    void OnAddRequestClicked();
    void OnBackClicked() { OnBackRequested.Invoke(); }
    void OnRestartClicked() { OnRestartRequested.Invoke(); }
    void OnNextLevelClicked() { OnNextLevelRequested.Invoke(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindButtons(bool bind);

    References _refs;
    const GameLevelData* _data = nullptr;
    bool _buttonsBound = false;
};

} // namespace Vantrel
