#pragma once

#include "economy/DailyRewardsData.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "menu/UIDailyRewardView.h"
#include "tools/Event.h"
#include "ui/ObjectEventBinder.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

#include <vector>

namespace Vantrel
{

class DailyRewardsManager;

// The daily rewards: one view per day of the list, in order, laid out in rows of Columns, and
// the time to the next day while none can be claimed. Once a second it asks the manager for the
// claim state and refreshes the views. It only raises close and claim requests; the main menu
// state claims.
class UIDailyRewardsPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* HEADER_KEY = "ui_daily_rewards_header";
    // The countdown (the language files' text of the key; this where a language has none).
    static constexpr const char* NEXT_REWARD_TEXT = "Next daily reward in: {0}";
    static constexpr const char* NEXT_REWARD_KEY = "ui_daily_rewards_next_reward";

    struct References
    {
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Text> TimeToRewardClaim;
        Engine::Handle<Engine::Text> HeaderText;
        Engine::Handle<Engine::Transform> ViewsParent;
        Engine::Handle<UIDailyRewardView> DailyRewardViewPrefab;
    };

    UIDailyRewardsPanel() = default;
    // A copy starts without views and listeners, linked to its own parts.
    UIDailyRewardsPanel(const UIDailyRewardsPanel& other);
    ~UIDailyRewardsPanel() override;

    Tools::Event<> OnCloseButtonClicked;
    Tools::Event<const DailyRewardData&> ClaimRequested;

    // The streak (set with the template; not owned).
    DailyRewardsManager* Manager = nullptr;
    // Views per row and the room between them (canvas units).
    int Columns = 4;
    float Spacing = 24.0f;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void Show() override;
    void OnLocalizationChanged() override;

    void SpawnRewards();
    void ClearRewards();
    void RefreshRewards();
    void HandleCloseButtonClicked() { OnCloseButtonClicked.Invoke(); }
    void OnClaimRequested(const DailyRewardData& data) { ClaimRequested.Invoke(data); }

    const std::vector<Engine::Handle<UIDailyRewardView>>& RewardViews() const { return _rewardViews; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void PlaceView(UIDailyRewardView& view, int index, int count) const;
    void RefreshCountdown();

    References _refs;
    std::vector<Engine::Handle<UIDailyRewardView>> _rewardViews;
    ObjectEventBinder _buttons;
    float _textUpdateTime = 1.0f;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIDailyRewardsPanelLayout.cpp).
UIPanel* BuildUIDailyRewardsPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
