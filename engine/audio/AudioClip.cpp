/*
 * Turns encoded bytes or generated samples into mixer chunks in the device's format. Each chunk is
 * stamped with the audio system's generation, and Chunk hands it out only while that generation is
 * current and the system is open. A clip loaded on demand keeps its raw bytes until Chunk finds a
 * device, then decodes them and learns its length, which is why those members are mutable.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Engine
{

std::shared_ptr<AudioClip> AudioClip::Load(std::string name, std::string_view bytes)
{
    // SDL takes the size as an int, so a larger buffer could not be passed on.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
    {
        Log::ErrorFormat("[Audio] Clip {0}: {1} bytes are no sound", name, bytes.size());
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), 0.0f));
    if (!AudioSystem::Open())
    {
        // The bytes are neither checked nor kept here, so this clip stays silent, with length 0,
        // even if a device opens later.
        return clip; // silent
    }
    return clip->Decode(bytes) ? clip : nullptr;
}

bool AudioClip::Decode(std::string_view bytes) const
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the source over: the mixer closes it on success and on failure, so it is not
    // freed here.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr)
    {
        Log::ErrorFormat("[Audio] Clip {0} is not a readable WAV or OGG sound: {1}", _name, Mix_GetError());
        return false;
    }
    const AudioFormat format = *AudioSystem::DeviceFormat();
    _chunk = chunk;
    _generation = AudioSystem::Generation();
    const int bytesPerSecond = format.BytesPerFrame() * format.Frequency;
    // The chunk is already converted, so its bytes are counted at the device's rate: 352800 bytes
    // at 44100 Hz with 4-byte frames is 2 s.
    _length =
        bytesPerSecond > 0 ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerSecond) : 0.0f;
    return true;
}

std::shared_ptr<AudioClip> AudioClip::LoadDataFile(const std::string& relativePath)
{
    const auto bytes = Application::ReadDataFile(relativePath);
    if (!bytes)
    {
        Log::ErrorFormat("[Audio] Sound file {0} cannot be read", relativePath);
        return nullptr;
    }
    return Load(relativePath, *bytes);
}

std::shared_ptr<AudioClip> AudioClip::LoadDataFileOnDemand(const std::string& relativePath)
{
    auto bytes = Application::ReadDataFile(relativePath);
    if (!bytes)
    {
        Log::ErrorFormat("[Audio] Sound file {0} cannot be read", relativePath);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(relativePath, 0.0f));
    clip->_pending = std::move(*bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples,
                                                  int sampleRate)
{
    if (sampleRate < 1)
    {
        throw std::invalid_argument("AudioClip " + name + ": sample rate must be positive");
    }
    // Taken from the input, so the length is known even without a device: 22050 samples at 44100
    // Hz is 0.5 s.
    const float length = static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), length));
    // The limit keeps the byte count, four per float sample, within the int that SDL takes.
    if (samples.empty() || samples.size() > static_cast<std::size_t>(INT_MAX / 4) || !AudioSystem::Open())
    {
        return clip; // silent
    }
    std::vector<float> clipped(samples.begin(), samples.end());
    for (float& sample : clipped)
    {
        sample = sample >= -1.0f ? std::min(sample, 1.0f) : -1.0f; // NaN becomes -1
    }
    const AudioFormat format = *AudioSystem::DeviceFormat();
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, sampleRate, format.Format, format.Channels, format.Frequency);
    if (stream == nullptr)
    {
        Log::ErrorFormat("[Audio] Clip {0}: cannot convert samples ({1})", clip->_name, SDL_GetError());
        return clip;
    }
    SDL_AudioStreamPut(stream, clipped.data(), static_cast<int>(clipped.size() * sizeof(float)));
    // Without the flush the stream may hold back its last samples, and the end of the sound would
    // be missing from the available count.
    SDL_AudioStreamFlush(stream);
    const int available = SDL_AudioStreamAvailable(stream);
    const int frame = std::max(format.BytesPerFrame(), 1);
    clip->_samples.resize(static_cast<std::size_t>(available));
    const int got = SDL_AudioStreamGet(stream, clip->_samples.data(), available);
    SDL_FreeAudioStream(stream);
    // With 4-byte frames, 4098 bytes are cut to 4096. The buffer gets its final size before the
    // chunk is made, since a later resize could move the data the chunk points to.
    const int whole = std::max(got, 0) / frame * frame; // whole frames only
    clip->_samples.resize(static_cast<std::size_t>(whole));
    if (clip->_samples.empty())
    {
        return clip;
    }
    // The chunk points into _samples (no copy); it is freed before them.
    clip->_chunk = Mix_QuickLoad_RAW(clip->_samples.data(), static_cast<Uint32>(clip->_samples.size()));
    clip->_generation = AudioSystem::Generation();
    return clip;
}

AudioClip::~AudioClip()
{
    if (_chunk != nullptr)
    {
        Mix_FreeChunk(_chunk);
    }
}

Mix_Chunk* AudioClip::Chunk() const
{
    if (!_pending.empty() && AudioSystem::Open())
    {
        // Taken out before decoding, so bytes that are no sound are tried and reported once, not
        // at every play. While no device opens they stay pending, and the next call tries again.
        const std::string bytes = std::move(_pending);
        _pending.clear();
        Decode(bytes);
    }
    // A chunk of an earlier generation was converted for that device's format, so it is withheld
    // and the clip is silent.
    if (_chunk == nullptr || _generation != AudioSystem::Generation() || !AudioSystem::IsOpen())
    {
        return nullptr;
    }
    return _chunk;
}

} // namespace Engine
