/*
 * Computes the waveforms, curves, noise, filters and reverb that sounds are built from. SinCycles
 * carries Sin, Cos, HarmonicSeries and SmoothStep; Exp carries Pow2, Tanh and the pitch and level
 * conversions. Noise, filters and reverb keep state from one sample to the next, so each sound
 * needs its own instance, fed in sample order, with a filter's cut-off set before use.
 */
#include "soundgen/Dsp.h"

#include <cmath>

namespace SoundGen
{

namespace
{
constexpr double HALF_PI = PI / 2.0;
constexpr double LN2 = 0.69314718055994530942;

// Taylor series of sin on [-pi/2, pi/2] up to x^17 (error below 1e-12), in Horner form:
// x (1 - x^2/(2*3) (1 - x^2/(4*5) (...))).
constexpr double SIN_STEPS[] = {1.0 / (16 * 17), 1.0 / (14 * 15), 1.0 / (12 * 13), 1.0 / (10 * 11),
                                1.0 / (8 * 9),   1.0 / (6 * 7),   1.0 / (4 * 5),   1.0 / (2 * 3)};
// 1/n for the Horner form of the exponential's series, from n = 14 down to 1.
constexpr double EXP_STEPS[] = {1.0 / 14, 1.0 / 13, 1.0 / 12, 1.0 / 11, 1.0 / 10, 1.0 / 9, 1.0 / 8,
                                1.0 / 7,  1.0 / 6,  1.0 / 5,  1.0 / 4,  1.0 / 3,  1.0 / 2, 1.0};

// Starts at the innermost factor, so SIN_STEPS runs from 1/(16*17) to 1/(2*3). Valid only for |x|
// <= pi/2.
double SinReduced(double x)
{
    const double x2 = x * x;
    double sum = 1.0;
    for (double step : SIN_STEPS)
    {
        sum = 1.0 - x2 * step * sum;
    }
    return x * sum;
}
} // namespace

double Sin(double radians)
{
    return SinCycles(radians / TWO_PI);
}

double Cos(double radians)
{
    return SinCycles(radians / TWO_PI + 0.25);
}

// The whole part of `cycles` must fit in 64 bits. For 2.4, truncation leaves 0.4, or x = 0.8 pi;
// the fold gives 0.2 pi, whose sine is the same, 0.588.
double SinCycles(double cycles)
{
    // Whole turns off by truncation (exact, and much cheaper than floor), then into [-1/2, 1/2).
    double turn = cycles - static_cast<double>(static_cast<std::int64_t>(cycles));
    if (turn >= 0.5)
    {
        turn -= 1.0;
    }
    else if (turn < -0.5)
    {
        turn += 1.0;
    }
    double x = TWO_PI * turn;
    if (x > HALF_PI)
    {
        x = PI - x;
    }
    else if (x < -HALF_PI)
    {
        x = -PI - x;
    }
    return SinReduced(x);
}

// Only two sines are evaluated however many weights there are; empty weights give 0.
double HarmonicSeries(double cycles, std::span<const double> weights)
{
    // sin((n + 1) x) = 2 cos(x) sin(n x) - sin((n - 1) x)
    const double first = SinCycles(cycles);
    const double twiceCos = 2.0 * SinCycles(cycles + 0.25);
    double previous = 0.0;
    double current = first;
    double sum = 0.0;
    for (double weight : weights)
    {
        sum += weight * current;
        const double next = twiceCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

double Exp(double x)
{
    if (x < -700.0)
    {
        return 0.0;
    }
    // The cap keeps the result finite: k is at most 1010, below the double limit of 1023.
    if (x > 700.0)
    {
        x = 700.0;
    }
    // Splits x into k ln 2 + r so the short series sees a small r. For x = 1: k = 1, r = 0.307,
    // sum = 1.359, and doubling gives 2.718.
    const double k = std::nearbyint(x / LN2);
    const double r = x - k * LN2; // |r| <= ln 2 / 2
    double sum = 1.0;
    for (double step : EXP_STEPS)
    {
        sum = 1.0 + r * step * sum;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Pow2(double x)
{
    return Exp(x * LN2);
}

double Tanh(double x)
{
    if (x > 20.0)
    {
        return 1.0;
    }
    if (x < -20.0)
    {
        return -1.0;
    }
    const double e = Exp(2.0 * x);
    return (e - 1.0) / (e + 1.0);
}

double NoteHz(double note)
{
    return 440.0 * Pow2((note - 69.0) / 12.0);
}

double DbToGain(double db)
{
    // 10^(db/20) = 2^(db/20 * log2(10))
    return Pow2(db / 20.0 * 3.32192809488736234787);
}

double SmoothStep(double t)
{
    if (t <= 0.0)
    {
        return 0.0;
    }
    if (t >= 1.0)
    {
        return 1.0;
    }
    return 0.5 - 0.5 * Cos(PI * t);
}

double Noise::Next()
{
    // A zero state would stay zero, hence the constructor's replacement seed. The product below is
    // output only and never fed back.
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const std::uint64_t value = _state * 0x2545F4914F6CDD1Dull;
    return static_cast<double>(value >> 11) / 4503599627370496.0 - 1.0; // 53 bits to [-1, 1)
}

void Svf::SetCutoff(double hz, double q)
{
    // Held at 19845 Hz, since the tangent below grows without bound toward half the sample rate. q
    // must not be 0.
    const double limited = std::fmin(hz, 0.45 * SAMPLE_RATE);
    const double angle = PI * limited / SAMPLE_RATE;
    const double g = Sin(angle) / Cos(angle);
    _k = 1.0 / q;
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

Svf::Outputs Svf::Process(double input)
{
    const double v3 = input - _ic2;
    const double v1 = _a1 * _ic1 + _a2 * v3;
    const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    // The integrators may change only now, because v1 and v2 both use their old values.
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    return {v2, v1, input - _k * v1 - v2};
}

void OnePole::SetCutoff(double hz)
{
    _a = 1.0 - Exp(-TWO_PI * hz / SAMPLE_RATE);
}

Reverb::Reverb(double roomSize, double damping) : _feedback(roomSize), _damping(damping)
{
    constexpr std::size_t COMB_LENGTHS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::size_t ALL_PASS_LENGTHS[] = {556, 441, 341, 225};
    for (std::size_t length : COMB_LENGTHS)
    {
        _combs.push_back(Comb{std::vector<double>(length, 0.0)});
    }
    for (std::size_t length : ALL_PASS_LENGTHS)
    {
        _allPasses.push_back(AllPass{std::vector<double>(length, 0.0)});
    }
}

// Each line is read before its slot is overwritten, which gives a delay of the full line length.
// The feedback must stay below 1 in size for the combs to die away.
double Reverb::Process(double input)
{
    double out = 0.0;
    for (Comb& comb : _combs)
    {
        const double delayed = comb.Line[comb.Index];
        comb.Store = delayed * (1.0 - _damping) + comb.Store * _damping;
        comb.Line[comb.Index] = input + comb.Store * _feedback;
        comb.Index = comb.Index + 1 == comb.Line.size() ? 0 : comb.Index + 1;
        out += delayed;
    }
    for (AllPass& pass : _allPasses)
    {
        const double delayed = pass.Line[pass.Index];
        pass.Line[pass.Index] = out + delayed * 0.5;
        pass.Index = pass.Index + 1 == pass.Line.size() ? 0 : pass.Index + 1;
        out = delayed - out;
    }
    return out / static_cast<double>(_combs.size());
}

} // namespace SoundGen
