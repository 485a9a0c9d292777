#pragma once

#include <cstdint>

namespace Vantrel::Gameplay::Logic
{

// The level's uniform random generator.
class IRandom
{
public:
    virtual ~IRandom() = default;
    // A uniform integer in [minInclusive, maxInclusive].
    virtual int NextInclusive(int minInclusive, int maxInclusive) = 0;
};

// A small, fast, seedable generator (xoshiro128**), identical on every platform, so the
// same seed and gestures always give the same game.
class Random final : public IRandom
{
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    int NextInclusive(int minInclusive, int maxInclusive) override;

private:
    std::uint32_t _s[4]{};
};

} // namespace Vantrel::Gameplay::Logic
