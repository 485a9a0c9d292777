#pragma once

#include "soundgen/Track.h"

namespace SoundGen
{

// The board's effects, before levelling: each under 0.4 s, soft at the start.
Track Swap();
Track SwapRefused();
// A match of the `step`th pass of a cascade (1 to 6): the pitch climbs a pentatonic scale.
Track Match(int step);
Track LineBombMade();
Track CrossBombMade();
Track RectBombMade();
Track FirecrackerMade();
Track ColorCandyMade();
Track LineBombFired();
Track CrossBombFired();
Track RectBombFired();
Track FirecrackerFired();
Track ColorCandyFired();
Track SpikeBombFired();
Track BlockerHit();
Track DroppableCollected();
Track BoosterUsed();
// The `star`th star of the win panel (1 to 3), each a step higher.
Track Star(int star);
Track CoinTick();

} // namespace SoundGen
