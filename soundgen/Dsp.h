#pragma once

// Deterministic signal tools of the sound generator. Every function is built from IEEE
// additions, multiplications and divisions only (no library transcendental functions), so the
// same input gives the same bits on every build of the generator, optimised or not; the
// shipped files can then be reproduced exactly.

#include <cstdint>
#include <span>
#include <vector>

namespace SoundGen
{

constexpr int SAMPLE_RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;

double Sin(double radians);
double Cos(double radians);
// sin(2 pi cycles): the oscillator form (any phase; whole turns are taken off first).
double SinCycles(double cycles);
// weights[0] sin(x) + weights[1] sin(2x) + ... for x = 2 pi cycles, by the Chebyshev recurrence.
double HarmonicSeries(double cycles, std::span<const double> weights);
double Exp(double x);
// 2 to the power x.
double Pow2(double x);
double Tanh(double x);
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double note);
// Amplitude of a level in decibels.
double DbToGain(double db);
// 0 to 1 along a half cosine over [0, 1] (a click-free fade).
double SmoothStep(double t);

// White noise in [-1, 1) from a fixed seed (xorshift64*).
class Noise
{
public:
    explicit Noise(std::uint64_t seed) : _state(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}
    double Next();

private:
    std::uint64_t _state;
};

// A state-variable filter (trapezoidal form): low, band and high pass at once. Stable when
// the cut-off moves every sample.
class Svf
{
public:
    struct Outputs
    {
        double Low;
        double Band;
        double High;
    };

    void SetCutoff(double hz, double q);
    Outputs Process(double input);

private:
    double _k = 1.0;
    double _a1 = 0.0;
    double _a2 = 0.0;
    double _a3 = 0.0;
    double _ic1 = 0.0;
    double _ic2 = 0.0;
};

// A one-pole low pass.
class OnePole
{
public:
    void SetCutoff(double hz);
    double Process(double input)
    {
        _state += _a * (input - _state);
        return _state;
    }

private:
    double _a = 1.0;
    double _state = 0.0;
};

// A small mono room: eight damped feedback combs in parallel, then four all-passes.
class Reverb
{
public:
    Reverb(double roomSize, double damping);
    // The wet signal for one input sample.
    double Process(double input);

private:
    struct Comb
    {
        std::vector<double> Line;
        std::size_t Index = 0;
        double Store = 0.0;
    };
    struct AllPass
    {
        std::vector<double> Line;
        std::size_t Index = 0;
    };

    std::vector<Comb> _combs;
    std::vector<AllPass> _allPasses;
    double _feedback;
    double _damping;
};

} // namespace SoundGen
