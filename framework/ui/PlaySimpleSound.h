#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>

namespace Kestrum::UI
{

// Plays one clip on one source when asked (wired to a control's event).
class PlaySimpleSound final : public Engine::Component
{
public:
    Engine::Handle<Engine::AudioSource> Source;
    std::shared_ptr<const Engine::AudioClip> Clip;

    // Puts Clip into Source and starts it; nothing without a source.
    void PlayClip();

protected:
    void OnCloned(const Engine::CloneMap& map) override { Source = map.Map(Source); }
};

} // namespace Kestrum::UI
