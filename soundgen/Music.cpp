#include "soundgen/Music.h"

#include "soundgen/Instruments.h"

#include <array>
#include <span>
#include <vector>

namespace SoundGen
{

namespace
{
constexpr int BEATS_PER_BAR = 4;

struct Chord
{
    int Root; // any octave; the pitch class counts
    bool Minor;
    bool Seventh;
};

// One step of a melody: a MIDI pitch (0 for a rest) held for a number of beats.
struct Step
{
    int Pitch;
    double Beats;
};

// The pitch of `pitch`'s class in [low, low + 12).
int InOctaveFrom(int pitch, int low)
{
    int value = low + ((pitch - low) % 12 + 12) % 12;
    return value;
}

std::vector<int> ChordTones(const Chord& chord)
{
    std::vector<int> tones{chord.Root, chord.Root + (chord.Minor ? 3 : 4), chord.Root + 7};
    if (chord.Seventh)
    {
        tones.push_back(chord.Root + 10);
    }
    return tones;
}

// A loop of whole bars on a tempo whose beat is a whole number of samples.
class Loop
{
public:
    Loop(double beatsPerMinute, int bars)
        : _beat(60.0 / beatsPerMinute), _bars(bars), _samples(Track::ToSample(_beat * BEATS_PER_BAR * bars))
    {
    }

    Track NewTrack() const { return Track(_samples, true); }
    double Seconds(double beats) const { return beats * _beat; }
    double BarStart(int bar) const { return Seconds(static_cast<double>(bar * BEATS_PER_BAR)); }
    int Bars() const { return _bars; }

