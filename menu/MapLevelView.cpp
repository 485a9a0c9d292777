/*
 * Drives one level marker: it picks the marker's look from the level and its progress entry, and
 * passes clicks on with the marker itself as the argument. SetProgressData supplies the level and
 * the entry, and Prepare then chooses the look. Later changes arrive through the level's
 * OnDataUpdated, which reads the entry again and calls Prepare again. That update does nothing
 * until SetManagers has supplied both managers.
 */
#include "menu/MapLevelView.h"

#include "economy/GameDataManager.h"
#include "economy/GameLevelData.h"
#include "economy/GameProgressManager.h"
#include "menu/MapRegionView.h"
#include "ui/ButtonBinding.h"

namespace Vantrel
{

// The level, its entry and the listening state are left at their defaults. The copy thus never
// removes a listener it did not add, and its own Awake can bind its buttons.
MapLevelView::MapLevelView(const MapLevelView& other)
    : Kestrum::View<Vantrel::GameLevelData*>(other), LevelIndex(other.LevelIndex), _refs(other._refs),
      _catalogue(other._catalogue), _progress(other._progress)
{
}

// After OnDestroy or Uninitialize both calls do nothing, because each checks its own state first.
MapLevelView::~MapLevelView()
{
    BindButtons(false);
    ListenToLevel(false);
}

void MapLevelView::SetManagers(GameDataManager* catalogue, GameProgressManager* progress)
{
    _catalogue = catalogue;
    _progress = progress;
}

void MapLevelView::Awake()
{
    BindButtons(true);
}

void MapLevelView::SetIndex(int i)
{
    LevelIndex = i;
    if (Engine::Text* number = _refs.LevelNumber.Get())
    {
        number->SetText(std::to_string(i));
    }
}

void MapLevelView::SetRegion(MapRegionView* parentView)
{
    RegionView = parentView;
}

void MapLevelView::SetProgressData(Vantrel::GameLevelData* levelData,
                                   std::optional<Vantrel::ProgressData> progressData)
{
    ProgressData = std::move(progressData);
    // Must come before listening again: ListenToLevel(true) does nothing while a level is still
    // listened to, so the marker would stay on the old one.
    ListenToLevel(false);
    GameLevelData = levelData;
    ListenToLevel(true);
}

void MapLevelView::Prepare(bool isFirstLocked)
{
    const bool unlockedByDefault = GameLevelData != nullptr && GameLevelData->IsUnlockedByDefault;
    // An entry or the default unlock outweighs isFirstLocked: with an entry, Prepare(true) still
    // gives the play button.
    if (!ProgressData && !unlockedByDefault)
    {
        if (isFirstLocked)
        {
            SetUnavailableUnlockable();
        }
        else
        {
            SetUnavailable();
        }
        return;
    }
    SetAvailable();
    if (LevelStarsHandler* stars = _refs.StarsHandler.Get(); stars != nullptr && GameLevelData != nullptr)
    {
        stars->VisualizeLevelProgress(*GameLevelData, ProgressData);
    }
    ShowProgressLook();
}

void MapLevelView::SetAvailable()
{
    // Leaves the badge and the ring as they are; Prepare sets them afterwards with
    // ShowProgressLook.
    SetShown(_refs.LockedObject, false);
    if (Engine::Button* play = _refs.Button.Get())
    {
        play->GetGameObject()->SetActive(true);
    }
    if (Engine::Button* buy = _refs.BuyableButton.Get())
    {
        buy->GetGameObject()->SetActive(false);
    }
}

void MapLevelView::SetUnavailable()
{
    HideProgressLook();
    SetShown(_refs.LockedObject, true);
    if (Engine::Button* play = _refs.Button.Get())
    {
        play->GetGameObject()->SetActive(false);
    }
    if (Engine::Button* buy = _refs.BuyableButton.Get())
    {
        buy->GetGameObject()->SetActive(false);
    }
}

void MapLevelView::SetUnavailableUnlockable()
{
    HideProgressLook();
    SetShown(_refs.LockedObject, false);
    if (Engine::Button* play = _refs.Button.Get())
    {
        play->GetGameObject()->SetActive(false);
    }
    if (Engine::Button* buy = _refs.BuyableButton.Get())
    {
        buy->GetGameObject()->SetActive(true);
    }
}

// Completed: a gold star won; otherwise the ring of a level still to be won.
void MapLevelView::ShowProgressLook()
{
    // Without an entry the score counts as -1, below even a threshold of 0. With FirstStarScore at
    // 30, a score of 30 shows the badge and 29 the ring.
    const int score = ProgressData ? ProgressData->Score : -1;
    const bool completed =
        GameLevelData != nullptr && score >= GameLevelData->LogicData.StarsConditions.FirstStarScore;
    SetShown(_refs.CompletedLook, completed);
    SetShown(_refs.NextLevelRing, !completed);
}

void MapLevelView::HideProgressLook()
{
    // The marker template puts the ring beside the play button, not under it, so hiding the button
    // alone would leave the ring showing.
    SetShown(_refs.CompletedLook, false);
    SetShown(_refs.NextLevelRing, false);
}

void MapLevelView::OnDataUpdated()
{
    if (GameLevelData == nullptr || _progress == nullptr || _catalogue == nullptr)
    {
        return;
    }
    ProgressData = _progress->GetDataForLevel(GameLevelData->LevelId());
    // Asked again on each update, since the change may have moved the first locked level. Levels
    // are compared by id.
    const Vantrel::GameLevelData* firstLocked = _catalogue->GetFirstLockedLevel(*_progress, true);
    Prepare(firstLocked != nullptr && firstLocked->LevelId() == GameLevelData->LevelId());
}

void MapLevelView::Uninitialize()
{
    ListenToLevel(false);
    BindButtons(false);
}

bool MapLevelView::IsAvailable() const
{
    // No look is stored: the three queries read the objects' active flags, and an empty handle
    // gives false.
    const Engine::Button* play = _refs.Button.Get();
    return play != nullptr && play->GetGameObject()->ActiveSelf();
}

bool MapLevelView::IsBuyable() const
{
    const Engine::Button* buy = _refs.BuyableButton.Get();
    return buy != nullptr && buy->GetGameObject()->ActiveSelf();
}

bool MapLevelView::IsLocked() const
{
    const Engine::GameObject* lock = _refs.LockedObject.Get();
    return lock != nullptr && lock->ActiveSelf();
}

void MapLevelView::BindButtons(bool bind)
{
    // Keeps each click handler from being added twice or removed twice.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.Button.Get(), this, &MapLevelView::OnClicked, bind);
    BindClick(_refs.BuyableButton.Get(), this, &MapLevelView::OnBuyableButtonClicked, bind);
}

void MapLevelView::ListenToLevel(bool listen)
{
    if (listen && GameLevelData != nullptr && _listenedLevel == nullptr)
    {
        GameLevelData->OnDataUpdated.AddListener(this, &MapLevelView::OnDataUpdated);
        _listenedLevel = GameLevelData;
    }
    else if (!listen && _listenedLevel != nullptr)
    {
        // Uses the remembered level, not GameLevelData, which is public and may have been
        // reassigned since listening began.
        _listenedLevel->OnDataUpdated.RemoveListener(this, &MapLevelView::OnDataUpdated);
        _listenedLevel = nullptr;
    }
}

void MapLevelView::SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* target = object.Get())
    {
        target->SetActive(shown);
    }
}

void MapLevelView::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Button", _refs.Button);
    field("BuyableButton", _refs.BuyableButton);
    field("LockedObject", _refs.LockedObject);
    field("LevelNumber", _refs.LevelNumber);
    field("StarsHandler", _refs.StarsHandler);
    field("CompletedLook", _refs.CompletedLook, Kestrum::Optional);
    field("NextLevelRing", _refs.NextLevelRing, Kestrum::Optional);
}

void MapLevelView::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void MapLevelView::OnDestroy()
{
    BindButtons(false);
    ListenToLevel(false);
}

} // namespace Vantrel
