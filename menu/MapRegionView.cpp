/*
 * Fills one region piece with level markers, sets its landscape and forwards the markers' clicks
 * as region events. Initialize must run before Activate, because it finds the rectangle the
 * markers are placed on; the managers must be set by then too. Uninitialize undoes Activate's
 * marker work: it disconnects and destroys the markers.
 */
#include "menu/MapRegionView.h"

#include "economy/GameDataManager.h"
#include "economy/GameProgressManager.h"
#include "engine/core/GameObject.h"
#include "menu/UIMainMenuLevelsPanel.h"

#include <algorithm>

namespace Vantrel
{

int MapRegionView::LEVELS_SPAWNED = 0;

MapRegionView::MapRegionView()
{
    _views.reserve(INITIAL_CAPACITY);
}

// The rectangle is not copied, so Activate does nothing on a copy until Initialize has run there.
MapRegionView::MapRegionView(const MapRegionView& other)
    : Kestrum::View<GameRegionData*>(other), BackgroundImage(other.BackgroundImage),
      BesideImages(other.BesideImages), _levelsPools(other._levelsPools), _catalogue(other._catalogue),
      _progress(other._progress)
{
    _views.reserve(INITIAL_CAPACITY);
}

MapRegionView::~MapRegionView() = default;

void MapRegionView::SetManagers(GameDataManager* catalogue, GameProgressManager* progress)
{
    _catalogue = catalogue;
    _progress = progress;
}

void MapRegionView::Initialize(GameRegionData* model)
{
    Kestrum::View<GameRegionData*>::Initialize(model);
    // The markers stand on the landscape (the piece itself when it has none).
    const Engine::Image* landscape = BackgroundImage.Get();
    _rt = landscape != nullptr ? landscape->GetGameObject()->GetRectTransform()
                               : GetGameObject()->GetRectTransform();
}

void MapRegionView::Activate()
{
    GameRegionData* region = Model;
    if (region == nullptr || _catalogue == nullptr || _progress == nullptr || _rt == nullptr)
    {
        return;
    }
    const Engine::GameObject* prefab = _catalogue->CommonRegionData.MapLevelPrefab.Get();
    // A level without a slot gets no marker: with 8 levels and 6 slots, indices 5 down to 0 are
    // used.
    const int n = static_cast<int>(std::min(region->Levels.size(), region->LevelSlots.size()));
    const GameLevelData* firstLocked = _catalogue->GetFirstLockedLevel(*_progress, false);
    // Without a template the loop is skipped, but the landscape below is still shown.
    for (int i = n - 1; i >= 0 && prefab != nullptr; --i)
    {
        MapLevelView* marker = Engine::GameObject::Instantiate(*prefab, _rt)->GetComponent<MapLevelView>();
        if (marker == nullptr)
        {
            continue;
        }
        // The marker keeps a pointer to this element, so Levels must not move its elements while
        // markers exist.
        GameLevelData& level = region->Levels[static_cast<std::size_t>(i)];
        const bool isFirstLocked = firstLocked != nullptr && firstLocked->LevelId() == level.LevelId();
        PositionMapLevelView(*_rt, i, *marker);
        marker->Initialize(&level);
        // Set before SetProgressData starts listening, because an update without managers is
        // ignored.
        marker->SetManagers(_catalogue, _progress);
        // The counter is shared by all regions, so numbering continues from one piece to the next,
        // and the order of activation decides the numbers. With 20 levels and 3 markers already
        // made, this one shows 17.
        marker->SetIndex(UIMainMenuLevelsPanel::TOTAL_NUMBER_OF_LEVELS - LEVELS_SPAWNED);
        ++LEVELS_SPAWNED;
        marker->SetProgressData(&level, _progress->GetDataForLevel(level.LevelId()));
        marker->SetRegion(this);
        marker->OnLevelClicked.AddListener(this, &MapRegionView::OnLevelClicked);
        marker->OnLevelBuyClicked.AddListener(this, &MapRegionView::OnLevelBuyClicked);
        // Comes after SetProgressData, whose level and entry decide the look.
        marker->Prepare(isFirstLocked);
        _views.emplace_back(marker);
    }
    if (Engine::Image* background = BackgroundImage.Get())
    {
        background->SetSprite(region->RegionBackground);
        for (const auto& beside : BesideImages)
        {
            if (Engine::Image* mirror = beside.Get())
            {
                mirror->SetSprite(region->RegionBackground);
            }
        }
        // The template's landscape starts hidden; it is shown once it and its side copies have
        // their sprite.
        background->GetGameObject()->SetActive(true);
    }
}

void MapRegionView::PositionMapLevelView(Engine::RectTransform& rt, int i, MapLevelView& view)
{
    Engine::RectTransform* marker = view.GetGameObject()->GetRectTransform();
    if (marker->GetGameObject()->Parent() != rt.GetGameObject())
    {
        marker->SetParent(&rt, false);
    }
    const GameRegionData* region = Model;
    if (region == nullptr || i < 0 || i >= static_cast<int>(region->LevelSlots.size()))
    {
        return;
    }
    const LevelSlot& slot = region->LevelSlots[static_cast<std::size_t>(i)];
    const Engine::Vector2 size = rt.Size();
    // Turns a slot into an offset from the middle, with y flipped because slots count from the
    // top. On 1080 by 1920, slot (0.25, 0.25) gives x = 270 - 540 = -270 and y = 1440 - 960 = 480.
    marker->SetAnchoredPosition({slot.X * size.x - size.x * 0.5f, (1.0f - slot.Y) * size.y - size.y * 0.5f});
}

void MapRegionView::Uninitialize()
{
    for (const auto& handle : _views)
    {
        // A marker that is already gone yields null and is skipped.
        if (MapLevelView* marker = handle.Get())
        {
            marker->Uninitialize();
            marker->OnLevelClicked.RemoveListener(this, &MapRegionView::OnLevelClicked);
            marker->OnLevelBuyClicked.RemoveListener(this, &MapRegionView::OnLevelBuyClicked);
            Engine::GameObject::Destroy(marker->GetGameObject());
        }
    }
    _views.clear();
}

void MapRegionView::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("BackgroundImage", BackgroundImage);
    field("BesideImages", BesideImages, Kestrum::Optional);
}

void MapRegionView::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

// Destroyed without Uninitialize (the world closes): the markers stop listening to their levels.
void MapRegionView::OnDestroy()
{
    // Unlike Uninitialize, this destroys no marker and leaves the list filled.
    for (const auto& handle : _views)
    {
        if (MapLevelView* marker = handle.Get())
        {
            marker->Uninitialize();
        }
    }
}

} // namespace Vantrel
