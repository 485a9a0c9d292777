/*
 * Draws blocks at random in proportion to authored weights. GetRandom adds up the weights and
 * takes one random number, and Pick walks the entries in order with it, so the same number and the
 * same order give the same block.
 */
#include "logic/BlockSheetDefinition.h"

#include "logic/Random.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

int BlockSheetDefinition::WeightSum() const
{
    // Added up in 64 bits, so a sum beyond int is noticed and thrown instead of wrapping.
    std::int64_t sum = 0;
    for (const auto& entry : SpawnChances)
    {
        sum += entry.Weight;
    }
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min())
    {
        throw std::overflow_error("The weights of the spawn sheet add up beyond the integer range");
    }
    return static_cast<int>(sum);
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
        // Weights 2 and 3 give r from 0 to 5: 0, 1 and 2 take the first entry, while 3, 4 and 5
        // become 1, 2 and 3 after the subtraction and take the second.
        if (entry.Weight >= r)
        {
            return entry.Block;
        }
        r -= entry.Weight;
    }
    throw std::logic_error("The spawn sheet draw found no entry (empty sheet or negative weights)");
}

} // namespace Vantrel::Gameplay::Logic
