#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace Engine
{

// A sound held in the device's format, shared by the sources that play it. Without an audio
// device a clip is silent but keeps its name and, where known, its length.
class AudioClip
{
public:
    // Decodes WAV or OGG bytes. nullptr (an error logged) when the bytes are no sound.
    static std::shared_ptr<AudioClip> Load(std::string name, std::string_view bytes);
    // Loads a shipped file through Application::ReadDataFile; nullptr when it is missing or no sound.
    static std::shared_ptr<AudioClip> LoadDataFile(const std::string& relativePath);
    // The same, decoded only when first played (long music decodes in tens of milliseconds, which
    // start-up need not wait for). nullptr when the file is missing; bytes that are no sound are
    // reported when first played, and the clip stays silent.
    static std::shared_ptr<AudioClip> LoadDataFileOnDemand(const std::string& relativePath);
    // Mono samples in [-1, 1] at `sampleRate` (values outside are clipped). A sample rate
    // below 1 throws std::invalid_argument.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples,
                                                  int sampleRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    // Seconds; 0 when unknown (bytes loaded without a device, or not decoded yet).
    float Length() const { return _length; }
    // The device data, or nullptr for a silent clip (no device, or decoded for an earlier device).
    Mix_Chunk* Chunk() const;

private:
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}
    // Decodes bytes into this clip; false (logged) when they are no sound.
    bool Decode(std::string_view bytes) const;

    std::string _name;
    // Filled when decoded (at load, or at first use of a clip loaded on demand).
    mutable float _length = 0;
    mutable Mix_Chunk* _chunk = nullptr;
    std::vector<std::uint8_t> _samples; // device-format data behind _chunk for generated clips
    mutable std::uint64_t _generation = 0;
    // Bytes still to decode at first use (LoadDataFileOnDemand).
    mutable std::string _pending;
};

} // namespace Engine
