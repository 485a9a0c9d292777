/*
 * Renders notes and percussion hits sample by sample into a Track. Each instrument turns its start
 * and duration into sample counts, then loops: it shapes an oscillator, a set of decaying modes or
 * filtered noise with an envelope and hands the value to Track::Add. Phases are counted in cycles
 * and wrapped at 1. Nothing is shared between calls, and noise is seeded from the start sample, so
 * a repeated call gives the same sound.
 */
#include "soundgen/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace SoundGen
{

namespace
{
constexpr double DT = 1.0 / SAMPLE_RATE;

// Per-sample factor of an exponential decay with time constant tau (seconds).
double DecayFactor(double tau)
{
    // After tau seconds the product of these factors is 1/e, about 0.37; tau must be above 0.
    return Exp(-DT / tau);
}

// A noise seed that differs from hit to hit but is fixed for a given start.
std::uint64_t SeedFor(std::int64_t startSample, std::uint64_t salt)
{
    // Unsigned arithmetic wraps by definition. Each noisy instrument passes its own salt, 1 to 5,
    // so two that start on the same sample do not share noise; two hits of one instrument on the
    // same sample do.
    return static_cast<std::uint64_t>(startSample) * 0x9E3779B97F4A7C15ull + salt * 0xD1B54A32D192ED03ull + 1;
}

// Attack, hold for `length`, release: 0..1, half-cosine ramps at both ends.
double Gate(double t, double attack, double length, double release)
{
    // Tested before the hold, so the curve joins smoothly only if length is at least attack.
    if (t < attack)
    {
        return SmoothStep(t / attack);
    }
    if (t < length)
    {
        return 1.0;
    }
    return 1.0 - SmoothStep((t - length) / release);
}

// A set of damped sine modes (frequency ratio, amplitude, decay time).
struct Mode
{
    double Ratio;
    double Amplitude;
    double Tau;
};

// Each mode runs its own phase and its own level, which starts at Amplitude and is multiplied by a
// fixed factor per sample. `attack` must be above 0, as the first sample divides t = 0 by it.
template <std::size_t N>
void StrikeModes(Track& track, double start, double hz, double gain, const std::array<Mode, N>& modes,
                 double attack, double seconds)
{
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(seconds);
    std::array<double, N> phase{};
    std::array<double, N> level{};
    std::array<double, N> factor{};
    for (std::size_t m = 0; m < N; ++m)
    {
        level[m] = modes[m].Amplitude;
        factor[m] = DecayFactor(modes[m].Tau);
    }
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        double sum = 0.0;
        for (std::size_t m = 0; m < N; ++m)
        {
            const double f = hz * modes[m].Ratio;
            // Keeps partials clear of half the sample rate, 22050 Hz, above which they would fold
            // back as false tones.
            if (f < 16000.0)
            {
                sum += level[m] * SinCycles(phase[m]);
            }
            phase[m] += f * DT;
            // One subtraction is enough, since an audible mode moves less than 16000 / 44100 =
            // 0.36 cycle per sample.
            phase[m] -= phase[m] >= 1.0 ? 1.0 : 0.0;
            level[m] *= factor[m];
        }
        track.Add(first + i, gain * SmoothStep(t / attack) * sum);
    }
}
} // namespace

