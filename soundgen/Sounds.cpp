#include "soundgen/Sounds.h"

#include "soundgen/Instruments.h"

namespace SoundGen
{

Track GenericClick()
{
    Track track(0.22, false);
    WoodTock(track, 0.0, 820.0, 1.0);
    track.FadeOutEnd(0.04);
    return track;
}

Track PositiveClick()
{
    // Higher, with a soft fifth above: bright and consonant.
    Track track(0.24, false);
    WoodTock(track, 0.0, 1180.0, 1.0);
    WoodTock(track, 0.0, 1770.0, 0.3);
    track.FadeOutEnd(0.04);
    return track;
}

Track NegativeClick()
{
    // Lower, with a second block a semitone above struck a moment later: the two beat
    // against each other.
    Track track(0.26, false);
    WoodTock(track, 0.0, 560.0, 1.0);
    WoodTock(track, 0.012, 593.3, 0.5);
    track.FadeOutEnd(0.05);
    return track;
}

Track PanelShow()
{
    // Band-passed noise whose centre sweeps up and settles, swelling and fading.
    constexpr double LENGTH = 0.36;
    constexpr double PEAK_AT = 0.16;
    Track track(LENGTH, false);
    Noise noise(0x5EED0001);
    Svf band;
    OnePole body;
    body.SetCutoff(600.0);
    OnePole soften;
    soften.SetCutoff(5000.0);
    const std::int64_t count = track.Size();
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double rise = SmoothStep(t / PEAK_AT);
        const double fall = SmoothStep((t - PEAK_AT) / (LENGTH - PEAK_AT));
        const double envelope = rise * (1.0 - fall);
        band.SetCutoff(350.0 * Pow2(3.0 * rise - 1.2 * fall), 2.4);
        const double white = noise.Next();
        track.Add(i, envelope * soften.Process(band.Process(white).Band + 0.4 * body.Process(white)));
    }
    return track;
}

Track WinPanel()
{
    // A quick rising C major arpeggio of bells over a soft mallet.
    Track track(0.39, false);
    constexpr double PITCHES[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
    {
        Bell(track, Note{0.055 * i, 0.3, PITCHES[i], 0.55 + 0.1 * i});
    }
    Marimba(track, Note{0.0, 0.3, 72, 0.5});
    track.AddReverb(0.6, 0.3, 0.15);
    track.FadeOutEnd(0.14);
    return track;
}

Track LosePanel()
{
    // Two soft, low mallet notes falling a minor third.
    Track track(0.38, false);
    Marimba(track, Note{0.0, 0.3, 64, 0.8});
    Marimba(track, Note{0.14, 0.3, 61, 0.9});
    Marimba(track, Note{0.14, 0.3, 49, 0.35});
    track.FadeOutEnd(0.12);
    return track;
}

Track WinJingle()
{
    // A timpani roll and a cymbal swell lead in while the music blends over; then three
    // rising brass notes, the last held over a C major chord with a sparkle of bells.
    Track track(3.0, false);
    constexpr double ROLL_END = 0.45;
    for (int hit = 0; hit * 0.035 < ROLL_END; ++hit)
    {
        const double t = hit * 0.035;
        Timpani(track, t, 130.81, 0.12 + 0.5 * t / ROLL_END);
    }
    Noise noise(0x5EED0002);
    Svf air;
    air.SetCutoff(5000.0, 0.7);
    const std::int64_t swell = Track::ToSample(ROLL_END + 0.05);
    for (std::int64_t i = 0; i < swell; ++i)
    {
        const double t = static_cast<double>(i) / static_cast<double>(swell);
        track.Add(i, 0.12 * t * t * air.Process(noise.Next()).High);
    }
    const double hold = 1.35;
    Brass(track, Note{ROLL_END, 0.17, 67, 0.8}, 0.75, 0.0);
    Brass(track, Note{ROLL_END + 0.19, 0.17, 72, 0.85}, 0.75, 0.0);
    const double chord = ROLL_END + 0.38;
    Brass(track, Note{chord, hold, 76, 1.0}, 0.8, 0.0);
    Brass(track, Note{chord, hold, 72, 0.5}, 0.65, 0.0);
    Brass(track, Note{chord, hold, 67, 0.45}, 0.6, 0.0);
    Brass(track, Note{chord, hold, 48, 0.55}, 0.55, 0.0);
    Timpani(track, chord, 130.81, 1.0);
    Timpani(track, ROLL_END, 98.0, 0.5);
    constexpr double SPARKLE[] = {96, 100, 103, 108};
    for (int i = 0; i < 4; ++i)
    {
        Bell(track, Note{chord + 0.06 * i, 0.5, SPARKLE[i], 0.18});
    }
    track.AddReverb(0.75, 0.35, 0.3);
    track.FadeOutEnd(0.5);
    return track;
}

Track LoseJingle()
{
    // A soft low roll, then two muted brass notes falling a minor third; the second sags and
    // wobbles over a quiet D minor.
    Track track(2.8, false);
    constexpr double LEAD_IN = 0.35;
    for (int hit = 0; hit * 0.04 < LEAD_IN; ++hit)
    {
        Timpani(track, hit * 0.04, 73.42, 0.08 + 0.25 * hit * 0.04 / LEAD_IN);
    }
    Brass(track, Note{LEAD_IN, 0.42, 65, 0.8}, 0.5, 0.0);
    const double second = LEAD_IN + 0.5;
    Brass(track, Note{second, 1.3, 62, 0.9}, 0.5, -45.0);
    Pad(track, Note{second, 1.2, 50, 0.25});
    Pad(track, Note{second, 1.2, 57, 0.18});
    Pad(track, Note{second, 1.2, 53, 0.15});
    Timpani(track, second, 73.42, 0.6);
    track.AddReverb(0.75, 0.4, 0.28);
    track.FadeOutEnd(0.5);
    return track;
}

} // namespace SoundGen
