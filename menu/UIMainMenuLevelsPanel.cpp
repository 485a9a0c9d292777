/*
 * Fills the level map region by region over several frames and links the map to the panels that
 * open from it. Initialize only prepares the build; Update then spawns regions within a time
 * budget, behind a loading overlay, and resets the scroll position at the end. A click on a level
 * marker comes through its region and opens either the level panel or the unlock offer, whose
 * answers return through listeners set here. Play, unlock and menu requests leave as events, and
 * LevelUnlockFinished brings back the result of an unlock. Whatever is listened to is let go again
 * on teardown.
 */
#include "menu/UIMainMenuLevelsPanel.h"

#include "economy/GameData.h"
#include "economy/GameDataManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedOr.h"
#include "ui/ButtonBinding.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UIManager.h"

#include <chrono>

namespace Vantrel
{

// Shared by all copies of the panel and set anew by each Initialize; it is 0 without a catalogue.
int UIMainMenuLevelsPanel::TOTAL_NUMBER_OF_LEVELS = 0;

namespace
{
// Gives null when there is no manager, so callers check the result.
template <typename T> T* FetchPanel()
{
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->GetPanel<T>(UICanvasType::MainCanvas) : nullptr;
}
} // namespace

UIMainMenuLevelsPanel::UIMainMenuLevelsPanel()
{
    _spawnedRegions.reserve(INITIAL_CAPACITY);
}

// Spawned regions, fetched panels and the state of a running build are not copied; the copy has to
// go through its own Initialize.
UIMainMenuLevelsPanel::UIMainMenuLevelsPanel(const UIMainMenuLevelsPanel& other)
    : UIPanel(other), SpawnBudgetMilliseconds(other.SpawnBudgetMilliseconds), _refs(other._refs),
      _catalogue(other._catalogue), _progress(other._progress)
{
    _spawnedRegions.reserve(INITIAL_CAPACITY);
}

UIMainMenuLevelsPanel::~UIMainMenuLevelsPanel()
{
    BindButtons(false);
    ListenToLevelPanel(false);
    ListenToLockedPanel(false);
}

void UIMainMenuLevelsPanel::SetManagers(GameDataManager* catalogue, GameProgressManager* progress)
{
    _catalogue = catalogue;
    _progress = progress;
}

void UIMainMenuLevelsPanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
    // Fetched before listening starts, because ListenToLevelPanel works on whatever this handle
    // holds.
    _levelPanel = FetchPanel<UIMapLevelPanel>();
    ListenToLevelPanel(true);
    ToggleLoadingOverlay(true);
    m_RegionGeneration = true;
    m_PendingResetPosition = true;
    const int regions =
        _catalogue != nullptr ? static_cast<int>(_catalogue->GetGameData().Regions.size()) : 0;
    // Building runs from the last region down to the first: 5 regions give the indices 4 to 0. An
    // empty list gives -1, which Update takes as finished.
    m_LastSpawnedIndex = regions - 1;
    TOTAL_NUMBER_OF_LEVELS = _catalogue != nullptr ? _catalogue->GetGameData().GetTotalLevelsCount() : 0;
    // A static counter, so it would carry on from the previous build if it were not reset.
    MapRegionView::LEVELS_SPAWNED = 0;
    if (LevelViewPool* pool = _refs.ViewPool.Get(); pool != nullptr && _catalogue != nullptr)
    {
        // The pool must know what to copy before the first region is spawned in Update, as the
        // regions are handed this pool.
        Engine::GameObject* marker = _catalogue->CommonRegionData.MapLevelPrefab.Get();
        pool->SetPoolObject(marker != nullptr ? marker->GetComponent<MapLevelView>() : nullptr);
    }
    if (_catalogue != nullptr && _progress != nullptr)
    {
        _catalogue->GetFirstLockedLevel(*_progress, true);
    }
    HandleLanguageChanged();
}

void UIMainMenuLevelsPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    BindButtons(false);
    // The regions go while the pool and managers they were given are still set.
    DestroyRegions();
    ListenToLevelPanel(false);
    ListenToLockedPanel(false);
}