// Has its own loop because its pitch moves, which StrikeModes cannot do: the modes start 5% sharp
// and the excess decays with a time constant of 8 ms. For hz = 1000 the first mode goes from 1050
// Hz to about 1018 Hz after 8 ms.
void WoodTock(Track& track, double start, double hz, double gain)
{
    constexpr std::array<Mode, 3> MODES{{{1.0, 1.0, 0.045}, {2.57, 0.32, 0.018}, {4.83, 0.10, 0.009}}};
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(0.25);
    std::array<double, 3> phase{};
    std::array<double, 3> level{};
    std::array<double, 3> factor{};
    for (std::size_t m = 0; m < MODES.size(); ++m)
    {
        level[m] = MODES[m].Amplitude;
        factor[m] = DecayFactor(MODES[m].Tau);
    }
    Noise noise(SeedFor(first, 1));
    Svf knockFilter;
    knockFilter.SetCutoff(hz * 2.2, 2.0);
    double knock = 0.3;
    const double knockFactor = DecayFactor(0.004);
    double glide = 0.05;
    const double glideFactor = DecayFactor(0.008);
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        double sum = 0.0;
        for (std::size_t m = 0; m < MODES.size(); ++m)
        {
            sum += level[m] * SinCycles(phase[m]);
            phase[m] += hz * MODES[m].Ratio * (1.0 + glide) * DT;
            phase[m] -= phase[m] >= 1.0 ? 1.0 : 0.0;
            level[m] *= factor[m];
        }
        sum += knock * knockFilter.Process(noise.Next()).Band;
        knock *= knockFactor;
        glide *= glideFactor;
        track.Add(first + i, gain * SmoothStep(t / 0.0025) * sum);
    }
}

void ElectricPiano(Track& track, const Note& note, double brightness)
{
    const double hz = NoteHz(note.Pitch);
    const double release = 0.3;
    const std::int64_t first = Track::ToSample(note.Start);
    const std::int64_t count = Track::ToSample(note.Length + release);
    // Higher notes fade faster: the time constant is 1.4 s at 261.6 Hz and 0.7 s at four times
    // that.
    const double decay = DecayFactor(1.4 * std::sqrt(261.6 / hz));
    const double indexDecay = DecayFactor(0.22);
    double level = 1.0;
    double index = 1.3 * brightness;
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        const double modulator = SinCycles(phase);
        // Phase modulation by a sine at the note's own frequency. The index is in radians, hence
        // the division by 2 pi. With brightness 1 the total falls from 1.5 toward 0.2, so the tone
        // starts bright and turns nearly pure.
        const double carrier = SinCycles(phase + (index + 0.2 * brightness) * modulator / TWO_PI);
        track.Add(first + i, note.Velocity * level * Gate(t, 0.004, note.Length, release) * carrier);
        phase += hz * DT;
        phase -= phase >= 1.0 ? 1.0 : 0.0;
        level *= decay;
        index *= indexDecay;
    }
}

void Flute(Track& track, const Note& note)
{
    constexpr std::array<double, 4> HARMONICS{1.0, 0.3, 0.12, 0.05};
    const double hz = NoteHz(note.Pitch);
    const double release = 0.16;
    const std::int64_t first = Track::ToSample(note.Start);
    const std::int64_t count = Track::ToSample(note.Length + release);
    Noise noise(SeedFor(first, 2));
    Svf breath;
    breath.SetCutoff(hz * 2.0, 1.5);
    double phase = 0.0;
    double vibratoPhase = 0.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        const double envelope = Gate(t, 0.07, note.Length, release);
        const double tone = HarmonicSeries(phase, HARMONICS);
        const double air = 0.05 * breath.Process(noise.Next()).Band;
        track.Add(first + i, note.Velocity * envelope * (tone + air));
        // SmoothStep returns 0 below 0, so the pitch is steady for 0.22 s and the vibrato is full
        // at 0.52 s, 0.35% either way.
        const double vibrato = 0.0035 * SmoothStep((t - 0.22) / 0.3) * SinCycles(vibratoPhase);
        phase += hz * (1.0 + vibrato) * DT;
        phase -= phase >= 1.0 ? 1.0 : 0.0;
        vibratoPhase += 5.0 * DT;
        vibratoPhase -= vibratoPhase >= 1.0 ? 1.0 : 0.0;
    }
}

