/*
 * Holds a sound as mono double samples and does the whole-buffer work on it: mixing, reverb, gain,
 * end fade and level measurement. These operations work in place and keep the length, so tracks
 * made with the same sample count stay mixable.
 */
#include "soundgen/Track.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace SoundGen
{

Track::Track(double seconds, bool loops) : Track(ToSample(seconds), loops) {}

Track::Track(std::int64_t samples, bool loops)
    : _samples(static_cast<std::size_t>(samples), 0.0), _loops(loops)
{
    if (samples < 1)
    {
        throw std::invalid_argument("a track needs at least one sample");
    }
}

std::int64_t Track::ToSample(double seconds)
{
    return std::llround(seconds * SAMPLE_RATE);
}

void Track::Mix(const Track& other, double gain)
{
    if (other.Size() != Size())
    {
        throw std::invalid_argument("tracks of different lengths cannot be mixed");
    }
    for (std::size_t i = 0; i < _samples.size(); ++i)
    {
        _samples[i] += gain * other._samples[i];
    }
}

void Track::AddReverb(double roomSize, double damping, double wet)
{
    Reverb room(roomSize, damping);
    std::vector<double> tail(_samples.size(), 0.0);
    // A loop goes through the same reverb twice and the second pass overwrites the tail, so its
    // start carries the ringing left by its end. One pass would leave the seam audible.
    const int passes = _loops ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
    {
        for (std::size_t i = 0; i < _samples.size(); ++i)
        {
            tail[i] = room.Process(_samples[i]);
        }
    }
    for (std::size_t i = 0; i < _samples.size(); ++i)
    {
        _samples[i] += wet * tail[i];
    }
}

void Track::Scale(double gain)
{
    for (double& sample : _samples)
    {
        sample *= gain;
    }
}

void Track::FadeOutEnd(double seconds)
{
    // A fade longer than the track covers the whole track.
    const std::int64_t length = std::min(ToSample(seconds), Size());
    for (std::int64_t i = 0; i < length; ++i)
    {
        // Counting from i + 1 makes t reach 1 on the last sample: a length of 4 gives 0.25, 0.5,
        // 0.75 and 1.
        const double t = static_cast<double>(i + 1) / static_cast<double>(length);
        _samples[static_cast<std::size_t>(Size() - length + i)] *= 1.0 - SmoothStep(t);
    }
}

double Track::Peak() const
{
    double peak = 0.0;
    for (double sample : _samples)
    {
        peak = std::fmax(peak, std::fabs(sample));
    }
    return peak;
}

double Track::Rms() const
{
    double sum = 0.0;
    for (double sample : _samples)
    {
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<double>(_samples.size()));
}

} // namespace SoundGen
