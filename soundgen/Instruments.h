#pragma once

#include "soundgen/Track.h"

#include <cstdint>

namespace SoundGen
{

// One note of a score: start and length in seconds, pitch as a MIDI note number, velocity 0 to 1.
struct Note
{
    double Start;
    double Length;
    double Pitch;
    double Velocity;
};

// The instruments. Each adds its sound into the track from the note's start; every sound
// begins with a short smooth attack, so nothing starts with a click.

// A struck wooden block: three damped inharmonic modes, a slight pitch drop and a knock of noise.
void WoodTock(Track& track, double start, double hz, double gain);
// A mellow electric piano (two-operator FM); brightness scales the bell-like attack.
void ElectricPiano(Track& track, const Note& note, double brightness);
// A soft flute: a few harmonics, breath and a delayed vibrato.
void Flute(Track& track, const Note& note);
// A warm pad: two detuned voices with slow attack and release.
void Pad(Track& track, const Note& note);
// A round bass with a gentle saturation.
void Bass(Track& track, const Note& note);
// A mallet on a wooden bar.
void Marimba(Track& track, const Note& note);
// A glockenspiel-like bell.
void Bell(Track& track, const Note& note);
// A brass voice whose brightness follows its loudness; bendCents pulls the pitch down over the
// note's last half second.
void Brass(Track& track, const Note& note, double brightness, double bendCents);
// Soft drums.
void Kick(Track& track, double start, double gain);
void Clap(Track& track, double start, double gain);
void Shaker(Track& track, double start, double gain);
void Timpani(Track& track, double start, double hz, double gain);

} // namespace SoundGen
