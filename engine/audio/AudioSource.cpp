/*
 * Turns the calls of one component into AudioSystem calls that carry the source's address as
 * owner. Play keeps the returned voice, so Stop and IsPlaying reach that one sound; one-shots drop
 * theirs and can be reached only through the owner, as StopAll, RefreshVolumes and CountPlaying
 * do.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine
{

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), _clip(other._clip), _group(other._group), _volume(other._volume), _loop(other._loop)
{
}

AudioSource::~AudioSource()
{
    // Channels hold a plain pointer to their owner and read its EffectiveVolume, so they must let
    // go of it before the source is gone.
    AudioSystem::StopAll(this);
}

void AudioSource::OnDisable()
{
    AudioSystem::StopAll(this);
    _voice = {};
}

void AudioSource::Update(float)
{
    if (const World* world = World::CurrentOrNull())
    {
        // Each updating source makes this call; the first one in a frame does the work and the
        // others return at once.
        AudioSystem::UpdateOncePerFrame(world, world->FrameCount(), world->UnscaledDeltaTime());
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    if (clip == _clip)
    {
        return;
    }
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
    AudioSystem::RefreshVolumes(this);
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group)
{
    _group = std::move(group);
    AudioSystem::RefreshVolumes(this);
}

float AudioSource::EffectiveVolume() const
{
    return _group ? _volume * _group->Volume() : _volume;
}

void AudioSource::Play()
{
    Stop();
    if (_clip)
    {
        _voice = AudioSystem::Play(_clip, _loop, this, 1.0f);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    if (clip)
    {
        AudioSystem::Play(std::move(clip), false, this, volumeScale);
    }
}

void AudioSource::Stop()
{
    AudioSystem::Stop(_voice);
    _voice = {};
}

bool AudioSource::IsPlaying() const
{
    return AudioSystem::IsPlaying(_voice);
}

int AudioSource::PlayingCount(const AudioClip* clip) const
{
    return AudioSystem::CountPlaying(this, clip);
}

} // namespace Engine
