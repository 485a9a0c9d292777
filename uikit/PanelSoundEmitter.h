#pragma once

#include "engine/core/Component.h"
#include "uikit/SoundType.h"

namespace Vantrel
{

// Plays a sound through the kit's sound output (UiSoundOutput.h) each time its object becomes active (its
// panel is shown); nothing while no output is registered.
class PanelSoundEmitter final : public Engine::Component
{
public:
    SoundType SoundOnShowing = SoundType::None;

protected:
    void OnEnable() override;
};

} // namespace Vantrel
