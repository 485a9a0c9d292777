/*
 * Creates a button for each booster type to be shown and passes their requests on as its own
 * event. Initialize makes the buttons from the prefab and ties them to the inventory's items. A
 * press travels from the button through OnBoosterUsageRequested to this widget's OnBoosterRequest.
 * OnDestroy takes the buttons down again.
 */
#include "gameplay/GameplayInventoryWidget.h"

#include "economy/InventoryData.h"
#include "economy/InventoryManager.h"
#include "engine/core/GameObject.h"

namespace Vantrel
{

// The spawned buttons and their items are not copied; a copy has none until its own Initialize.
GameplayInventoryWidget::GameplayInventoryWidget(const GameplayInventoryWidget& other)
    : Engine::Component(other), BoostersParent(other.BoostersParent), BoosterPrefab(other.BoosterPrefab),
      Inventory(other.Inventory), VisualData(other.VisualData)
{
}

void GameplayInventoryWidget::Initialize()
{
    if (!BoosterPrefab || Inventory == nullptr)
    {
        return;
    }
    for (const Gameplay::Logic::EBoosterType type : InventoryData::BOOSTER_VALUES_TO_VISUALIZE)
    {
        GameplayBoosterElement* button =
            Engine::GameObject::Instantiate(*BoosterPrefab, BoostersParent.Get());
        if (button == nullptr)
        {
            continue;
        }
        button->GetGameObject()->SetActive(true);
        InventoryItem* item = Inventory->GetExistingInventoryBoosterItem(type);
        // Must come before Setup, which reads VisualData to set the picture.
        button->VisualData = VisualData;
        button->Setup(type);
        if (item != nullptr)
        {
            // Follows Setup, whose locked look it replaces with the real amount. A type without an
            // item stays locked, and its clicks send no request.
            button->Initialize(*item);
        }
        button->OnBoosterRequest.AddListener(this, &GameplayInventoryWidget::OnBoosterUsageRequested);
        // A missing item is stored as null, so both lists keep the same order and length.
        _items.push_back(item);
        _spawnedVisuals.emplace_back(button);
    }
}

GameplayBoosterElement* GameplayInventoryWidget::GetBoosterVisuals(Gameplay::Logic::EBoosterType type) const
{
    for (const auto& visual : _spawnedVisuals)
    {
        // A handle is tested first because its button may have been destroyed elsewhere.
        if (visual && visual->BoosterType == type)
        {
            return visual.Get();
        }
    }
    return nullptr;
}

void GameplayInventoryWidget::OnBoosterUsageRequested(InventoryItem* item)
{
    OnBoosterRequest.Invoke(item);
}

void GameplayInventoryWidget::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("BoostersParent", BoostersParent);
    field("BoosterPrefab", BoosterPrefab);
    field("Inventory", Inventory);
    field("VisualData", VisualData);
}

void GameplayInventoryWidget::OnDestroy()
{
    for (const auto& visual : _spawnedVisuals)
    {
        if (GameplayBoosterElement* button = visual.Get())
        {
            // The listener goes before the button does, so the button cannot call a widget that is
            // being destroyed.
            button->OnBoosterRequest.RemoveListener(this, &GameplayInventoryWidget::OnBoosterUsageRequested);
            Engine::GameObject::Destroy(button->GetGameObject());
        }
    }
    _spawnedVisuals.clear();
    _items.clear();
}

void GameplayInventoryWidget::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
