/*
 * Builds a view for each reward in the manager's list and keeps the views in step with the
 * manager's claim state. Initialize spawns them, Show refreshes them before they appear, and
 * Update polls about once a second, since the state changes with time. A claim click travels from
 * the view's ClaimRequested to the panel's event of the same name, and nothing is marked as
 * claimed here: the result shows at the next refresh. A view's place in _rewardViews is also its
 * day index for the manager.
 */
#include "menu/UIDailyRewardsPanel.h"

#include "economy/DailyRewardsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedOr.h"
#include "tools/ClockText.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vantrel
{

UIDailyRewardsPanel::UIDailyRewardsPanel(const UIDailyRewardsPanel& other)
    : UIPanel(other), Manager(other.Manager), Columns(other.Columns), Spacing(other.Spacing),
      _refs(other._refs)
{
}

UIDailyRewardsPanel::~UIDailyRewardsPanel() = default;

void UIDailyRewardsPanel::Initialize()
{
    UIPanel::Initialize();
    _buttons.UnbindAll();
    _buttons.BindClick(_refs.CloseButton.Get(), this, &UIDailyRewardsPanel::HandleCloseButtonClicked);
    // Old views go first, so that a repeated Initialize does not leave two sets on the panel.
    ClearRewards();
    SpawnRewards();
}

void UIDailyRewardsPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    _buttons.UnbindAll();
}

void UIDailyRewardsPanel::Show()
{
    if (Manager != nullptr)
    {
        // The manager's time is brought up to date before the views read from it, so the panel
        // does not open with stale claim states.
        Manager->UpdateTime();
    }
    RefreshRewards();
    UIPanel::Show();
}

void UIDailyRewardsPanel::OnLocalizationChanged()
{
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(HEADER_KEY));
    }
    // The countdown is not rewritten here; while it is visible, it takes the new language at the
    // next tick of Update.
    for (const auto& view : _rewardViews)
    {
        if (UIDailyRewardView* day = view.Get())
        {
            day->RefreshTexts();
        }
    }
}

void UIDailyRewardsPanel::SpawnRewards()
{
    UIDailyRewardView* prefab = _refs.DailyRewardViewPrefab.Get();
    if (Manager == nullptr || prefab == nullptr)
    {
        return;
    }
    const std::vector<DailyRewardData>& rewards = Manager->Data().Rewards;
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count; ++i)
    {
        UIDailyRewardView* view = Engine::GameObject::Instantiate(*prefab, _refs.ViewsParent.Get());
        // The template is kept inactive, so its copy has to be switched on.
        view->GetGameObject()->SetActive(true);
        PlaceView(*view, i, count);
        view->Initialize(rewards[static_cast<std::size_t>(i)], i, Manager->WasClaimed(i));
        // Initialize does not set the claimable flag, so it is set separately for each new view.
        view->SetClaimable(Manager->IsClaimable(i));
        view->ClaimRequested.AddListener(this, &UIDailyRewardsPanel::OnClaimRequested);
        _rewardViews.emplace_back(view);
    }
}

// Rows of Columns views from the top, each row centred (a shorter last row too).
void UIDailyRewardsPanel::PlaceView(UIDailyRewardView& view, int index, int count) const
{
    Engine::RectTransform* rect = view.GetGameObject()->GetRectTransform();
    if (rect == nullptr)
    {
        return;
    }
    // At least one column, which keeps the divisions below from dividing by zero.
    const int columns = std::max(1, Columns);
    const int row = index / columns;
    // With 7 views in 4 columns, row 1 holds min(4, 7 - 4) = 3.
    const int inRow = std::min(columns, count - row * columns);
    const Engine::Vector2 size = rect->SizeDelta();
    // The row is centred on x = 0. With a width of 214 and a spacing of 24 the step is 238: four
    // views start at -1.5 * 238 = -357, three at -238.
    const float x =
        (static_cast<float>(index % columns) - static_cast<float>(inRow - 1) * 0.5f) * (size.x + Spacing);
    // Measured down from the parent's top edge, to which the anchors below tie the view. With a
    // height of 576 and a spacing of 24, row 0 lies at -288 and row 1 at -888.
    const float y = -(size.y * 0.5f + static_cast<float>(row) * (size.y + Spacing));
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetAnchoredPosition({x, y});
}

void UIDailyRewardsPanel::ClearRewards()
{
    for (auto it = _rewardViews.rbegin(); it != _rewardViews.rend(); ++it)
    {
        // A view that is already gone gives null here and is skipped.
        if (UIDailyRewardView* view = it->Get())
        {
            Engine::GameObject::Destroy(view->GetGameObject());
        }
    }
    _rewardViews.clear();
}

void UIDailyRewardsPanel::RefreshRewards()
{
    if (Manager == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < _rewardViews.size(); ++i)
    {
        if (UIDailyRewardView* view = _rewardViews[i].Get())
        {
            view->SetClaimable(Manager->IsClaimable(static_cast<int>(i)));
            view->SetWasClaimed(Manager->WasClaimed(static_cast<int>(i)));
        }
    }
}

void UIDailyRewardsPanel::Update(float deltaTime)
{
    _textUpdateTime += deltaTime;
    // The timer starts at 1, so the first Update with a manager refreshes at once instead of
    // leaving the countdown empty for a second.
    if (_textUpdateTime < 1.0f || Manager == nullptr)
    {
        return;
    }
    _textUpdateTime = 0.0f;
    Manager->UpdateTime();
    RefreshRewards();
    RefreshCountdown();
}

void UIDailyRewardsPanel::RefreshCountdown()
{
    Engine::Text* countdown = _refs.TimeToRewardClaim.Get();
    if (countdown == nullptr)
    {
        return;
    }
    // Manager is used unchecked; Update, the caller, has already returned if it is null.
    const bool ready = Manager->TimeState() == EDailyRewardClaimTimeState::ClaimReadyState;
    countdown->GetGameObject()->SetActive(!ready);
    if (!ready)
    {
        // The pattern is looked up at run time, so it cannot be checked at compile time; every
        // translation must be a valid format string, with {0} for the time.
        countdown->SetText(fmt::format(fmt::runtime(Kestrum::LocalizedOr(NEXT_REWARD_KEY, NEXT_REWARD_TEXT)),
                                       Tools::HoursMinutesSeconds(Manager->GetTimeToStateChange().count())));
    }
}

void UIDailyRewardsPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("CloseButton", _refs.CloseButton);
    field("TimeToRewardClaim", _refs.TimeToRewardClaim);
    field("HeaderText", _refs.HeaderText);
    field("ViewsParent", _refs.ViewsParent);
    field("DailyRewardViewPrefab", _refs.DailyRewardViewPrefab);
    field("Manager", Manager);
}

void UIDailyRewardsPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIDailyRewardsPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    _buttons.UnbindAll();
}

} // namespace Vantrel
