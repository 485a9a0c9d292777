/*
 * Forwards interface sounds to one shared callback, whose owner handle is tested before each call.
 */
#include "uikit/UiSoundOutput.h"

#include "engine/core/Handle.h"

#include <utility>

namespace Vantrel
{

namespace
{

struct Output
{
    Engine::Handle<Engine::Component> Owner;
    UiSoundPlayer Play;
};

Output& Registered()
{
    // Built on the first call, so code running during static initialization can already use it.
    static Output output;
    return output;
}

} // namespace

void SetUiSoundOutput(Engine::Component& owner, UiSoundPlayer play)
{
    Registered() = Output{Engine::Handle<Engine::Component>(&owner), std::move(play)};
}

void PlayUiSound(SoundType type)
{
    const Output& output = Registered();
    if (output.Owner && output.Play)
    {
        output.Play(type);
    }
}

} // namespace Vantrel
