#pragma once

#include "soundgen/Track.h"

namespace SoundGen
{

// The effects (each under 0.4 s) and the two result jingles, before levelling.
Track GenericClick();
Track PositiveClick();
Track NegativeClick();
Track PanelShow();
Track WinPanel();
Track LosePanel();
Track WinJingle();
Track LoseJingle();

} // namespace SoundGen