    // The melody's notes, legato shortened by `legato`, from the loop's first beat.
    std::vector<Note> Melody(std::span<const Step> steps, double velocity, double legato) const
    {
        std::vector<Note> notes;
        double beat = 0.0;
        for (const Step& step : steps)
        {
            if (step.Pitch > 0)
            {
                notes.push_back(Note{Seconds(beat), Seconds(step.Beats * legato),
                                     static_cast<double>(step.Pitch), velocity});
            }
            beat += step.Beats;
        }
        return notes;
    }

private:
    double _beat;
    int _bars;
    std::int64_t _samples;
};

// The pad: each bar's chord held for the bar, voiced around middle C.
void AddPad(Track& track, const Loop& loop, std::span<const Chord> chords, double velocity)
{
    for (int bar = 0; bar < loop.Bars(); ++bar)
    {
        for (int tone : ChordTones(chords[static_cast<std::size_t>(bar)]))
        {
            Pad(track, Note{loop.BarStart(bar), loop.Seconds(BEATS_PER_BAR),
                            static_cast<double>(InOctaveFrom(tone, 55)), velocity});
        }
    }
}

// ---- Main menu: F major, 90 beats a minute, 16 bars; flute over a rippling electric piano.

constexpr std::array<Chord, 16> MENU_CHORDS{{
    {53, false, false}, // F
    {50, true, false},  // Dm
    {46, false, false}, // Bb
    {48, false, false}, // C
    {53, false, false}, // F
    {45, true, false},  // Am
    {46, false, false}, // Bb
    {48, false, false}, // C
    {46, false, false}, // Bb
    {48, false, false}, // C
    {45, true, false},  // Am
    {50, true, false},  // Dm
    {55, true, false},  // Gm
    {48, false, false}, // C
    {53, false, false}, // F
    {48, false, true},  // C7, back to F at the top
}};

constexpr Step MENU_MELODY[] = {
    {69, 1.5}, {67, 0.5}, {65, 1},  {72, 1}, // F
    {74, 2},   {72, 1},   {69, 1},           // Dm
    {70, 1.5}, {72, 0.5}, {74, 1},  {77, 1}, // Bb
    {76, 3},   {0, 1},                       // C
    {69, 1.5}, {67, 0.5}, {65, 1},  {69, 1}, // F
    {72, 2},   {76, 1},   {72, 1},           // Am
    {74, 1.5}, {72, 0.5}, {70, 1},  {74, 1}, // Bb
    {72, 4},                                 // C
    {77, 1.5}, {74, 0.5}, {70, 2},           // Bb
    {76, 1.5}, {72, 0.5}, {67, 2},           // C
    {69, 1},   {72, 1},   {76, 1},  {74, 1}, // Am
    {77, 2},   {76, 1},   {74, 1},           // Dm
    {74, 1.5}, {70, 0.5}, {67, 1},  {70, 1}, // Gm
    {72, 1},   {76, 1},   {79, 2},           // C
    {77, 1.5}, {76, 0.5}, {72, 1},  {69, 1}, // F
    {67, 2},   {70, 1.5}, {0, 0.5},          // C7
};

// ---- Gameplay: G major, 120 beats a minute, 16 bars; a bright lead over bouncing bass,
// off-beat mallet chords and soft drums.

constexpr std::array<Chord, 16> GAMEPLAY_CHORDS{{
    {55, false, false}, // G
    {50, false, false}, // D
    {52, true, false},  // Em
    {48, false, false}, // C
    {55, false, false}, // G
    {50, false, false}, // D
    {48, false, false}, // C
    {50, false, false}, // D
    {52, true, false},  // Em
    {48, false, false}, // C
    {55, false, false}, // G
    {50, false, false}, // D
    {52, true, false},  // Em
    {48, false, false}, // C
    {45, true, false},  // Am
    {50, false, true},  // D7, back to G at the top
}};

constexpr Step GAMEPLAY_MELODY[] = {
    {74, 0.5}, {79, 0.5}, {78, 0.5}, {79, 0.5}, {74, 1},   {71, 1}, // G
    {69, 0.5}, {74, 0.5}, {78, 1},   {76, 0.5}, {74, 0.5}, {69, 1}, // D
    {71, 0.5}, {76, 0.5}, {79, 1},   {78, 0.5}, {76, 0.5}, {71, 1}, // Em
    {72, 1},   {76, 1},   {79, 1.5}, {0, 0.5},                      // C
    {83, 0.5}, {81, 0.5}, {79, 0.5}, {74, 0.5}, {71, 1},   {74, 1}, // G
    {78, 0.5}, {76, 0.5}, {74, 0.5}, {76, 0.5}, {78, 1},   {81, 1}, // D
    {79, 1.5}, {76, 0.5}, {72, 1},   {76, 1},                       // C
    {78, 1},   {76, 1},   {74, 1.5}, {0, 0.5},                      // D
    {79, 1},   {83, 0.5}, {81, 0.5}, {79, 1},   {76, 1},            // Em
    {76, 1},   {79, 0.5}, {78, 0.5}, {76, 1},   {72, 1},            // C
    {74, 1},   {79, 1},   {83, 1.5}, {81, 0.5},                     // G
    {81, 2},   {78, 1},   {0, 1},                                   // D
    {76, 0.5}, {78, 0.5}, {79, 1},   {83, 1},   {79, 1},            // Em
    {76, 0.5}, {78, 0.5}, {79, 1},   {84, 1},   {79, 1},            // C
    {81, 1.5}, {79, 0.5}, {76, 1},   {72, 1},                       // Am
    {74, 1},   {78, 1},   {81, 1.5}, {0, 0.5},                      // D7
};
} // namespace

Track MainMenuMusic()
{
    const Loop loop(90.0, 16);
    Track melody = loop.NewTrack();
    for (const Note& note : loop.Melody(MENU_MELODY, 1.0, 0.92))
    {
        Flute(melody, note);
    }
    // In the second half a bell doubles the tune an octave up.
    Track bells = loop.NewTrack();
    for (Note note : loop.Melody(MENU_MELODY, 1.0, 0.92))
    {
        if (note.Start >= loop.BarStart(8))
        {
            note.Pitch += 12;
            Bell(bells, note);
        }
    }
    Track ripple = loop.NewTrack();
    Track bass = loop.NewTrack();
    constexpr int ARPEGGIO[] = {0, 7, 12, -1, 19, -1, 12, 7}; // -1: the third above the octave
    constexpr double ARPEGGIO_VELOCITY[] = {0.8, 0.5, 0.6, 0.5, 0.7, 0.5, 0.6, 0.5};
    for (int bar = 0; bar < loop.Bars(); ++bar)
    {
        const Chord& chord = MENU_CHORDS[static_cast<std::size_t>(bar)];
        const int root = InOctaveFrom(chord.Root, 45);
        const int third = chord.Minor ? 15 : 16;
        for (int eighth = 0; eighth < 8; ++eighth)
        {
            const int offset = ARPEGGIO[eighth] < 0 ? third : ARPEGGIO[eighth];
            ElectricPiano(ripple,
                          Note{loop.BarStart(bar) + loop.Seconds(0.5 * eighth), loop.Seconds(0.9),
                               static_cast<double>(root + offset), ARPEGGIO_VELOCITY[eighth]},
                          0.8);
        }
        const int low = InOctaveFrom(chord.Root, 36);
        const int fifth = low + 7 >= 48 ? low - 5 : low + 7;
        Bass(bass, Note{loop.BarStart(bar), loop.Seconds(1.8), static_cast<double>(low), 1.0});
        Bass(bass,
             Note{loop.BarStart(bar) + loop.Seconds(2), loop.Seconds(1.8), static_cast<double>(fifth), 0.8});
    }
    Track pad = loop.NewTrack();
    AddPad(pad, loop, MENU_CHORDS, 1.0);

    Track mix = loop.NewTrack();
    mix.Mix(melody, 0.30);
    mix.Mix(bells, 0.12);
    mix.Mix(ripple, 0.17);
    mix.Mix(pad, 0.05);
    mix.Mix(bass, 0.26);
    mix.AddReverb(0.82, 0.35, 0.35);
    return mix;
}

Track GameplayMusic()
{
    const Loop loop(120.0, 16);
    Track lead = loop.NewTrack();
    for (const Note& note : loop.Melody(GAMEPLAY_MELODY, 1.0, 0.85))
    {
        ElectricPiano(lead, note, 1.6);
    }
    Track stabs = loop.NewTrack();
    Track bass = loop.NewTrack();
    Track drums = loop.NewTrack();
    constexpr int BASS_STEPS[] = {0, 0, 12, 0, 7, 0, 12, 7};
    constexpr double BASS_VELOCITY[] = {1.0, 0.6, 0.8, 0.6, 0.9, 0.6, 0.8, 0.6};
    for (int bar = 0; bar < loop.Bars(); ++bar)
    {
        const Chord& chord = GAMEPLAY_CHORDS[static_cast<std::size_t>(bar)];
        const double barStart = loop.BarStart(bar);
        const int low = InOctaveFrom(chord.Root, 40);
        for (int eighth = 0; eighth < 8; ++eighth)
        {
            const double at = barStart + loop.Seconds(0.5 * eighth);
            Bass(bass, Note{at, loop.Seconds(0.42), static_cast<double>(low + BASS_STEPS[eighth]),
                            BASS_VELOCITY[eighth]});
            Shaker(drums, at, eighth % 2 == 1 ? 0.10 : 0.06);
            if (eighth % 2 == 1)
            {
                for (int tone : ChordTones(chord))
                {
                    Marimba(stabs,
                            Note{at, loop.Seconds(0.3), static_cast<double>(InOctaveFrom(tone, 60)), 0.5});
                }
            }
        }
        Kick(drums, barStart, 0.9);
        Kick(drums, barStart + loop.Seconds(2), 0.8);
        Clap(drums, barStart + loop.Seconds(1), 0.3);
        const bool lastOfPhrase = bar % 4 == 3;
        if (lastOfPhrase)
        {
            Kick(drums, barStart + loop.Seconds(2.5), 0.55);
        }
        if (bar == loop.Bars() - 1)
        {
            // A little fill into the top of the loop.
            constexpr double FILL[] = {3.0, 3.25, 3.5, 3.75};
            for (int i = 0; i < 4; ++i)
            {
                Clap(drums, barStart + loop.Seconds(FILL[i]), 0.14 + 0.05 * i);
            }
        }
        else
        {
            Clap(drums, barStart + loop.Seconds(3), 0.3);
        }
    }
    Track pad = loop.NewTrack();
    AddPad(pad, loop, GAMEPLAY_CHORDS, 1.0);

    Track mix = loop.NewTrack();
    mix.Mix(lead, 0.30);
    mix.Mix(stabs, 0.11);
    mix.Mix(pad, 0.03);
    mix.Mix(bass, 0.24);
    mix.Mix(drums, 0.42);
    mix.AddReverb(0.7, 0.4, 0.18);
    return mix;
}

} // namespace SoundGen
