/*
 * Plays clips on a fixed set of SDL_mixer channels, with a table entry per channel for the sound's
 * owner, scale and clip. One process-wide state backs all functions, and the device is opened by
 * the first call that needs it. Play hands out a channel number with a serial, and later calls on
 * that sound must present both. Update advances the registered mixers, then frees the entries of
 * finished sounds and sends changed volumes to the channels.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{
enum class DeviceState
{
    Closed,
    Open,
    // A failed open is remembered, so later calls give up at once without retrying or logging
    // again, until Close resets the state.
    Unavailable
};

struct ChannelUse
{
    std::uint64_t Serial = 0; // 0: not ours or finished
    // Read through on every volume update, so a source must call StopAll before it is destroyed.
    const AudioSource* Owner = nullptr;
    float Scale = 1.0f;
    // The volume last sent to the channel. -1 lies outside the mixer's range of 0 to 128, so the
    // next ApplyVolume is certain to send.
    int Volume = -1;
    // Keeps the clip, and with it the chunk being mixed, alive while the channel sounds.
    std::shared_ptr<const AudioClip> Clip;
};

struct State
{
    DeviceState Device = DeviceState::Closed;
    AudioFormat Format;
    // Counts successful opens, so data prepared for an earlier device can be recognised as stale.
    std::uint64_t Generation = 0;
    std::uint64_t NextSerial = 1;
    std::array<ChannelUse, AudioSystem::CHANNEL_COUNT> Channels;
    std::vector<AudioMixer*> Mixers;
    const void* LastWorld = nullptr;
    bool Paused = false;
    std::uint64_t LastFrame = 0;
};

State& Get()
{
    static State state;
    return state;
}

int ToMixVolume(float volume)
{
    // Written as >= so that NaN fails the test and becomes silence. A volume of 0.5 gives 64 of
    // 128.
    const float clamped = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

int VolumeFor(const ChannelUse& use)
{
    // The product is clamped only afterwards, so a scale above 1 can lift a quiet source: 0.5 *
    // 1.5 gives 0.75, sent as 96.
    const float base = use.Owner ? use.Owner->EffectiveVolume() : 1.0f;
    return ToMixVolume(base * use.Scale);
}

void Release(ChannelUse& use)
{
    use.Serial = 0;
    use.Owner = nullptr;
    use.Volume = -1;
    use.Clip.reset();
}

ChannelUse* Find(const AudioVoice& voice)
{
    if (voice.Serial == 0 || voice.Channel < 0 || voice.Channel >= AudioSystem::CHANNEL_COUNT)
    {
        return nullptr;
    }
    ChannelUse& use = Get().Channels[static_cast<std::size_t>(voice.Channel)];
    // Serials are not reused, so a voice whose sound has ended and whose channel now plays another
    // finds nothing.
    return use.Serial == voice.Serial ? &use : nullptr;
}

void ApplyVolume(int channel, ChannelUse& use)
{
    const int volume = VolumeFor(use);
    if (volume != use.Volume)
    {
        use.Volume = volume;
        Mix_Volume(channel, volume);
    }
}
} // namespace

int AudioFormat::BytesPerFrame() const
{
    return static_cast<int>(SDL_AUDIO_BITSIZE(Format) / 8) * Channels;
}

bool AudioSystem::Open()
{
    State& state = Get();
    if (state.Device != DeviceState::Closed)
    {
        return state.Device == DeviceState::Open;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        state.Device = DeviceState::Unavailable;
        Log::WarningFormat("[Audio] No audio device ({0}); sound is off", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        state.Device = DeviceState::Unavailable;
        Log::WarningFormat("[Audio] No audio device ({0}); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run in another format than the one requested, so the actual one is asked for
    // and kept.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    state.Format = AudioFormat{frequency, format, channels};
    Mix_AllocateChannels(CHANNEL_COUNT);
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
    {
        Release(state.Channels[static_cast<std::size_t>(channel)]);
    }
    ++state.Generation;
    state.Device = DeviceState::Open;
    if (state.Paused)
    {
        Mix_Pause(-1);
    }
    return true;
}

void AudioSystem::Close()
{
    State& state = Get();
    if (state.Device == DeviceState::Open)
    {
        // Channels are halted before their entries are released, since a release may drop the last
        // reference to a clip still being mixed.
        Mix_HaltChannel(-1);
        for (ChannelUse& use : state.Channels)
        {
            Release(use);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.Device = DeviceState::Closed;
}

bool AudioSystem::IsOpen()
{
    return Get().Device == DeviceState::Open;
}

std::optional<AudioFormat> AudioSystem::DeviceFormat()
{
    if (!Open())
    {
        return std::nullopt;
    }
    return Get().Format;
}

std::uint64_t AudioSystem::Generation()
{
    return Get().Generation;
}

AudioVoice AudioSystem::Play(std::shared_ptr<const AudioClip> clip, bool loop, const AudioSource* owner,
                             float volumeScale)
{
    if (!clip || !Open())
    {
        return {};
    }
    // A clip loaded on demand may be decoded here, which needs the device already open.
    Mix_Chunk* chunk = clip->Chunk();
    if (chunk == nullptr)
    {
        return {};
    }
    State& state = Get();
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
    {
        ChannelUse& use = state.Channels[static_cast<std::size_t>(channel)];
        // Paused channels also count as playing, so a paused sound keeps its channel.
        if (Mix_Playing(channel) != 0)
        {
            continue;
        }
        // The last sound here may have ended since the latest Update, leaving its entry filled.
        // Releasing it also resets the stored volume, so ApplyVolume below sends the new one.
        Release(use);
        use.Owner = owner;
        use.Scale = volumeScale;
        ApplyVolume(channel, use); // before the sound starts, so that it never sounds too loud
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        {
            Log::WarningFormat("[Audio] Could not play {0}: {1}", clip->Name(), Mix_GetError());
            Release(use);
            return {};
        }
        // Pausing all channels affects only sounds already started, so one started during a pause
        // must be paused itself.
        if (state.Paused)
        {
            Mix_Pause(channel);
        }
        use.Serial = state.NextSerial++;
        use.Clip = std::move(clip);
        return AudioVoice{channel, use.Serial};
    }
    return {}; // every channel is busy: the sound is dropped
}

bool AudioSystem::IsPlaying(const AudioVoice& voice)
{
    if (Get().Device != DeviceState::Open)
    {
        return false;
    }
    return Find(voice) != nullptr && Mix_Playing(voice.Channel) != 0;
}

void AudioSystem::Stop(const AudioVoice& voice)
{
    if (ChannelUse* use = Find(voice))
    {
        Mix_HaltChannel(voice.Channel);
        Release(*use);
    }
}

void AudioSystem::StopAll(const AudioSource* owner)
{
    if (owner == nullptr)
    {
        return;
    }
    State& state = Get();
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
    {
        ChannelUse& use = state.Channels[static_cast<std::size_t>(channel)];
        if (use.Serial != 0 && use.Owner == owner)
        {
            Mix_HaltChannel(channel);
            Release(use);
        }
    }
}

void AudioSystem::RefreshVolumes(const AudioSource* owner)
{
    State& state = Get();
    if (owner == nullptr || state.Device != DeviceState::Open)
    {
        return;
    }
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
    {
        ChannelUse& use = state.Channels[static_cast<std::size_t>(channel)];
        if (use.Serial != 0 && use.Owner == owner)
        {
            ApplyVolume(channel, use);
        }
    }
}

int AudioSystem::CountPlaying(const AudioSource* owner, const AudioClip* clip)
{
    State& state = Get();
    if (owner == nullptr || state.Device != DeviceState::Open)
    {
        return 0;
    }
    int count = 0;
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
    {
        const ChannelUse& use = state.Channels[static_cast<std::size_t>(channel)];
        // The entry alone is not enough: a sound that has ended keeps its serial until the next
        // Update or until its channel is reused.
        if (use.Serial != 0 && use.Owner == owner && (clip == nullptr || use.Clip.get() == clip) &&
            Mix_Playing(channel) != 0)
        {
            ++count;
        }
    }
    return count;
}

void AudioSystem::SetPaused(bool paused)
{
    State& state = Get();
    if (state.Paused == paused)
    {
        return;
    }
    // Stored even without an open device, so that sounds played later still start paused.
    state.Paused = paused;
    if (state.Device != DeviceState::Open)
    {
        return;
    }
    if (paused)
    {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
    else
    {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool AudioSystem::IsPaused()
{
    return Get().Paused;
}

void AudioSystem::Update(float deltaTime)
{
    State& state = Get();
    // Mixers go first so the channel volumes below use this frame's group volumes. They advance
    // without a device too, so blends still finish on time.
    for (AudioMixer* mixer : state.Mixers)
    {
        mixer->Update(deltaTime);
    }
    if (state.Device != DeviceState::Open)
    {
        return;
    }
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
    {
        ChannelUse& use = state.Channels[static_cast<std::size_t>(channel)];
        if (use.Serial == 0)
        {
            continue;
        }
        if (Mix_Playing(channel) == 0)
        {
            Release(use);
            continue;
        }
        ApplyVolume(channel, use);
    }
}

void AudioSystem::UpdateOncePerFrame(const void* world, std::uint64_t frame, float deltaTime)
{
    State& state = Get();
    // Several sources may call this in one frame, but only the first advances the audio: three
    // calls for one world in frame 7 give one Update. The world pointer is only compared, never
    // dereferenced.
    if (state.LastWorld == world && state.LastFrame == frame)
    {
        return;
    }
    state.LastWorld = world;
    state.LastFrame = frame;
    Update(deltaTime);
}

void AudioSystem::Register(AudioMixer* mixer)
{
    auto& mixers = Get().Mixers;
    // A mixer listed twice would be advanced twice per Update, making its blends run at double
    // speed. The list does not own mixers, so each must be unregistered before it is destroyed.
    if (mixer != nullptr && std::find(mixers.begin(), mixers.end(), mixer) == mixers.end())
    {
        mixers.push_back(mixer);
    }
}

void AudioSystem::Unregister(AudioMixer* mixer)
{
    auto& mixers = Get().Mixers;
    mixers.erase(std::remove(mixers.begin(), mixers.end(), mixer), mixers.end());
}

} // namespace Engine
