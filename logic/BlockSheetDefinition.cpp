#include "logic/BlockSheetDefinition.h"

#include "logic/Random.h"

#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

int BlockSheetDefinition::WeightSum() const
{
    int sum = 0;
    for (const auto& entry : SpawnChances)
    {
        sum += entry.Weight;
    }
    return sum;
}

float BlockSheetDefinition::GetChance(const BlockSpawnChanceDefinition& entry) const
{
    return static_cast<float>(entry.Weight) / static_cast<float>(WeightSum());
}

bool BlockSheetDefinition::Contains(const BlockDefinition* definition) const
{
    for (const auto& entry : SpawnChances)
    {
        if (entry.Block == definition)
        {
            return true;
        }
    }
    return false;
}

const BlockDefinition* BlockSheetDefinition::GetRandom(IRandom& random) const
{
    const int sum = WeightSum();
    if (SpawnChances.empty() || sum < 0)
    {
        throw std::logic_error("Cannot draw a block from an empty spawn sheet");
    }
    return Pick(random.NextInclusive(0, sum));
}

const BlockDefinition* BlockSheetDefinition::Pick(int r) const
{
    for (const auto& entry : SpawnChances)
    {
        if (entry.Weight >= r)
        {
            return entry.Block;
        }
        r -= entry.Weight;
    }
    throw std::logic_error("The spawn sheet draw found no entry (empty sheet or negative weights)");
}

} // namespace Vantrel::Gameplay::Logic
