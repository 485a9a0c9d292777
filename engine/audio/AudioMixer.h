#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

class AudioMixer;

// A named bus of a mixer; every source routed to it is scaled by its volume.
class AudioMixerGroup
{
public:
    AudioMixerGroup(std::string name, float volume)
        : _name(std::move(name)), _volume(volume), _default(volume), _from(volume), _to(volume)
    {
    }

    const std::string& Name() const { return _name; }
    // The current volume in [0, 1] (moves while a snapshot blend runs).
    float Volume() const { return _volume; }
    // The volume a snapshot that does not name this group gives it.
    float DefaultVolume() const { return _default; }

private:
    friend class AudioMixer;
    std::string _name;
    float _volume;
    float _default;
    float _from;
    float _to;
};

// A named set of group volumes of one mixer.
class AudioMixerSnapshot
{
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name,
                       std::vector<std::pair<std::string, float>> volumes)
        : _mixer(&mixer), _name(std::move(name)), _volumes(std::move(volumes))
    {
    }

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return *_mixer; }
    // This snapshot's volume for `group` (the group's default when the snapshot does not name it).
    float VolumeOf(const AudioMixerGroup& group) const;
    // Blends the mixer to this snapshot alone in `timeToReach` seconds.
    void TransitionTo(float timeToReach);

private:
    AudioMixer* _mixer;
    std::string _name;
    std::vector<std::pair<std::string, float>> _volumes;
};

// Groups of sources with named snapshots, blended by weights over a time. Advanced by
// AudioSystem::Update with the frame time.
class AudioMixer
{
public:
    explicit AudioMixer(std::string name = "Mixer");
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return _name; }

    // Adds a group (volume clamped to [0, 1]); a name already taken throws std::invalid_argument.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, float volume = 1.0f);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Adds a snapshot of group volumes by group name; a name already taken throws std::invalid_argument.
    AudioMixerSnapshot& AddSnapshot(std::string name, std::vector<std::pair<std::string, float>> volumes);
    // nullptr when there is no such snapshot.
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

    // Moves every group from its current volume to the weighted mean of the snapshots'
    // volumes, linearly over `timeToReach` seconds (at once when it is 0 or less). The spans
    // must have the same size, the weights must not be negative and must not all be 0, and the
    // snapshots must belong to this mixer; otherwise std::invalid_argument.
    void TransitionToSnapshots(std::span<AudioMixerSnapshot* const> snapshots, std::span<const float> weights,
                               float timeToReach);
    bool IsTransitioning() const { return _duration > 0 && _elapsed < _duration; }

    void Update(float deltaTime);

private:
    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
    float _elapsed = 0;
    float _duration = 0;
};

} // namespace Engine
