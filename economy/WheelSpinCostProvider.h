#pragma once

#include "economy/InventoryManager.h"

namespace Vantrel
{

// The price of the next bought spin, carried between the wheel's rules and its panel.
class WheelSpinCostProvider
{
public:
    int GetSpinCost() const { return _spinCost; }
    void SetSpinCost(int spinCost) { _spinCost = spinCost; }

private:
    int _spinCost = InventoryManager::WHEEL_SPIN_BASIC_COST;
};

} // namespace Vantrel
