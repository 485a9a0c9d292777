#pragma once

#include "audio/BoardSound.h"

#include <cstdint>
#include <vector>

namespace Vantrel
{

// Shares a fixed number of voices among the sounds asked for, so that a cascade of twenty
// matches is a few sounds and not twenty:
//   - a sound asked for again in the frame in which it was started, or within the merge window
//     of that start, is merged into it;
//   - otherwise it takes a free voice (one whose sound has ended);
//   - with every voice busy it takes the voice of the lowest priority (of those, the one
//     started first), if that priority is not above its own; else it is dropped.
// Whether a voice is busy follows from the start times and lengths it is given, so the
// decisions do not depend on an audio device.
class VoiceLimiter
{
public:
    enum class Outcome
    {
        Started,
        Stolen, // started on a voice whose sound is cut off
        Merged,
        Dropped
    };

    struct Decision
    {
        Outcome What = Outcome::Dropped;
        // The voice to start the sound on (Started, Stolen), or the one it merged into; -1 when dropped.
        int Voice = -1;
    };

    struct Voice
    {
        BoardSound Sound = BoardSound::None;
        std::uint64_t Frame = 0;
        double Start = 0.0;
        double End = 0.0; // the voice is busy while the time is before this
    };

    explicit VoiceLimiter(int voices, double mergeWindow = 0.0);

    // Where `sound` of `seconds` plays, asked for at `now` in `frame`. The sound is recorded
    // on its voice unless it is merged or dropped.
    Decision Request(BoardSound sound, double seconds, std::uint64_t frame, double now);
    // The voices fall silent (the effects are stopped).
    void Clear();

    const std::vector<Voice>& Voices() const { return _voices; }
    // Voices still sounding at `now`.
    int BusyCount(double now) const;

private:
    std::vector<Voice> _voices;
    double _mergeWindow;
};

} // namespace Vantrel
