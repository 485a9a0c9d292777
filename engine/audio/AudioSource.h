#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

#include <memory>

namespace Engine
{

class AudioClip;
class AudioMixerGroup;

// Plays a clip (optionally looping) and one-shot clips at its volume, scaled by its mixer group.
// As a component it also advances the audio system once per frame (mixer blends, volumes) and
// falls silent when it is disabled or destroyed.
class AudioSource : public Component
{
public:
    AudioSource() = default;
    // A copy (of a template) takes the settings, not what the original is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Changing the clip stops the clip that is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float Volume() const { return _volume; }
    // Clamped to [0, 1]; applies at once to everything the source is playing.
    void SetVolume(float volume);

    bool Loop() const { return _loop; }
    // Applies from the next Play.
    void SetLoop(bool loop) { _loop = loop; }

    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return _group; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);

    // Volume times the output group's current volume.
    float EffectiveVolume() const;

    // Starts the clip from its beginning (restarts it when it is playing). Nothing without a clip.
    void Play();
    // Plays `clip` once on top of whatever the source plays; several may overlap. The
    // source's own clip is not changed.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip started by Play; one-shots play on.
    void Stop();
    // Whether the clip started by Play is still sounding (one-shots do not count).
    bool IsPlaying() const;
    // How many sounds of this source are sounding now, its clip and its one-shots alike; of
    // `clip` only when one is given.
    int PlayingCount(const AudioClip* clip = nullptr) const;

protected:
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    float _volume = 1.0f;
    bool _loop = false;
    AudioVoice _voice;
};

} // namespace Engine
