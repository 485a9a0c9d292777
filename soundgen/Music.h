#pragma once

#include "soundgen/Track.h"

namespace SoundGen
{

// The two music loops, before levelling. Each is a whole number of bars and joins its end to
// its start without a seam.
Track MainMenuMusic();
Track GameplayMusic();

} // namespace SoundGen
