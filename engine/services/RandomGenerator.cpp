/*
 * Draws uniform numbers from one 64-bit Mersenne Twister per generator, whose state moves on with
 * each draw.
 */
#include "engine/services/RandomGenerator.h"

namespace Engine
{

int RandomGenerator::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
    {
        return minInclusive;
    }
    // The distribution includes both ends, so Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(_engine);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive <= minInclusive)
    {
        return minInclusive;
    }
    std::uniform_real_distribution<float> distribution(minInclusive, maxInclusive);
    return distribution(_engine);
}

RandomGenerator& RandomGenerator::Shared()
{
    static RandomGenerator shared;
    return shared;
}

} // namespace Engine
