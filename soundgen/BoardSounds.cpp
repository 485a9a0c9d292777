#include "soundgen/BoardSounds.h"

#include "soundgen/Instruments.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace SoundGen
{

namespace
{
constexpr double DT = 1.0 / SAMPLE_RATE;

// A sine whose pitch glides from `fromHz` towards `toHz` (time constant `glide`) while it dies
// away (time constant `decay`): a drop, a pop or a bloop.
void Blip(Track& track, double start, double fromHz, double toHz, double glide, double decay, double gain)
{
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(std::min(8.0 * decay, 0.4));
    const double glideFactor = Exp(-DT / glide);
    const double decayFactor = Exp(-DT / decay);
    double offset = fromHz - toHz;
    double level = 1.0;
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        track.Add(first + i, gain * SmoothStep(t / 0.003) * level * SinCycles(phase));
        phase += (toHz + offset) * DT;
        phase -= phase >= 1.0 ? 1.0 : 0.0;
        offset *= glideFactor;
        level *= decayFactor;
    }
}

// Band-passed noise whose centre moves straight from `fromHz` to `toHz` over `length`, swelling
// to its loudest at `peakAt` (a fraction of the length) and fading out: a swish or a zip.
void NoiseSweep(Track& track, double start, double length, double fromHz, double toHz, double q,
                double peakAt, double gain, std::uint64_t seed)
{
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(length);
    Noise noise(seed);
    Svf band;
    OnePole soften;
    soften.SetCutoff(7000.0);
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double x = static_cast<double>(i) / static_cast<double>(count);
        const double envelope = SmoothStep(x / peakAt) * (1.0 - SmoothStep((x - peakAt) / (1.0 - peakAt)));
        band.SetCutoff(fromHz + (toHz - fromHz) * x, q);
        track.Add(first + i, gain * envelope * soften.Process(band.Process(noise.Next()).Band));
    }
}

// A short burst of filtered noise (a crack, a spark).
void Burst(Track& track, double start, double hz, double q, double decay, double gain, std::uint64_t seed)
{
    const std::int64_t first = Track::ToSample(start);
    const std::int64_t count = Track::ToSample(std::min(8.0 * decay, 0.3));
    Noise noise(seed);
    Svf band;
    band.SetCutoff(hz, q);
    const double factor = Exp(-DT / decay);
    double level = 1.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * DT;
        track.Add(first + i, gain * SmoothStep(t / 0.0015) * level * band.Process(noise.Next()).Band);
        level *= factor;
    }
}

// The track faded out over its last `fade` seconds.
Track Finish(Track track, double fade)
{
    track.FadeOutEnd(fade);
    return track;
}

// C major pentatonic from C5: the steps of a cascade.
constexpr std::array<double, 6> MATCH_PITCHES{72, 74, 76, 79, 81, 84};
} // namespace

Track Swap()
{
    // A light swish upwards with a soft wooden touch at its start.
    Track track(0.16, false);
    NoiseSweep(track, 0.0, 0.15, 900.0, 2600.0, 1.8, 0.35, 1.0, 0x5EED0101);
    WoodTock(track, 0.0, 1400.0, 0.12);
    return Finish(std::move(track), 0.04);
}

Track SwapRefused()
{
    // The swish comes back with two low, slightly sour wooden knocks.
    Track track(0.24, false);
    NoiseSweep(track, 0.0, 0.12, 2200.0, 800.0, 1.8, 0.3, 0.6, 0x5EED0102);
    WoodTock(track, 0.03, 420.0, 1.0);
    WoodTock(track, 0.045, 446.0, 0.55);
    return Finish(std::move(track), 0.06);
}

Track Match(int step)
{
    // A round pop that settles on its note, a marimba on the note and a faint bell an octave up.
    const double pitch = MATCH_PITCHES[static_cast<std::size_t>(std::clamp(step, 1, 6) - 1)];
    const double hz = NoteHz(pitch);
    Track track(0.3, false);
    Blip(track, 0.0, hz * 0.6, hz, 0.012, 0.05, 0.8);
    Marimba(track, Note{0.004, 0.2, pitch, 0.7});
    Bell(track, Note{0.004, 0.2, pitch + 12, 0.12});
    return Finish(std::move(track), 0.12);
}

Track LineBombMade()
{
    // Two quick bells a fifth apart, rising.
    Track track(0.34, false);
    Bell(track, Note{0.0, 0.3, 81, 0.5});
    Bell(track, Note{0.06, 0.3, 88, 0.55});
    Marimba(track, Note{0.0, 0.3, 69, 0.4});
    return Finish(std::move(track), 0.14);
}

Track CrossBombMade()
{
    // A rising major triad of bells over a mallet.
    Track track(0.36, false);
    constexpr double PITCHES[] = {79, 83, 86};
    for (int i = 0; i < 3; ++i)
    {
        Bell(track, Note{0.05 * i, 0.3, PITCHES[i], 0.45 + 0.05 * i});
    }
    Marimba(track, Note{0.0, 0.3, 67, 0.45});
    return Finish(std::move(track), 0.14);
}

Track RectBombMade()
{
    // A warm low mallet chord, struck twice as the frame closes.
    Track track(0.36, false);
    for (const double pitch : {60.0, 64.0, 67.0})
    {
        Marimba(track, Note{0.0, 0.3, pitch, 0.45});
        Marimba(track, Note{0.09, 0.3, pitch + 12, 0.3});
    }
    return Finish(std::move(track), 0.14);
}