void UIMainMenuLevelsPanel::HandleLanguageChanged()
{
    const Kestrum::LocalizationManager& texts = Kestrum::LocalizationManager::Instance();
    // Pairs each label with its key; the handles are held by address, so the table copies none of
    // them.
    const std::pair<const Engine::Handle<Engine::Text>*, const char*> labels[] = {
        {&_refs.DailySpinText1, DAILY_SPIN_1_BUTTON_KEY},
        {&_refs.DailySpinText2, DAILY_SPIN_2_BUTTON_KEY},
        {&_refs.BoosterShopText1, BOOSTER_SHOP_1_BUTTON_KEY},
        {&_refs.BoosterShopText2, BOOSTER_SHOP_2_BUTTON_KEY},
    };
    for (const auto& [text, key] : labels)
    {
        if (Engine::Text* label = text->Get())
        {
            label->SetText(texts.GetLocalizedValue(key));
        }
    }
}

void UIMainMenuLevelsPanel::Update(float deltaTime)
{
    (void)deltaTime;
    // With the build over, each further frame takes this branch. The scroll position is set just
    // once, and not before all regions are in, since every added region can change the size of the
    // content.
    if (!m_RegionGeneration)
    {
        if (m_PendingResetPosition)
        {
            if (Engine::ScrollView* scroll = _refs.ScrollRect.Get())
            {
                scroll->SetVerticalNormalizedPosition(0.0f);
            }
            m_PendingResetPosition = false;
        }
        // Called on every idle frame, which costs little because the overlay is switched only when
        // its state differs.
        ToggleLoadingOverlay(false);
        return;
    }
    if (m_LastSpawnedIndex < 0)
    {
        m_RegionGeneration = false;
        return;
    }
    // A build starts from what progress holds now (a reset may have come since the set-up).
    if (_spawnedRegions.empty() && _catalogue != nullptr && _progress != nullptr)
    {
        _catalogue->GetFirstLockedLevel(*_progress, true);
    }
    using Clock = std::chrono::steady_clock;
    // A steady clock, so a change of the system time cannot stretch or cut short the budget.
    const Clock::time_point start = Clock::now();
    m_CurrentCountTime = 0.0f;
    // The time is checked after a region is spawned, so each frame builds at least one, even with
    // a budget of 0. With a budget of 8 and regions of 3 ms each, the sums are 3, 6 and 9, and the
    // loop stops after the third.
    while (m_LastSpawnedIndex >= 0)
    {
        SpawnRegion(m_LastSpawnedIndex);
        // Lowered before the budget check, so that the next frame goes on with the next region and
        // does not spawn this one again.
        --m_LastSpawnedIndex;
        m_CurrentCountTime = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
        if (m_CurrentCountTime >= SpawnBudgetMilliseconds)
        {
            break;
        }
    }
    if (m_LastSpawnedIndex < 0)
    {
        // The overlay stays for the rest of this frame; the next Update scrolls and then hides it.
        m_RegionGeneration = false;
    }
}

void UIMainMenuLevelsPanel::SpawnRegion(int index)
{
    Engine::RectTransform* parent = _refs.RegionsParent.Get();
    const Engine::GameObject* prefab =
        _catalogue != nullptr ? _catalogue->CommonRegionData.RegionPrefab.Get() : nullptr;
    // A region that cannot be spawned is skipped. The caller lowers its index all the same, so the
    // build still comes to an end.
    if (parent == nullptr || prefab == nullptr)
    {
        return;
    }
    MapRegionView* region = Engine::GameObject::Instantiate(*prefab, parent)->GetComponent<MapRegionView>();
    if (region == nullptr)
    {
        return;
    }
    // The pool and managers are handed over first, so that they are in place when Initialize and
    // Activate run.
    region->SetPool(_refs.ViewPool.Get());
    region->SetManagers(_catalogue, _progress);
    // Passes a pointer into the catalogue's own list, not a copy. The catalogue cannot be null
    // here, because the prefab came from it.
    region->Initialize(&_catalogue->GetGameData().Regions[static_cast<std::size_t>(index)]);
    region->Activate();
    region->OnRegionLevelClicked.AddListener(this, &UIMainMenuLevelsPanel::HandleRegionLevelClicked);
    region->OnRegionLevelBuyableClicked.AddListener(this,
                                                    &UIMainMenuLevelsPanel::HandleRegionLevelBuyableClicked);
    _spawnedRegions.emplace_back(region);
}

