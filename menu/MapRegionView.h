#pragma once

#include "economy/GameRegionData.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/IRequiredReferences.h"
#include "framework/Pool.h"
#include "framework/View.h"
#include "menu/MapLevelView.h"
#include "tools/Event.h"

#include <array>
#include <vector>

namespace Vantrel
{

class GameDataManager;
class GameProgressManager;

// A region's piece of the map (model: the region): its landscape and the markers of its levels,
// each at the region's slot for it (x and y from 0 to 1, from the left and from the top). The
// markers stand on the landscape, the portrait column's width; in a window wider than that
// column copies of it lie on either side (each edge meets its own reflection), so that the map
// keeps the portrait scale with the landscape extended.
class MapRegionView final : public Kestrum::View<GameRegionData*>, public Kestrum::IRequiredReferences
{
public:
    // Markers made since the levels panel was last set up (they are numbered down from the
    // catalogue's level count).
    static int LEVELS_SPAWNED;

    MapRegionView();
    // A copy starts without markers or listeners, linked to its own picture.
    MapRegionView(const MapRegionView& other);
    ~MapRegionView() override;

    Tools::Event<MapLevelView*> OnRegionLevelClicked;
    Tools::Event<MapLevelView*> OnRegionLevelBuyableClicked;

    Engine::Handle<Engine::Image> BackgroundImage;
    // Copies of the landscape on either side (children of BackgroundImage): mirrored next to it,
    // upright beyond those.
    std::array<Engine::Handle<Engine::Image>, 4> BesideImages;

    // Keeps the model and the piece's own rectangle.
    void Initialize(GameRegionData* model) override;
    void SetPool(Kestrum::Pool<MapLevelView>* levelViews) { _levelsPools = levelViews; }
    // The catalogue (with the marker template) and the progress the markers read.
    void SetManagers(GameDataManager* catalogue, GameProgressManager* progress);
    // Makes and places the markers of the levels that have a slot, from the last to the first,
    // then shows the region's landscape.
    void Activate();
    void Deactivate() {}
    void PositionMapLevelView(Engine::RectTransform& rt, int i, MapLevelView& view);
    void Uninitialize();

    void OnLevelClicked(MapLevelView* view) { OnRegionLevelClicked.Invoke(view); }
    void OnLevelBuyClicked(MapLevelView* view) { OnRegionLevelBuyableClicked.Invoke(view); }

    const std::vector<Engine::Handle<MapLevelView>>& Views() const { return _views; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    static constexpr std::size_t INITIAL_CAPACITY = 32;

    std::vector<Engine::Handle<MapLevelView>> _views;
    Kestrum::Pool<MapLevelView>* _levelsPools = nullptr;
    Engine::RectTransform* _rt = nullptr;
    GameDataManager* _catalogue = nullptr;
    GameProgressManager* _progress = nullptr;
};

} // namespace Vantrel
