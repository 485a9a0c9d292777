#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/GameplayBoosterElement.h"
#include "logic/EBoosterType.h"
#include "tools/Event.h"

#include <vector>

namespace Vantrel
{

class InventoryItem;
class InventoryManager;
struct BoosterVisualData;

// The booster buttons of the heads-up display, one per booster the game shows, in the
// inventory's order (hammer, spike bomb, block swap, block colour).
class GameplayInventoryWidget final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    GameplayInventoryWidget() = default;
    // A copy starts without buttons and listeners.
    GameplayInventoryWidget(const GameplayInventoryWidget& other);

    Tools::Event<InventoryItem*> OnBoosterRequest;

    Engine::Handle<Engine::Transform> BoostersParent;
    Engine::Handle<GameplayBoosterElement> BoosterPrefab;
    // The player's inventory and the booster pictures (set with the template; not owned).
    InventoryManager* Inventory = nullptr;
    const BoosterVisualData* VisualData = nullptr;

    void Initialize();
    GameplayBoosterElement* GetBoosterVisuals(Gameplay::Logic::EBoosterType type) const;
    void OnBoosterUsageRequested(InventoryItem* item);

    const std::vector<Engine::Handle<GameplayBoosterElement>>& SpawnedVisuals() const
    {
        return _spawnedVisuals;
    }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::vector<InventoryItem*> _items;
    std::vector<Engine::Handle<GameplayBoosterElement>> _spawnedVisuals;
};

} // namespace Vantrel
