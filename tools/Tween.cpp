/*
 * Evaluates easing curves through a table of callables that holds three neighbouring slots per
 * curve family. Calculate checks both enum values, turns them into an index and invokes the
 * callable found there. The table is built on the first call that gets past those checks: each
 * family registers its In curve, and CreateOut and CreateInOut wrap copies of it for the other two
 * slots.
 */
#include "tools/Tween.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantrel::Tools
{

namespace
{
// Bounce shape b(u) of the "Bounce" family.
float BounceShape(float u)
{
    // Four parabolas that join at the break points: at u = 1/2.75 the first reaches 1, and the
    // second starts from 7.5625 * (0.5/2.75)^2 + 0.75 = 1.
    constexpr float k = 7.5625f;
    if (u < 1.0f / 2.75f)
    {
        return k * u * u;
    }
    if (u < 2.0f / 2.75f)
    {
        const float d = u - 1.5f / 2.75f;
        return k * d * d + 0.75f;
    }
    if (u < 2.5f / 2.75f)
    {
        const float d = u - 2.25f / 2.75f;
        return k * d * d + 0.9375f;
    }
    const float d = u - 2.625f / 2.75f;
    return k * d * d + 0.984375f;
}
} // namespace

float Tween::SineIn(float t)
{
    const float angle = t * HALF_PI;
    return 1.0f - static_cast<float>(std::cos(static_cast<double>(angle)));
}

float Tween::QuadIn(float t)
{
    return t * t;
}

float Tween::CubicIn(float t)
{
    return t * t * t;
}

float Tween::QuartIn(float t)
{
    return t * t * t * t;
}

float Tween::QuintIn(float t)
{
    return t * t * t * t * t;
}

float Tween::ExpoIn(float t)
{
    const float exponent = 10.0f * (t - 1.0f);
    // At t = 0 this gives 2^-10, about 0.001, rather than exactly 0.
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}

float Tween::CircIn(float t)
{
    // Needs t within -1 to 1; beyond that the root's argument is negative and the result is NaN.
    return -(std::sqrt(1.0f - t * t) - 1.0f);
}

float Tween::BackIn(float t)
{
    // Dips below zero before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((OVERSHOOT + 1.0f) * t - OVERSHOOT);
}

float Tween::ElasticIn(float t)
{
    // Pins the start to exactly 0, where the formula below would give about -0.0005.
    if (t == 0.0f)
    {
        return 0.0f;
    }
    if (t == 1.0f)
    {
        return 1.0f;
    }
    const float exponent = 10.0f * (t - 1.0f);
    const float angle = (t - 1.0f - OFFSET) * DOUBLE_PI / 0.3f;
    const double value = std::pow(2.0, static_cast<double>(exponent)) * std::sin(static_cast<double>(angle));
    return -static_cast<float>(value);
}

float Tween::BounceIn(float t)
{
    return 1.0f - BounceShape(1.0f - t);
}

float Tween::LinearIn(float t)
{
    return t;
}

Tween::EasingDelegate Tween::CreateOut(EasingDelegate inDelegate)
{
    // Turns the curve half a turn about its centre: QuadIn at t = 0.25 becomes 1 - 0.75 * 0.75 =
    // 0.4375.
    return [in = std::move(inDelegate)](float t) { return 1.0f - in(1.0f - t); };
}

Tween::EasingDelegate Tween::CreateInOut(EasingDelegate inDelegate)
{
    return [in = std::move(inDelegate)](float t)
    {
        // Each half is the In curve at double speed and half height, the second one mirrored:
        // QuadIn gives 0.125 at 0.25 and 0.875 at 0.75.
        if (t < 0.5f)
        {
            return 0.5f * in(2.0f * t);
        }
        return 1.0f - 0.5f * in(2.0f * (1.0f - t));
    };
}

void Tween::Register(Table& methods, ETween type, EasingDelegate inDelegate)
{
    const auto index = static_cast<std::size_t>(type) * METHOD_COUNT;
    methods[index + 1] = CreateOut(inDelegate);
    methods[index + 2] = CreateInOut(inDelegate);
    // Moved from last, because both calls above still copy inDelegate.
    methods[index] = std::move(inDelegate);
}

const Tween::Table& Tween::Methods()
{
    static const Table methods = []
    {
        Table table;
        Register(table, ETween::Sine, &SineIn);
        Register(table, ETween::Quad, &QuadIn);
        Register(table, ETween::Cubic, &CubicIn);
        Register(table, ETween::Quart, &QuartIn);
        Register(table, ETween::Quint, &QuintIn);
        Register(table, ETween::Expo, &ExpoIn);
        Register(table, ETween::Circ, &CircIn);
        Register(table, ETween::Back, &BackIn);
        Register(table, ETween::Elastic, &ElasticIn);
        Register(table, ETween::Bounce, &BounceIn);
        Register(table, ETween::Linear, &LinearIn);
        return table;
    }();
    return methods;
}

float Tween::Calculate(ETween type, EMethod method, float t)
{
    const auto typeValue = static_cast<std::int32_t>(type);
    const auto methodValue = static_cast<std::int32_t>(method);
    // These checks keep the index inside the table: the highest pair, Linear with InOut, gives 10
    // * 3 + 2 = 32 of 33 entries.
    if (typeValue < 0 || typeValue > ETweenExt::MAX_VALUE)
    {
        throw std::out_of_range("Tween.Calculate: unknown ETween value " + std::to_string(typeValue));
    }
    if (methodValue < 0 || methodValue > EMethodExt::MAX_VALUE)
    {
        throw std::out_of_range("Tween.Calculate: unknown EMethod value " + std::to_string(methodValue));
    }
    const int index = typeValue * METHOD_COUNT + methodValue;
    return Methods()[static_cast<std::size_t>(index)](t);
}

} // namespace Vantrel::Tools
