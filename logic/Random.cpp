/*
 * Turns a 64-bit seed into four 32-bit state words and draws from them. NextU32 advances the words
 * one step, and NextInclusive maps raw draws to a range, taking more than one when it must reject.
 */
#include "logic/Random.h"

#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

namespace
{
std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k)
{
    // k must lie in 1 to 31, since shifting a 32-bit value by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}
} // namespace

void Random::Seed(std::uint64_t seed)
{
    std::uint64_t state = seed;
    // Distinct states give distinct mixes, so a and b cannot both be zero and _s never starts all
    // zero, a state NextU32 could not leave.
    const std::uint64_t a = SplitMix(state);
    const std::uint64_t b = SplitMix(state);
    _s[0] = static_cast<std::uint32_t>(a);
    _s[1] = static_cast<std::uint32_t>(a >> 32);
    _s[2] = static_cast<std::uint32_t>(b);
    _s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32()
{
    const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int Random::NextInclusive(int minInclusive, int maxInclusive)
{
    if (maxInclusive < minInclusive)
    {
        throw std::invalid_argument("Random range is empty");
    }
    // Held in 64 bits because the full int range spans 2^32 values.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
    // Lemire's multiply-shift with rejection: unbiased.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span)
    {
        // This equals 2^32 mod span: for span 6 it is 4, so low values 0 to 3 are drawn again.
        const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold)
        {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

} // namespace Vantrel::Gameplay::Logic
