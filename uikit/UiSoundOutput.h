#pragma once

#include "engine/core/Component.h"
#include "uikit/SoundType.h"

#include <functional>

namespace Vantrel
{

// Where the kit's button clicks and panel sounds go (ButtonSoundEmitter, PanelSoundEmitter). The
// game's audio manager registers itself when it becomes the one instance; while no output is
// registered, or once its owner is destroyed, the sounds play nowhere.
using UiSoundPlayer = std::function<void(SoundType)>;

// play serves while owner lives (replacing any output registered before).
void SetUiSoundOutput(Engine::Component& owner, UiSoundPlayer play);
// Plays type through the registered output; nothing without one.
void PlayUiSound(SoundType type);

} // namespace Vantrel
