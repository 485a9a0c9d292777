/*
 * Moves group volumes toward the weighted mean of one or more snapshots. TransitionToSnapshots
 * checks its input, stores a start and an end volume in each group and resets the clock; Update
 * then walks the groups along that line until the clock reaches the duration. A mixer is
 * registered with AudioSystem from construction to destruction, which is how Update gets called,
 * and sources read the result through the group's Volume().
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine
{

namespace
{
float Clamp01(float value)
{
    if (!(value >= 0.0f)) // also NaN
    {
        return 0.0f;
    }
    return std::min(value, 1.0f);
}
} // namespace

float AudioMixerSnapshot::VolumeOf(const AudioMixerGroup& group) const
{
    // The first entry with the group's name wins, so a later duplicate in the list has no effect.
    for (const auto& [name, volume] : _volumes)
    {
        if (name == group.Name())
        {
            return Clamp01(volume);
        }
    }
    return group.DefaultVolume();
}

void AudioMixerSnapshot::TransitionTo(float timeToReach)
{
    AudioMixerSnapshot* const snapshots[] = {this};
    const float weights[] = {1.0f};
    _mixer->TransitionToSnapshots(snapshots, weights, timeToReach);
}

AudioMixer::AudioMixer(std::string name) : _name(std::move(name))
{
    AudioSystem::Register(this);
}

AudioMixer::~AudioMixer()
{
    AudioSystem::Unregister(this);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, float volume)
{
    if (FindGroup(name))
    {
        throw std::invalid_argument("AudioMixer " + _name + ": group " + name + " exists already");
    }
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), Clamp01(volume));
    _groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const
{
    for (const auto& group : _groups)
    {
        if (group->Name() == name)
        {
            return group;
        }
    }
    return nullptr;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string name,
                                            std::vector<std::pair<std::string, float>> volumes)
{
    if (FindSnapshot(name))
    {
        throw std::invalid_argument("AudioMixer " + _name + ": snapshot " + name + " exists already");
    }
    _snapshots.push_back(std::make_unique<AudioMixerSnapshot>(*this, std::move(name), std::move(volumes)));
    return *_snapshots.back();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const
{
    for (const auto& snapshot : _snapshots)
    {
        if (snapshot->Name() == name)
        {
            return snapshot.get();
        }
    }
    return nullptr;
}

void AudioMixer::TransitionToSnapshots(std::span<AudioMixerSnapshot* const> snapshots,
                                       std::span<const float> weights, float timeToReach)
{
    // Every check runs before a group is touched, so a throw leaves a blend in progress as it was.
    if (snapshots.size() != weights.size())
    {
        throw std::invalid_argument("AudioMixer " + _name + ": one weight per snapshot is needed");
    }
    float total = 0;
    for (std::size_t i = 0; i < snapshots.size(); ++i)
    {
        if (snapshots[i] == nullptr || &snapshots[i]->Mixer() != this)
        {
            throw std::invalid_argument("AudioMixer " + _name + ": snapshot of another mixer");
        }
        // The negated comparison also rejects NaN, which would fail a plain test for negative
        // values.
        if (!(weights[i] >= 0.0f) || std::isinf(weights[i]))
        {
            throw std::invalid_argument("AudioMixer " + _name +
                                        ": snapshot weights must be finite and not negative");
        }
        total += weights[i];
    }
    // Empty spans end here too, because total is still 0; past this point the division by total is
    // well defined.
    if (total <= 0.0f)
    {
        throw std::invalid_argument("AudioMixer " + _name + ": snapshot weights are all 0");
    }
    for (const auto& group : _groups)
    {
        float target = 0;
        for (std::size_t i = 0; i < snapshots.size(); ++i)
        {
            // With weights 1 and 3 and volumes 0.2 and 1.0 the sum is 3.2, and 3.2 / 4 gives a
            // target of 0.8.
            target += weights[i] * snapshots[i]->VolumeOf(*group);
        }
        // Starting from the current volume lets a new blend interrupt a running one without a
        // jump.
        group->_from = group->_volume;
        group->_to = Clamp01(target / total);
    }
    _elapsed = 0;
    _duration = timeToReach > 0.0f ? timeToReach : 0.0f;
    // With a duration of 0 IsTransitioning is false and Update returns early, so the targets have
    // to be written here.
    if (_duration == 0.0f)
    {
        for (const auto& group : _groups)
        {
            group->_volume = group->_to;
        }
    }
}

void AudioMixer::Update(float deltaTime)
{
    if (!IsTransitioning() || !(deltaTime > 0.0f))
    {
        return;
    }
    _elapsed = std::min(_elapsed + deltaTime, _duration);
    const float progress = _elapsed / _duration;
    for (const auto& group : _groups)
    {
        // From 1.0 to 0.2, a quarter of the way gives 1.0 - 0.8 * 0.25 = 0.8. The end value is
        // assigned directly so that rounding cannot leave the group beside its target. A group
        // added during a blend has equal ends and stays put.
        group->_volume =
            progress >= 1.0f ? group->_to : group->_from + (group->_to - group->_from) * progress;
    }
}

} // namespace Engine