void UIMainMenuLevelsPanel::DestroyRegions()
{
    for (const auto& handle : _spawnedRegions)
    {
        if (MapRegionView* region = handle.Get())
        {
            // The region is shut down and its listeners are removed before it is destroyed, so no
            // click from it can reach the panel afterwards. Regions that are already gone are
            // skipped.
            region->Uninitialize();
            region->OnRegionLevelClicked.RemoveListener(this,
                                                        &UIMainMenuLevelsPanel::HandleRegionLevelClicked);
            region->OnRegionLevelBuyableClicked.RemoveListener(
                this, &UIMainMenuLevelsPanel::HandleRegionLevelBuyableClicked);
            Engine::GameObject::Destroy(region->GetGameObject());
        }
    }
    _spawnedRegions.clear();
}

void UIMainMenuLevelsPanel::ShowLevelView(MapLevelView* mapLevel)
{
    UIMapLevelPanel* panel = _levelPanel.Get();
    if (panel == nullptr || mapLevel == nullptr)
    {
        return;
    }
    const MapRegionView* region = mapLevel->RegionView.Get();
    // A marker without a region still opens the panel, with null in place of the region's data.
    panel->InitializeLevel(region != nullptr ? region->Model : nullptr, mapLevel->Model,
                           mapLevel->LevelIndex);
    panel->Show();
}

void UIMainMenuLevelsPanel::OnPlayLevelClicked(GameRegionData* region, GameLevelData* level, int levelIndex)
{
    if (UIMapLevelPanel* panel = _levelPanel.Get())
    {
        // Hidden before the event goes out, so listeners that start the level find the panel
        // already closed.
        panel->Hide();
    }
    OnLevelClickedToPlay.Invoke(region, level, levelIndex);
}

void UIMainMenuLevelsPanel::HandleRegionLevelBuyableClicked(MapLevelView* view)
{
    // Must come before the fetch: it works on the stored handle, and once that is replaced the
    // earlier panel could no longer be reached to remove the listeners.
    ListenToLockedPanel(false);
    _levelLockedPanel = FetchPanel<UILevelLockedPanel>();
    UILevelLockedPanel* panel = _levelLockedPanel.Get();
    if (panel == nullptr)
    {
        return;
    }
    // The level is set before Show, so the offer does not appear with the text of an earlier one.
    panel->Setup(view);
    ListenToLockedPanel(true);
    panel->Show();
}

void UIMainMenuLevelsPanel::OnLevelLockedPanelClose()
{
    if (UILevelLockedPanel* panel = _levelLockedPanel.Get())
    {
        // The handle is kept but the listeners go, so the hidden panel no longer reports to this
        // one until the next offer.
        ListenToLockedPanel(false);
        panel->Hide();
    }
}

// Takes the answer to an unlock request. Success closes the offer; failure leaves it open and
// shows a message, so the player can try again or close it.
void UIMainMenuLevelsPanel::LevelUnlockFinished(MapLevelView* view, bool result)
{
    (void)view;
    if (result)
    {
        OnLevelLockedPanelClose();
        return;
    }
    UIGenericPopupPanel* popup = FetchPanel<UIGenericPopupPanel>();
    if (popup == nullptr)
    {
        return;
    }
    // Kept so that the close handler, which gets no argument, knows which popup to put away.
    _unlockFailedPopup = popup;
    popup->SetMessage(Kestrum::LocalizedOr(UNLOCK_FAILED_KEY, UNLOCK_FAILED_MESSAGE));
    // Removing first means that two failures in a row, with the same popup fetched twice, still
    // leave a single listener.
    popup->OnCloseButtonClicked.RemoveListener(this, &UIMainMenuLevelsPanel::OnUnlockFailedPopupClosed);
    popup->OnCloseButtonClicked.AddListener(this, &UIMainMenuLevelsPanel::OnUnlockFailedPopupClosed);
    popup->Show();
}

void UIMainMenuLevelsPanel::OnUnlockFailedPopupClosed()
{
    // The cast holds because LevelUnlockFinished is where this handle is set, and it stores a
    // UIGenericPopupPanel.
    auto* popup = static_cast<UIGenericPopupPanel*>(_unlockFailedPopup.Get());
    // Cleared at once, so a second close finds null and returns without releasing the popup twice.
    _unlockFailedPopup.Reset();
    if (popup == nullptr)
    {
        return;
    }
    popup->OnCloseButtonClicked.RemoveListener(this, &UIMainMenuLevelsPanel::OnUnlockFailedPopupClosed);
    popup->Hide();
    if (UIManager* manager = UIManager::Instance())
    {
        // Released last, with the listener gone and the popup hidden, so its next user does not
        // inherit this handler.
        manager->ReleasePanel(popup);
    }
}

