/*
 * Draws uniform numbers from one seeded engine, whose state advances as values are drawn.
 */
#include "engine/services/Random.h"

namespace Engine
{

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
    {
        return minInclusive;
    }
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. The
    // check above keeps it from overflowing.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(_engine);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive <= minInclusive)
    {
        return minInclusive;
    }
    std::uniform_real_distribution<float> distribution(minInclusive, maxInclusive);
    return distribution(_engine);
}

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

} // namespace Engine
