#pragma once

#include "soundgen/Dsp.h"

#include <cstdint>
#include <vector>

namespace SoundGen
{

// A mono signal being written by instruments. A looping track wraps what runs past its end
// back to its start, so a note that rings over the loop point continues at the top and the
// loop joins without a seam; a one-shot track drops what falls outside.
class Track
{
public:
    Track(double seconds, bool loops);
    Track(std::int64_t samples, bool loops);

    std::int64_t Size() const { return static_cast<std::int64_t>(_samples.size()); }
    bool Loops() const { return _loops; }
    static std::int64_t ToSample(double seconds);

    void Add(std::int64_t index, double value)
    {
        if (_loops)
        {
            index %= Size();
            if (index < 0)
            {
                index += Size();
            }
        }
        else if (index < 0 || index >= Size())
        {
            return;
        }
        _samples[static_cast<std::size_t>(index)] += value;
    }
    // Adds another track of the same kind scaled by gain.
    void Mix(const Track& other, double gain);
    // Adds the room of the whole track at `wet`. A looping track is run through the room twice
    // and the second pass kept, so the tail of the end rings on at the start.
    void AddReverb(double roomSize, double damping, double wet);
    void Scale(double gain);
    // A fade over the last `seconds` (one-shots: nothing is cut off sharply at the end).
    void FadeOutEnd(double seconds);

    double Peak() const;
    double Rms() const;

    const std::vector<double>& Samples() const { return _samples; }

private:
    std::vector<double> _samples;
    bool _loops;
};

} // namespace SoundGen
