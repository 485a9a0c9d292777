#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine
{

class AudioClip;
class AudioMixer;
class AudioSource;

// The output format of the open device.
struct AudioFormat
{
    int Frequency = 0;
    std::uint16_t Format = 0; // an SDL audio format (AUDIO_S16SYS, ...)
    int Channels = 0;

    int BytesPerFrame() const;
};

// One sound started on a mixer channel. Reads as not playing once the sound ends or the
// channel is reused.
struct AudioVoice
{
    int Channel = -1;
    std::uint64_t Serial = 0;
};

// The audio device and its mixing channels. The device opens on first use; when there is
// none, one warning is logged and every sound stays silent.
class AudioSystem
{
public:
    static constexpr int CHANNEL_COUNT = 32;

    // Opens the device if it is not open yet; false when no device can be opened.
    static bool Open();
    // Stops every sound and closes the device (a later Open tries again).
    static void Close();
    static bool IsAvailable() { return Open(); }
    // Whether the device is open now (never opens it).
    static bool IsOpen();
    static std::optional<AudioFormat> DeviceFormat();
    // Changes whenever the device is opened again; clips decoded for an earlier opening stay silent.
    static std::uint64_t Generation();

    // Starts `clip` on a free channel at `owner`'s volume times `volumeScale` (owner may be null).
    // The clip is kept alive while it plays. An empty voice when nothing could be started.
    static AudioVoice Play(std::shared_ptr<const AudioClip> clip, bool loop, const AudioSource* owner,
                           float volumeScale);
    static bool IsPlaying(const AudioVoice& voice);
    static void Stop(const AudioVoice& voice);
    // Stops every sound started for `owner` and forgets the owner.
    static void StopAll(const AudioSource* owner);
    // Applies `owner`'s current volume to its sounds.
    static void RefreshVolumes(const AudioSource* owner);
    // How many sounds started for `owner` are still sounding (of `clip` only, unless nullptr).
    static int CountPlaying(const AudioSource* owner, const AudioClip* clip);

    // Pauses every sound and the music while the application is in the background (false resumes
    // them where they were); a sound started while paused waits paused too.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Advances the mixers' blends by the frame time and applies the volumes; once per frame.
    static void Update(float deltaTime);
    // Update, unless it already ran for this frame of this world (every source asks each frame).
    static void UpdateOncePerFrame(const void* world, std::uint64_t frame, float deltaTime);

    // Mixers register themselves so that Update advances them.
    static void Register(AudioMixer* mixer);
    static void Unregister(AudioMixer* mixer);
};

} // namespace Engine
