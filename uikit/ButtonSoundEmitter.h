#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "uikit/SoundType.h"

namespace Vantrel
{

// Plays a sound through the kit's sound output (UiSoundOutput.h) each time the button of its own object is
// clicked. Added after the button (it looks for it when it awakes).
class ButtonSoundEmitter final : public Engine::Component
{
public:
    ButtonSoundEmitter() = default;
    // A copy finds the button of its own object.
    ButtonSoundEmitter(const ButtonSoundEmitter& other) : Engine::Component(other), Sound(other.Sound) {}

    SoundType Sound = SoundType::None;

    // Nothing while no sound output is registered.
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::Button> _button;
};

} // namespace Vantrel
