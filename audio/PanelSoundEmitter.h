#pragma once

#include "audio/SoundType.h"
#include "engine/core/Component.h"

namespace Vantrel
{

// Plays a sound through the audio manager each time its object becomes active (its panel is
// shown); nothing while there is no audio manager.
class PanelSoundEmitter final : public Engine::Component
{
public:
    SoundType SoundOnShowing = SoundType::None;

protected:
    void OnEnable() override;
};

} // namespace Vantrel