void Pad(Track& track, const Note& note)
{
    constexpr std::array<double, 5> HARMONICS{1.0, 0.3, 0.12, 0.05, 0.03};
    constexpr std::array<double, 2> DETUNE_CENTS{-5.0, 5.0};
    const double release = 1.0;
    const std::int64_t first = Track::ToSample(note.Start);
    const std::int64_t count = Track::ToSample(note.Length + release);
    OnePole tone;
    tone.SetCutoff(2500.0);
    std::array<double, 2> phase{0.0, 0.37};
    std::array<double, 2> hz{};
    for (std::size_t v = 0; v < hz.size(); ++v)
    {
        // 100 cents make one note number: pitch 69 gives about 438.7 and 441.3 Hz, which beat
        // about 2.5 times a second.
        hz[v] = NoteHz(note.Pitch + DETUNE_CENTS[v] / 100.0);
    }
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        double sum = 0.0;
        for (std::size_t v = 0; v < hz.size(); ++v)
        {
            sum += HarmonicSeries(phase[v], HARMONICS);
            phase[v] += hz[v] * DT;
            phase[v] -= phase[v] >= 1.0 ? 1.0 : 0.0;
        }
        track.Add(first + i, note.Velocity * Gate(t, 0.6, note.Length, release) * tone.Process(0.5 * sum));
    }
}

void Bass(Track& track, const Note& note)
{
    constexpr std::array<double, 3> BASS_HARMONICS{1.0, 0.35, 0.12};
    const double hz = NoteHz(note.Pitch);
    const double release = 0.08;
    const std::int64_t first = Track::ToSample(note.Start);
    const std::int64_t count = Track::ToSample(note.Length + release);
    const double decay = DecayFactor(0.25);
    double body = 0.4; // decays toward the sustain of 0.6
    double phase = 0.0;
    const double drive = 1.5;
    // Scales the curve so that an input of `drive` comes out as 1. A tone of 1.0 gives 1.105 *
    // tanh(1.05) = 0.86; peaks are flattened more than quiet parts.
    const double norm = 1.0 / Tanh(drive);
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        const double tone = HarmonicSeries(phase, BASS_HARMONICS);
        const double shaped = norm * Tanh(drive * 0.7 * tone);
        track.Add(first + i, note.Velocity * (0.6 + body) * Gate(t, 0.006, note.Length, release) * shaped);
        phase += hz * DT;
        phase -= phase >= 1.0 ? 1.0 : 0.0;
        body *= decay;
    }
}

void Marimba(Track& track, const Note& note)
{
    constexpr std::array<Mode, 3> MODES{{{1.0, 1.0, 0.45}, {3.98, 0.28, 0.09}, {9.9, 0.06, 0.03}}};
    StrikeModes(track, note.Start, NoteHz(note.Pitch), note.Velocity, MODES, 0.0015, 1.6);
}

// StrikeModes silences the top mode, at 8.93 times the note, from about 1792 Hz up: pitch 94, 1865
// Hz, would put it at about 16650 Hz.
void Bell(Track& track, const Note& note)
{
    constexpr std::array<Mode, 4> MODES{
        {{1.0, 1.0, 0.9}, {2.76, 0.4, 0.35}, {5.40, 0.2, 0.15}, {8.93, 0.1, 0.08}}};
    StrikeModes(track, note.Start, NoteHz(note.Pitch), note.Velocity, MODES, 0.001, 2.5);
}

