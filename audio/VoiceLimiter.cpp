/*
 * Decides which voice a sound gets by comparing recorded start and end times with the time the
 * caller passes in. Request scans the voices once, looking for a merge, a free voice and a victim
 * together, and then records the result. Callers must pass times from one clock that never runs
 * backwards.
 */
#include "audio/VoiceLimiter.h"

#include <stdexcept>

namespace Vantrel
{

VoiceLimiter::VoiceLimiter(int voices, double mergeWindow) : _mergeWindow(mergeWindow)
{
    if (voices < 1)
    {
        // With at least one voice, the scan in Request ends with either a free voice or a victim.
        throw std::invalid_argument("a voice limiter needs at least one voice");
    }
    _voices.resize(static_cast<std::size_t>(voices));
}

VoiceLimiter::Decision VoiceLimiter::Request(BoardSound sound, double seconds, std::uint64_t frame,
                                             double now)
{
    if (sound == BoardSound::None)
    {
        return {};
    }
    int free = -1;
    int victim = -1;
    for (std::size_t i = 0; i < _voices.size(); ++i)
    {
        const Voice& voice = _voices[i];
        const bool busy = now < voice.End;
        // Merging leaves Start as it was, so repeats do not prolong the window.
        if (busy && voice.Sound == sound && (voice.Frame == frame || now - voice.Start < _mergeWindow))
        {
            return {Outcome::Merged, static_cast<int>(i)};
        }
        if (!busy)
        {
            free = free < 0 ? static_cast<int>(i) : free;
            continue;
        }
        if (victim < 0)
        {
            victim = static_cast<int>(i);
            continue;
        }
        const Voice& other = _voices[static_cast<std::size_t>(victim)];
        const int priority = PriorityOf(voice.Sound);
        const int otherPriority = PriorityOf(other.Sound);
        if (priority < otherPriority || (priority == otherPriority && voice.Start < other.Start))
        {
            victim = static_cast<int>(i);
        }
    }
    Outcome what = Outcome::Started;
    int chosen = free;
    if (chosen < 0)
    {
        // Equal priority may steal: if the victim is a Swap (1), a BlockerHit (1) replaces it and
        // a CoinTick (0) is dropped.
        if (PriorityOf(_voices[static_cast<std::size_t>(victim)].Sound) > PriorityOf(sound))
        {
            return {};
        }
        what = Outcome::Stolen;
        chosen = victim;
    }
    _voices[static_cast<std::size_t>(chosen)] = Voice{sound, frame, now, now + seconds};
    return {what, chosen};
}

void VoiceLimiter::Clear()
{
    for (Voice& voice : _voices)
    {
        voice = Voice{};
    }
}

int VoiceLimiter::BusyCount(double now) const
{
    int count = 0;
    for (const Voice& voice : _voices)
    {
        count += now < voice.End ? 1 : 0;
    }
    return count;
}

} // namespace Vantrel
