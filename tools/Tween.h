#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace Vantrel::Tools
{

// Curve family of an easing.
enum class ETween : std::int32_t
{
    Sine = 0,
    Quad = 1,
    Cubic = 2,
    Quart = 3,
    Quint = 4,
    Expo = 5,
    Circ = 6,
    Back = 7,
    Elastic = 8,
    Bounce = 9,
    Linear = 10
};

struct ETweenExt
{
    static constexpr std::int32_t MAX_VALUE = 10;
};

// How a family's curve is applied.
enum class EMethod : std::int32_t
{
    In = 0,
    Out = 1,
    InOut = 2
};

struct EMethodExt
{
    static constexpr std::int32_t MAX_VALUE = 2;
};

// Catalogue of easing curves: each family is given by its "In" curve; the "Out" and
// "InOut" entries are built from it. Single-precision throughout.
class Tween
{
public:
    using EasingDelegate = std::function<float(float)>;

    static constexpr float HALF_PI = 1.5707964f;
    static constexpr float DOUBLE_PI = 6.2831855f;
    static constexpr float OVERSHOOT = 1.70158f;
    static constexpr float OFFSET = 0.075f;
    static constexpr int METHOD_COUNT = 3;
    static constexpr int ENTRY_COUNT = METHOD_COUNT * (ETweenExt::MAX_VALUE + 1);

    // The eased progress of t; t is not clamped. A type or method outside the
    // enumerations throws std::out_of_range.
    static float Calculate(ETween type, EMethod method, float t);

    static EasingDelegate CreateOut(EasingDelegate inDelegate);
    static EasingDelegate CreateInOut(EasingDelegate inDelegate);

    static float SineIn(float t);
    static float QuadIn(float t);
    static float CubicIn(float t);
    static float QuartIn(float t);
    static float QuintIn(float t);
    static float ExpoIn(float t);
    static float CircIn(float t);
    static float BackIn(float t);
    static float ElasticIn(float t);
    static float BounceIn(float t);
    static float LinearIn(float t);

private:
    using Table = std::array<EasingDelegate, ENTRY_COUNT>;

    static const Table& Methods();
    static void Register(Table& methods, ETween type, EasingDelegate inDelegate);
};

} // namespace Vantrel::Tools