void Brass(Track& track, const Note& note, double brightness, double bendCents)
{
    const double hz = NoteHz(note.Pitch);
    const double release = 0.18;
    const std::int64_t first = Track::ToSample(note.Start);
    const std::int64_t count = Track::ToSample(note.Length + release);
    // Keeps the top harmonic of the unbent note at or under 15000 Hz: 14 harmonics at 440 Hz, 7 at
    // 2000 Hz. Above 15000 Hz none is left and the note is silent.
    const std::size_t harmonics = std::min<std::size_t>(14, static_cast<std::size_t>(15000.0 / hz));
    std::array<double, 14> weights{};
    double phase = 0.0;
    double vibratoPhase = 0.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        const double envelope = Gate(t, 0.05, note.Length, release) * (0.85 + 0.15 * Exp(-t / 0.12));
        // Louder moments get stronger upper harmonics, as each weight is a power of colour divided
        // by the harmonic's number. At the held envelope of 0.85 with brightness 1, colour is 0.77
        // and the weights run 1, 0.38, 0.20.
        const double colour = brightness * (0.3 + 0.55 * envelope);
        double weight = 1.0;
        for (std::size_t n = 0; n < harmonics; ++n)
        {
            weights[n] = weight / static_cast<double>(n + 1);
            weight *= colour;
        }
        const double tone = HarmonicSeries(phase, std::span<const double>(weights.data(), harmonics));
        track.Add(first + i, note.Velocity * envelope * 0.6 * tone);
        // Three pitch movements in cents: a scoop up from 25 below, vibrato fading in from 0.25 s
        // to 0.55 s, and the bend over the last 0.5 s before the release. The bend then holds, as
        // SmoothStep stops at 1; a note of 0.3 s starts with it already under way, at 0.2 / 0.5.
        const double cents = -25.0 * Exp(-t / 0.03) +
                             12.0 * SmoothStep((t - 0.25) / 0.3) * SinCycles(vibratoPhase) +
                             bendCents * SmoothStep((t - (note.Length - 0.5)) / 0.5);
        phase += hz * Pow2(cents / 1200.0) * DT;
        phase -= phase >= 1.0 ? 1.0 : 0.0;
        vibratoPhase += 5.5 * DT;
        vibratoPhase -= vibratoPhase >= 1.0 ? 1.0 : 0.0;
    }
}

void Kick(Track& track, double start, double gain)
{
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(0.45);
    const double decay = DecayFactor(0.16);
    const double sweepDecay = DecayFactor(0.035);
    double level = 1.0;
    double sweep = 100.0;
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        track.Add(first + i, gain * SmoothStep(t / 0.002) * level * SinCycles(phase));
        // Falls from 148 Hz toward 48 Hz: about 85 Hz after 35 ms.
        phase += (48.0 + sweep) * DT;
        phase -= phase >= 1.0 ? 1.0 : 0.0;
        level *= decay;
        sweep *= sweepDecay;
    }
}

void Clap(Track& track, double start, double gain)
{
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(0.3);
    Noise noise(SeedFor(first, 3));
    Svf band;
    band.SetCutoff(1900.0, 0.9);
    const double decay = DecayFactor(0.07);
    const double toneDecay = DecayFactor(0.045);
    double level = 1.0;
    double toneLevel = 0.4;
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        // The 185 Hz tone fades sooner than the noise, 45 ms against 70 ms.
        const double value = level * band.Process(noise.Next()).Band + toneLevel * SinCycles(phase);
        track.Add(first + i, gain * SmoothStep(t / 0.0015) * value);
        phase += 185.0 * DT;
        phase -= phase >= 1.0 ? 1.0 : 0.0;
        level *= decay;
        toneLevel *= toneDecay;
    }
}

void Shaker(Track& track, double start, double gain)
{
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(0.12);
    Noise noise(SeedFor(first, 4));
    Svf high;
    high.SetCutoff(6500.0, 0.7);
    const double decay = DecayFactor(0.03);
    double level = 1.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        track.Add(first + i, gain * SmoothStep(t / 0.006) * level * high.Process(noise.Next()).High);
        // Holds the level until the 6 ms ramp is done; decaying from the start would cut the peak
        // to about 0.82.
        if (t > 0.006)
        {
            level *= decay;
        }
    }
}

void Timpani(Track& track, double start, double hz, double gain)
{
    constexpr std::array<Mode, 4> MODES{
        {{1.0, 1.0, 0.6}, {1.5, 0.5, 0.4}, {1.98, 0.3, 0.3}, {2.44, 0.2, 0.2}}};
    StrikeModes(track, start, hz, gain, MODES, 0.002, 1.2);
    // A second pass puts a short low thump, noise filtered at 400 Hz, on the samples where the
    // modes begin.
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(0.1);
    Noise noise(SeedFor(first, 5));
    OnePole thump;
    thump.SetCutoff(400.0);
    const double decay = DecayFactor(0.02);
    double level = 0.5;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        track.Add(first + i, gain * SmoothStep(t / 0.002) * level * thump.Process(noise.Next()));
        level *= decay;
    }
}

} // namespace SoundGen
