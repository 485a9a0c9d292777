#pragma once

#include "logic/EBoosterType.h"
#include "tools/Event.h"

#include <cstdint>

namespace Vantrel
{

enum class EInventoryItemType : std::int32_t
{
    None = 0,
    Booster = 1
};

// One kind of item held, found by (InventoryItemType, BoosterType). OnAmountChanged is not
// stored; a loaded item starts with no listeners.
class InventoryItem
{
public:
    Tools::Event<> OnAmountChanged;

    int Amount = 1;
    EInventoryItemType InventoryItemType = EInventoryItemType::None;
    Gameplay::Logic::EBoosterType BoosterType = Gameplay::Logic::EBoosterType::None;

    InventoryItem() = default;
    InventoryItem(int amount, EInventoryItemType type, Gameplay::Logic::EBoosterType booster)
        : Amount(amount), InventoryItemType(type), BoosterType(booster)
    {
    }

    // Amount = clamp(Amount + delta, 0, int max), then OnAmountChanged, also when unchanged.
    void ModifyAmount(int delta);
};

} // namespace Vantrel
