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

// The end of a lost level: score, stars and goals; back and restart. Made afresh for every
// defeat and released afterwards.
class UILoosePanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* LEVEL_FAILED_LOC_KEY = "ui_loose_panel_failed";
    static constexpr const char* LEVEL_YOUR_SCORE_LOC_KEY = "ui_loose_panel_your_score";

    struct References
    {
        Engine::Handle<Engine::Button> BackButton;
        Engine::Handle<Engine::Button> RestartButton;
        Engine::Handle<Engine::Text> HeaderText;
        Engine::Handle<Engine::Text> YourScoreText;
        Engine::Handle<Engine::Text> ScoreText;
        // "You lost a heart" beside an empty heart, the row shown when the defeat took one.
        Engine::Handle<Engine::GameObject> HeartLostRow;
        Engine::Handle<Engine::Text> HeartLostText;
    };
    static constexpr const char* HEART_LOST_LOC_KEY = "ui_loose_panel_heart_lost";

    UILoosePanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UILoosePanel(const UILoosePanel& other);
    ~UILoosePanel() override;

    Tools::Event<> OnBackRequested;
    Tools::Event<> OnRestartRequested;

    LevelEndSummary Summary;
    // Swaps the handles only and moves no listeners, so the references belong in place before the
    // buttons are bound.
    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void Show() override;

    void InitializeLevel(const GameLevelData& data, int score);
    // The stars of the level's stored record (none when it has none): a defeat earns none itself.
    void ShowRecordedStars(const std::optional<ProgressData>& record);
    // Whether the defeat took a heart (said on the panel).
    void ShowHeartLost(bool lost);
    void OnBackClicked() { OnBackRequested.Invoke(); }
    void OnRestartClicked() { OnRestartRequested.Invoke(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindButtons(bool bind);

    References _refs;
    // Not owned: a raw pointer doesn't keep the level data alive, so the data has to outlive each
    // use through it.
    const GameLevelData* _data = nullptr;
    int _score = 0;
    bool _buttonsBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UILoosePanelLayout.cpp).
UIPanel* BuildUILoosePanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
