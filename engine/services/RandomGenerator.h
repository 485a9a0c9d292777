#pragma once

#include <cstdint>
#include <random>

namespace Engine
{

// A seedable uniform pseudo-random generator (the engine's "random numbers in a range").
class RandomGenerator
{
public:
    explicit RandomGenerator(std::uint64_t seed = std::random_device{}()) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    // Integer in [minInclusive, maxExclusive); answers minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The generator the game uses where nothing else is injected.
    static RandomGenerator& Shared();

private:
    std::mt19937_64 _engine;
};

} // namespace Engine
