#pragma once

#include "logic/BlockDefinition.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

class IRandom;

struct BlockSpawnChanceDefinition
{
    const BlockDefinition* Block = nullptr;
    int Weight = 1;

    explicit BlockSpawnChanceDefinition(const BlockDefinition* block, int weight = 1)
        : Block(block), Weight(weight)
    {
    }
};

// The palette from which a level draws every random block.
struct BlockSheetDefinition
{
    std::vector<BlockSpawnChanceDefinition> SpawnChances;

    int WeightSum() const;
    float GetChance(const BlockSpawnChanceDefinition& entry) const;
    bool Contains(const BlockDefinition* definition) const;
    // Weighted draw: r uniform in [0, WeightSum()], the first entry whose weight >= r wins.
    const BlockDefinition* GetRandom(IRandom& random) const;
    // The same walk for a given r (exposed for tests and tools).
    const BlockDefinition* Pick(int r) const;
};

} // namespace Vantrel::Gameplay::Logic