void UIMainMenuLevelsPanel::ToggleLoadingOverlay(bool value)
{
    if (Engine::GameObject* overlay = _refs.LoadingOverlay.Get();
        overlay != nullptr && overlay->ActiveSelf() != value)
    {
        overlay->SetActive(value);
    }
}

void UIMainMenuLevelsPanel::BindButtons(bool bind)
{
    // Uninitialize, OnDestroy and the destructor may all unbind in turn; only the first call that
    // changes the state has an effect.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.BackButton.Get(), this, &UIMainMenuLevelsPanel::OnBackButtonClick, bind);
    BindClick(_refs.DailySpinButton.Get(), this, &UIMainMenuLevelsPanel::HandleDailySpinButtonClicked, bind);
    BindClick(_refs.BoosterShopButton.Get(), this, &UIMainMenuLevelsPanel::HandleBoosterShopButtonClicked,
              bind);
    BindClick(_refs.DailyRewardButton.Get(), this, &UIMainMenuLevelsPanel::OnDailyRewardsClicked, bind);
}

void UIMainMenuLevelsPanel::ListenToLevelPanel(bool listen)
{
    UIMapLevelPanel* panel = _levelPanel.Get();
    // The flag keeps adding and removing in pairs while the panel exists, so a repeated call
    // changes nothing.
    if (panel == nullptr || _listensToLevelPanel == listen)
    {
        return;
    }
    _listensToLevelPanel = listen;
    if (listen)
    {
        panel->PlayLevelClicked.AddListener(this, &UIMainMenuLevelsPanel::OnPlayLevelClicked);
        panel->OnAdRequested.AddListener(this, &UIMainMenuLevelsPanel::OnAdRequested);
    }
    else
    {
        panel->PlayLevelClicked.RemoveListener(this, &UIMainMenuLevelsPanel::OnPlayLevelClicked);
        panel->OnAdRequested.RemoveListener(this, &UIMainMenuLevelsPanel::OnAdRequested);
    }
}

// Uses no flag, unlike the level panel, because the locked panel is fetched anew for each offer
// and may be a different one.
void UIMainMenuLevelsPanel::ListenToLockedPanel(bool listen)
{
    UILevelLockedPanel* panel = _levelLockedPanel.Get();
    if (panel == nullptr)
    {
        return;
    }
    // Removed first, so that a panel is never listened to twice.
    panel->OnUnlockRequested.RemoveListener(this, &UIMainMenuLevelsPanel::OnLevelUnlockRequested);
    panel->OnCloseRequested.RemoveListener(this, &UIMainMenuLevelsPanel::OnLevelLockedPanelClose);
    if (listen)
    {
        panel->OnUnlockRequested.AddListener(this, &UIMainMenuLevelsPanel::OnLevelUnlockRequested);
        panel->OnCloseRequested.AddListener(this, &UIMainMenuLevelsPanel::OnLevelLockedPanelClose);
    }
}

void UIMainMenuLevelsPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Catalogue", _catalogue);
    field("ProgressManager", _progress);
    field("ViewPool", _refs.ViewPool);
    field("BackButton", _refs.BackButton);
    field("DailySpinButton", _refs.DailySpinButton);
    field("BoosterShopButton", _refs.BoosterShopButton);
    field("DailyRewardButton", _refs.DailyRewardButton);
    field("RegionsParent", _refs.RegionsParent);
    field("LoadingOverlay", _refs.LoadingOverlay);
    field("ScrollRect", _refs.ScrollRect);
    field("DailySpinText1", _refs.DailySpinText1);
    field("DailySpinText2", _refs.DailySpinText2);
    field("BoosterShopText1", _refs.BoosterShopText1);
    field("BoosterShopText2", _refs.BoosterShopText2);
}

void UIMainMenuLevelsPanel::OnCloned(const Engine::CloneMap& map)
{
    // Points the copied references at the clone's own buttons, texts and scroll view instead of
    // the template's.
    Kestrum::RemapReferences(*this, map);
}

// Destroyed without a release (the world closes): the regions go with it, each letting its markers
// stop listening to their levels.
void UIMainMenuLevelsPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
    ListenToLevelPanel(false);
    ListenToLockedPanel(false);
}

} // namespace Vantrel
