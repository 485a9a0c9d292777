/*
 * Checks the easing curves at their ends, at the middle, along the way and outside the unit range.
 * Calculate picks a curve family and a method; the expectations rest on Out(t) = 1 - In(1 - t),
 * and on InOut running In at double speed up to the middle and mirrored after it. Most expected
 * numbers can therefore be derived from the In curve alone. Exact comparisons are used where the
 * results are sums of powers of two, tolerances elsewhere.
 */
#include "tools/Tween.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace Vantrel::Tools;

namespace
{
// The loops below cover just the families listed here, so a new one stays untested by them until
// it is added.
const std::vector<ETween> kAllTypes = {ETween::Sine,    ETween::Quad,   ETween::Cubic, ETween::Quart,
                                       ETween::Quint,   ETween::Expo,   ETween::Circ,  ETween::Back,
                                       ETween::Elastic, ETween::Bounce, ETween::Linear};

struct Sample
{
    ETween Type;
    EMethod Method;
    float T;
    float Expected;
};

// GoogleTest finds this by argument lookup and uses it to describe a failing sample in readable
// form.
void PrintTo(const Sample& s, std::ostream* os)
{
    *os << "type " << static_cast<int>(s.Type) << " method " << static_cast<int>(s.Method) << " t " << s.T;
}

class TweenExactValues : public ::testing::TestWithParam<Sample>
{
};

// Values that must come out bit-exact in single precision.
TEST_P(TweenExactValues, MatchesExactly)
{
    const Sample& s = GetParam();
    // Compares without tolerance, so a reordered formula that rounds differently fails.
    EXPECT_EQ(Tween::Calculate(s.Type, s.Method, s.T), s.Expected);
}

// Some of the values traced: Expo In at 0 is 2^-10 = 0.0009765625, and its Out at 1 is 1 minus
// that. Quad Out at 0.25 is 1 - 0.75 * 0.75 = 0.4375. Quad InOut at 0.75 is 1 - 0.5 * (0.5 * 0.5)
// = 0.875.
INSTANTIATE_TEST_SUITE_P(
    EdgeValues, TweenExactValues,
    ::testing::Values(
        Sample{ETween::Linear, EMethod::In, -3.5f, -3.5f}, Sample{ETween::Linear, EMethod::In, 2.25f, 2.25f},
        Sample{ETween::Linear, EMethod::In, 0.3f, 0.3f},
        Sample{ETween::Expo, EMethod::In, 0.0f, 0.0009765625f},
        Sample{ETween::Expo, EMethod::Out, 1.0f, 0.9990234375f},
        Sample{ETween::Expo, EMethod::In, 1.0f, 1.0f}, Sample{ETween::Elastic, EMethod::In, 0.0f, 0.0f},
        Sample{ETween::Elastic, EMethod::In, 1.0f, 1.0f}, Sample{ETween::Elastic, EMethod::Out, 0.0f, 0.0f},
        Sample{ETween::Elastic, EMethod::Out, 1.0f, 1.0f}, Sample{ETween::Bounce, EMethod::In, 0.0f, 0.0f},
        Sample{ETween::Bounce, EMethod::In, 1.0f, 1.0f}, Sample{ETween::Bounce, EMethod::In, 0.5f, 0.234375f},
        Sample{ETween::Quint, EMethod::In, 0.5f, 0.03125f}, Sample{ETween::Back, EMethod::In, 1.0f, 1.0f},
        Sample{ETween::Sine, EMethod::In, 0.0f, 0.0f}, Sample{ETween::Sine, EMethod::In, 1.0f, 1.0f},
        Sample{ETween::Circ, EMethod::In, 1.0f, 1.0f}, Sample{ETween::Quad, EMethod::Out, 0.25f, 0.4375f},
        Sample{ETween::Quad, EMethod::InOut, 0.25f, 0.125f},
        Sample{ETween::Quad, EMethod::InOut, 0.75f, 0.875f},
        Sample{ETween::Cubic, EMethod::Out, 0.5f, 0.875f},
        Sample{ETween::Quart, EMethod::In, 0.5f, 0.0625f}));

TEST(Tween, EveryInOutGivesHalfAtTheMiddle)
{
    for (ETween type : kAllTypes)
    {
        // Both halves meet here: 0.5 * In(1) and 1 - 0.5 * In(1) are 0.5 for any curve with In(1)
        // = 1, Expo included.
        EXPECT_EQ(Tween::Calculate(type, EMethod::InOut, 0.5f), 0.5f) << static_cast<int>(type);
    }
}

// Expo alone misses the ends of its Out and InOut forms (its In curve is not 0 at 0).
TEST(Tween, EveryFamilyButExpoEndsAtOneInEveryMethod)
{
    for (ETween type : kAllTypes)
    {
        EXPECT_EQ(Tween::Calculate(type, EMethod::In, 1.0f), 1.0f) << static_cast<int>(type);
        if (type == ETween::Expo)
        {
            // The mirrored half ends at 1 - 0.5 * In(0), and Expo's In(0) is 2^-10, which gives
            // 0.99951171875.
            EXPECT_EQ(Tween::Calculate(type, EMethod::InOut, 1.0f), 1.0f - 0.5f * 0.0009765625f);
            continue;
        }
        EXPECT_EQ(Tween::Calculate(type, EMethod::Out, 1.0f), 1.0f) << static_cast<int>(type);
        EXPECT_EQ(Tween::Calculate(type, EMethod::InOut, 1.0f), 1.0f) << static_cast<int>(type);
    }
}

TEST(Tween, EveryFamilyButExpoStartsAtZero)
{
    for (ETween type : kAllTypes)
    {
        const float expected = type == ETween::Expo ? 0.0009765625f : 0.0f;
        EXPECT_EQ(Tween::Calculate(type, EMethod::In, 0.0f), expected) << static_cast<int>(type);
        // Out starts at 1 - In(1), so it is 0 even for Expo.
        EXPECT_EQ(Tween::Calculate(type, EMethod::Out, 0.0f), 0.0f) << static_cast<int>(type);
    }
}

// Mid-curve values against the closed forms, evaluated independently in double.
TEST(Tween, CurvesFollowTheirClosedForms)
{
    const double pi = 3.14159265358979323846;
    for (float t : {0.1f, 0.37f, 0.5f, 0.81f})
    {
        // Widens the float as it was rounded, so both sides work on the same argument and the
        // difference shows only the curve's own error.
        const double x = t;
        EXPECT_NEAR(Tween::SineIn(t), 1.0 - std::cos(x * pi / 2.0), 1e-6);
        EXPECT_NEAR(Tween::ExpoIn(t), std::pow(2.0, 10.0 * (x - 1.0)), 1e-6);
        EXPECT_NEAR(Tween::CircIn(t), 1.0 - std::sqrt(1.0 - x * x), 1e-6);
        EXPECT_NEAR(Tween::BackIn(t), x * x * (2.70158 * x - 1.70158), 1e-6);
        // The sine's argument is scaled by 2 * pi / 0.3, about 21, which magnifies rounding; hence
        // the wider tolerance.
        EXPECT_NEAR(Tween::ElasticIn(t),
                    -std::pow(2.0, 10.0 * (x - 1.0)) * std::sin((x - 1.075) * 2.0 * pi / 0.3), 1e-5);
        // Out and InOut are the fixed compositions of the In curve.
        EXPECT_NEAR(Tween::Calculate(ETween::Circ, EMethod::Out, t), std::sqrt(1.0 - (1.0 - x) * (1.0 - x)),
                    1e-6);
        // In the first half this is 0.5 * SineIn(2x), where the doubling cancels the division of
        // pi by 2. The second half is the same with 1 - x, taken from 1.
        const double sineInOut =
            x < 0.5 ? 0.5 * (1.0 - std::cos(x * pi)) : 1.0 - 0.5 * (1.0 - std::cos((1.0 - x) * pi));
        EXPECT_NEAR(Tween::Calculate(ETween::Sine, EMethod::InOut, t), sineInOut, 1e-6);
    }
}

TEST(Tween, BounceShapeSegmentsJoinContinuously)
{
    // BounceIn(t) = 1 - b(1 - t); b's segments meet at 1/2.75, 2/2.75 and 2.5/2.75.
    for (double bound : {1.0 / 2.75, 2.0 / 2.75, 2.5 / 2.75})
    {
        // A seam of b at "bound" lies at 1 - bound on BounceIn. The margin of 2e-3 leaves room for
        // the curve's slope over the 2e-4 between the two samples, while a larger jump fails.
        const float t = static_cast<float>(1.0 - bound);
        EXPECT_NEAR(Tween::BounceIn(t - 1e-4f), Tween::BounceIn(t + 1e-4f), 2e-3) << bound;
    }
    // The bounces touch zero at the segment centres.
    EXPECT_NEAR(Tween::BounceIn(1.0f - 1.5f / 2.75f), 0.25f, 1e-6);
    // At this centre b is 0.9375, which leaves 0.0625; at the one before it is 0.75, which leaves
    // 0.25.
    EXPECT_NEAR(Tween::BounceIn(1.0f - 2.25f / 2.75f), 0.0625f, 1e-6);
}

TEST(Tween, BackAndElasticLeaveTheUnitRange)
{
    // BackIn(0.5) is 0.25 * (1.35079 - 1.70158), about -0.088, so Out reaches about 1.088.
    EXPECT_GT(Tween::Calculate(ETween::Back, EMethod::Out, 0.5f), 1.0f);
    EXPECT_LT(Tween::Calculate(ETween::Back, EMethod::In, 0.42f), -0.09f);
    // Both extremes start at 0, the curve's value at its start, so the last check fails only if a
    // sample dips below it.
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 1; i < 100; ++i)
    {
        const float value = Tween::Calculate(ETween::Elastic, EMethod::Out, static_cast<float>(i) / 100.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_GE(lowest, 0.0f - 1e-6f);
}

TEST(Tween, ProgressIsNotClamped)
{
    EXPECT_FLOAT_EQ(Tween::Calculate(ETween::Quad, EMethod::In, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Tween::Calculate(ETween::Quad, EMethod::In, -1.0f), 1.0f);
    // 1 - (1 - 2) * (1 - 2) = 0: past its end the Out curve comes back down.
    EXPECT_FLOAT_EQ(Tween::Calculate(ETween::Quad, EMethod::Out, 2.0f), 0.0f);
}

TEST(Tween, ValuesOutsideTheEnumerationsAreRejected)
{
    // Each call pairs one bad argument with a good one, so the type and the method are shown to be
    // checked separately, below and above their range.
    EXPECT_THROW(Tween::Calculate(static_cast<ETween>(ETweenExt::MAX_VALUE + 1), EMethod::In, 0.5f),
                 std::out_of_range);
    EXPECT_THROW(Tween::Calculate(static_cast<ETween>(-1), EMethod::In, 0.5f), std::out_of_range);
    EXPECT_THROW(Tween::Calculate(ETween::Linear, static_cast<EMethod>(EMethodExt::MAX_VALUE + 1), 0.5f),
                 std::out_of_range);
    EXPECT_THROW(Tween::Calculate(ETween::Sine, static_cast<EMethod>(-1), 0.5f), std::out_of_range);
}

TEST(Tween, OutAndInOutWrapAnyCurve)
{
    int calls = 0;
    // Counts its evaluations through the captured reference, so "calls" must outlive the wrappers
    // made from it.
    Tween::EasingDelegate counting = [&calls](float t)
    {
        ++calls;
        return t * t;
    };
    const auto out = Tween::CreateOut(counting);
    const auto inOut = Tween::CreateInOut(counting);
    EXPECT_FLOAT_EQ(out(0.25f), 0.4375f);
    // Making the two wrappers evaluated nothing; only the call did.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(inOut(0.75f), 0.875f);
    // InOut evaluates just the half that t falls in, here 1 - 0.5 * (0.5 * 0.5) = 0.875.
    EXPECT_EQ(calls, 2);
}
} // namespace
