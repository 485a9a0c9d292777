#pragma once

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "logic/BlockDefinition.h"
#include "logic/EBoosterType.h"
#include "logic/GameInstance.h"
#include "tools/Event.h"
#include "view/GameInstanceView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vantrel
{
class GameLevelData;
struct GameRegionData;
} // namespace Vantrel

namespace Vantrel::Gameplay::Visuals
{

// The one place where the application finds the level being played: the level chosen on the map,
// its running logic and its view, and the freeze of play while panels cover it. One instance per
// world, made on first use (Instance); it lives as long as the application run.
//
// A level that is replaced or ended is kept until the next one is made, so that its listeners
// (its view, destroyed at the end of the frame; widgets re-targeted to the new level) can still let
// go of its events.
//
// Freezing is counted by holder: each panel or question that covers play calls Freeze(itself) and
// Unfreeze(itself); play runs again only when the last holder has let go, so closing one of two
// covering panels never restarts play under the other.
class GameplayManager final : public Engine::IWorldService
{
public:
    explicit GameplayManager(Engine::World& world);
    ~GameplayManager() override;

    static GameplayManager& Instance();

    Tools::Event<> OnGameInitialized;
    Tools::Event<> OnGameplayActivated;
    Tools::Event<> OnGameUninitialized;

    GameLevelData* CurrentLevelData = nullptr;
    GameRegionData* CurrentLevelRegionData = nullptr;
    int CurrentLevelIndex = 0;
    const Logic::BlockDefinitionRegistry* BlockDefinitionRegistry = nullptr;
    std::unique_ptr<Logic::GameInstance> GameInstance;
    // The level's view while it is shown (reads absent once destroyed).
    Engine::Handle<View::GameInstanceView> GameInstanceView;
    // The seed of every new level; a fresh random one for each when empty.
    std::optional<std::uint64_t> Seed;

    void SetGameplayData(GameRegionData* regionData, GameLevelData& data, int levelIndex);
    void SetBlockDefinitionRegistry(const Logic::BlockDefinitionRegistry& blockDefinitionRegistry);

    // A new level from CurrentLevelData, then OnGameInitialized. Throws std::logic_error when no
    // level or registry is set.
    void InitializeGameInstance();
    void StartGameInstance();
    // The view of the level; it is frozen at once if play is frozen.
    void RegisterInstanceView(View::GameInstanceView* view);
    // Drops the level view (OnGameUninitialized); the level stays readable for the end panels.
    void UninitializeGameInstance();
    // The level is over: it no longer runs and its view is let go of (freezing no longer reaches
    // it), but the view stays on screen, still and settled, under the end panels until the next
    // level or the way out replaces it (OnGameInitialized, UninitializeGameInstance).
    void FinishGameInstance();
    // Drops the level and its view without notification.
    void EndGameInstance();

    // True between InitializeGameInstance and the end of that level (UninitializeGameInstance).
    bool IsLevelRunning() const { return GameInstance != nullptr && _running; }

    bool CanUseBooster(Logic::EBoosterType boosterType) const;
    void RequestBoosterUsage(Logic::EBoosterType boosterType);
    // The armed booster is not used after all: the player's next gesture is a move again.
    void CancelBoosterUsage();
    void OnLevelGoalPanelDismissed();

    void Freeze(const void* holder);
    void Unfreeze(const void* holder);
    bool IsFrozen() const { return !_freezeHolders.empty(); }
    bool IsFrozenBy(const void* holder) const;
    // Lets every holder go (a new level starts, or the gameplay screen is left).
    void ReleaseAllFreezes();

private:
    void ApplyFreeze();

    void Retire();

    std::unique_ptr<Logic::GameInstance> _retiredInstance;
    std::vector<const void*> _freezeHolders;
    bool _running = false;
};

} // namespace Vantrel::Gameplay::Visuals