Track FirecrackerMade()
{
    // A fuse catching: a short fizz rising into a bright bell.
    Track track(0.34, false);
    NoiseSweep(track, 0.0, 0.14, 3000.0, 7000.0, 1.2, 0.6, 0.35, 0x5EED0103);
    Bell(track, Note{0.08, 0.25, 86, 0.6});
    Bell(track, Note{0.08, 0.25, 93, 0.2});
    return Finish(std::move(track), 0.14);
}

Track ColorCandyMade()
{
    // A shimmering run of bells up a pentatonic scale.
    Track track(0.38, false);
    constexpr double PITCHES[] = {84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 6; ++i)
    {
        Bell(track, Note{0.03 * i, 0.25, PITCHES[i], 0.3 + 0.04 * i});
    }
    return Finish(std::move(track), 0.16);
}

Track LineBombFired()
{
    // A zip across the board: a fast noise sweep with a falling whistle under it.
    Track track(0.3, false);
    NoiseSweep(track, 0.0, 0.26, 1200.0, 5200.0, 2.5, 0.25, 1.0, 0x5EED0104);
    Blip(track, 0.0, 1600.0, 700.0, 0.08, 0.07, 0.25);
    return Finish(std::move(track), 0.08);
}

Track CrossBombFired()
{
    // Two zips, one across and one down, a moment apart.
    Track track(0.36, false);
    NoiseSweep(track, 0.0, 0.24, 1200.0, 5200.0, 2.5, 0.25, 0.9, 0x5EED0105);
    NoiseSweep(track, 0.07, 0.24, 900.0, 4200.0, 2.5, 0.25, 0.8, 0x5EED0106);
    Blip(track, 0.0, 1500.0, 650.0, 0.08, 0.07, 0.2);
    return Finish(std::move(track), 0.08);
}

Track RectBombFired()
{
    // A soft, round thump with a puff of noise: a burst, not a bang.
    Track track(0.38, false);
    Kick(track, 0.0, 1.0);
    Burst(track, 0.0, 700.0, 0.7, 0.05, 0.6, 0x5EED0107);
    Marimba(track, Note{0.0, 0.3, 48, 0.35});
    return Finish(std::move(track), 0.14);
}

Track FirecrackerFired()
{
    // A handful of small cracks, then a pop.
    Track track(0.34, false);
    constexpr double CRACKS[] = {0.0, 0.035, 0.06, 0.1, 0.13};
    for (int i = 0; i < 5; ++i)
    {
        Burst(track, CRACKS[i], 2500.0 + 600.0 * i, 1.5, 0.012, 0.7 - 0.08 * i,
              0x5EED0110 + static_cast<std::uint64_t>(i));
    }
    Blip(track, 0.14, 500.0, 260.0, 0.02, 0.05, 0.6);
    return Finish(std::move(track), 0.1);
}

Track ColorCandyFired()
{
    // A magic sweep: bells falling down the scale over an airy swell.
    Track track(0.39, false);
    constexpr double PITCHES[] = {96, 93, 91, 88, 86, 84};
    for (int i = 0; i < 6; ++i)
    {
        Bell(track, Note{0.035 * i, 0.25, PITCHES[i], 0.35});
    }
    NoiseSweep(track, 0.0, 0.3, 6000.0, 2500.0, 0.9, 0.4, 0.15, 0x5EED0108);
    return Finish(std::move(track), 0.16);
}

Track SpikeBombFired()
{
    // A dull metal clank: a low drum with an inharmonic bell on top.
    Track track(0.38, false);
    Timpani(track, 0.0, 110.0, 0.7);
    Bell(track, Note{0.0, 0.2, 67, 0.35});
    Burst(track, 0.0, 1800.0, 1.2, 0.02, 0.5, 0x5EED0109);
    return Finish(std::move(track), 0.14);
}

Track BlockerHit()
{
    // A dry crack with a low knock: chocolate breaking, a bubble giving.
    Track track(0.2, false);
    Burst(track, 0.0, 1500.0, 0.9, 0.018, 0.9, 0x5EED0120);
    Burst(track, 0.025, 2600.0, 1.2, 0.012, 0.5, 0x5EED0121);
    WoodTock(track, 0.0, 330.0, 0.6);
    return Finish(std::move(track), 0.06);
}

Track DroppableCollected()
{
    // A round bloop upwards into the burrow and a little bell.
    Track track(0.32, false);
    Blip(track, 0.0, 330.0, 880.0, 0.05, 0.08, 0.8);
    Bell(track, Note{0.07, 0.25, 91, 0.35});
    return Finish(std::move(track), 0.12);
}

Track BoosterUsed()
{
    // An airy rise that lands on a bright bell chord.
    Track track(0.38, false);
    NoiseSweep(track, 0.0, 0.2, 600.0, 3500.0, 1.5, 0.7, 0.5, 0x5EED0122);
    Bell(track, Note{0.13, 0.25, 84, 0.55});
    Bell(track, Note{0.13, 0.25, 91, 0.3});
    Marimba(track, Note{0.13, 0.25, 72, 0.45});
    return Finish(std::move(track), 0.14);
}

Track Star(int star)
{
    // A bell with a sparkle above it; each star a major third higher than the one before.
    constexpr double PITCHES[] = {84, 88, 91};
    const double pitch = PITCHES[std::clamp(star, 1, 3) - 1];
    Track track(0.38, false);
    Bell(track, Note{0.0, 0.3, pitch, 0.8});
    Bell(track, Note{0.04, 0.3, pitch + 12, 0.2});
    Marimba(track, Note{0.0, 0.3, pitch - 12, 0.4});
    return Finish(std::move(track), 0.16);
}

Track CoinTick()
{
    // A tiny, high metallic tick.
    Track track(0.09, false);
    Bell(track, Note{0.0, 0.05, 100, 1.0});
    return Finish(std::move(track), 0.05);
}

} // namespace SoundGen
