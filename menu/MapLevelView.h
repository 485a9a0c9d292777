#pragma once

#include "economy/GameProgressData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "framework/View.h"
#include "tools/Event.h"
#include "ui/LevelStarsHandler.h"

#include <optional>

namespace Vantrel
{

class GameDataManager;
class GameLevelData;
class GameProgressManager;
class MapRegionView;

// A level's marker on the map (model: the level): its number and one of three looks.
//   available  (an entry, or unlocked by default): the play button with the earned stars;
//   buyable    (the first locked level): the buy button;
//   locked     (any other): the padlock.
// An available level with a gold star shows the completed badge, one without the ring of the
// level to play next. The marker re-evaluates itself when its level's entry changes.
class MapLevelView final : public Kestrum::View<GameLevelData*>, public Kestrum::IRequiredReferences
{
public:
    struct References
    {
        Engine::Handle<Engine::Button> Button;
        Engine::Handle<Engine::Button> BuyableButton;
        Engine::Handle<Engine::GameObject> LockedObject;
        Engine::Handle<Engine::Text> LevelNumber;
        Engine::Handle<LevelStarsHandler> StarsHandler;
        // Optional looks of an available marker.
        Engine::Handle<Engine::GameObject> CompletedLook;
        Engine::Handle<Engine::GameObject> NextLevelRing;
    };

    MapLevelView() = default;
    // A copy starts without listeners, linked to its own parts.
    MapLevelView(const MapLevelView& other);
    ~MapLevelView() override;

    Tools::Event<MapLevelView*> OnLevelClicked;
    Tools::Event<MapLevelView*> OnLevelBuyClicked;

    // The region piece it is placed on, its level's entry (none without one), its level and the
    // 1-based number shown.
    Engine::Handle<MapRegionView> RegionView;
    std::optional<Vantrel::ProgressData> ProgressData;
    Vantrel::GameLevelData* GameLevelData = nullptr;
    int LevelIndex = 0;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }
    // The catalogue and the progress it re-evaluates itself against (they outlive the marker).
    void SetManagers(GameDataManager* catalogue, GameProgressManager* progress);

    void SetIndex(int i);
    void SetRegion(MapRegionView* parentView);
    // Keeps both; with a level, listens to its OnDataUpdated.
    void SetProgressData(Vantrel::GameLevelData* levelData,
                         std::optional<Vantrel::ProgressData> progressData);
    void Prepare(bool isFirstLocked);
    void SetAvailable();
    void SetUnavailable();
    void SetUnavailableUnlockable();
    // The level's entry changed: read again, and the look chosen again.
    void OnDataUpdated();
    void Uninitialize();

    void OnClicked() { OnLevelClicked.Invoke(this); }
    void OnBuyableButtonClicked() { OnLevelBuyClicked.Invoke(this); }

    // Which look is on (for the map's users and tests).
    bool IsAvailable() const;
    bool IsBuyable() const;
    bool IsLocked() const;

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    // Listens to its buttons.
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindButtons(bool bind);
    void ListenToLevel(bool listen);
    void ShowProgressLook();
    void HideProgressLook();
    static void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown);

    References _refs;
    GameDataManager* _catalogue = nullptr;
    GameProgressManager* _progress = nullptr;
    bool _buttonsBound = false;
    Vantrel::GameLevelData* _listenedLevel = nullptr;
};

} // namespace Vantrel
