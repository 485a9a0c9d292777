#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vantrel::Tools
{

// 32-bit sums and products that stop at the ends of the range instead of wrapping.
constexpr int SaturatingAdd(int a, int b)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingMultiply(int a, int b)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    return static_cast<int>(
        std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Vantrel::Tools
