/*
 * Plays sounds through SDL_mixer on a dummy audio driver and measures what the device mixes. A
 * post-mix hook records the loudest sample and counts buffers in two atomics, while the test waits
 * on the count and then reads the peak. Around this, the tests check volume, channel use, clip
 * lifetime and loading, and the last one runs with no usable device. Order matters: the driver
 * variable is set before the audio system opens, and the hook is removed before it closes.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
constexpr int kRate = 22050;

// Makes a 441 Hz sine, so at 22050 samples per second one period is exactly 50 samples. The peak
// stays close to `amplitude`, which lets tests predict the loudest mixed sample.
std::vector<float> Tone(float seconds, float amplitude)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        samples[i] = amplitude * static_cast<float>(std::sin(2.0 * 3.141592653589793 * 441.0 * i / kRate));
    }
    return samples;
}

// A 16-bit mono WAV file of `samples`.
std::string Wav(const std::vector<float>& samples, int rate)
{
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine: 16
    // becomes 10 00 00 00 in hex.
    auto put32 = [](std::string& s, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
        {
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    auto put16 = [](std::string& s, std::uint16_t v)
    {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the sample
    // data.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    // Size of the format block that follows, up to the "data" tag.
    put32(s, 16);
    put16(s, 1); // PCM
    put16(s, 1); // mono
    put32(s, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per sample frame, then bits per sample. One mono 16-bit sample
    // takes 2 bytes, so 22050 Hz gives 44100 bytes per second.
    put32(s, static_cast<std::uint32_t>(rate * 2));
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    for (float sample : samples)
    {
        // Expects samples within -1 to 1; 0.5 becomes 16383. Going through the signed type first
        // keeps the bit pattern of negative samples.
        put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767.0f)));
    }
    return s;
}

// Sets an environment variable for the scope.
class ScopedEnv
{
public:
    // Keeps the name as a bare pointer, so it must outlive the object; the callers pass literals.
    // The old value is copied, because setenv may invalidate what getenv returned.
    ScopedEnv(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name))
        {
            _old = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        // An unset variable and one set to an empty value are told apart, and each is put back as
        // it was.
        if (_old)
        {
            setenv(_name, _old->c_str(), 1);
        }
        else
        {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

// Plays through the dummy driver and watches what the device mixes.
class AudioPlayback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Closing first makes the open below start a new device under the driver that `_driver`
        // chose.
        AudioSystem::Close();
        ASSERT_TRUE(AudioSystem::Open());
        const auto format = AudioSystem::DeviceFormat();
        // Capture reads the stream as native 16-bit samples, so with another format its peaks
        // would mean nothing.
        ASSERT_TRUE(format && format->Format == AUDIO_S16SYS);
        Mix_SetPostMix(&AudioPlayback::Capture, this);
    }

    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it has to go before the fixture does.
        Mix_SetPostMix(nullptr, nullptr);
        AudioSystem::Close();
    }

    // Called by SDL_mixer from the audio thread with the final mix. `length` is in bytes, hence
    // the division by 2, and interleaved channels are scanned alike.
    static void SDLCALL Capture(void* self, Uint8* stream, int length)
    {
        auto* test = static_cast<AudioPlayback*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        int peak = 0;
        for (int i = 0; i < length / 2; ++i)
        {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        int previous = test->_peak.load();
        // Raises the shared peak without a lock. A failed exchange reloads `previous`, so the loop
        // ends once this peak is stored or a value at least as large is already there.
        while (peak > previous && !test->_peak.compare_exchange_weak(previous, peak))
        {
        }
        // Counted after the peak is stored, so a waiter that sees the new count also sees that
        // buffer's peak.
        ++test->_mixes;
    }

    // Waits until the device has mixed `count` more buffers (a generous timeout guards a stuck device).
    void WaitMixes(int count)
    {
        const int target = _mixes.load() + count;
        const Uint64 giveUp = SDL_GetTicks64() + 5000;
        while (_mixes.load() < target && SDL_GetTicks64() < giveUp)
        {
            SDL_Delay(2);
        }
        // A fatal failure here returns from this helper only; the calling test runs on with the
        // failure recorded.
        ASSERT_GE(_mixes.load(), target) << "the audio device stopped mixing";
    }

    // The loudest sample of the next few buffers, after the ones already in flight.
    int Peak()
    {
        WaitMixes(2);
        // Reset after the first wait, or a louder buffer mixed under earlier settings would remain
        // the maximum.
        _peak = 0;
        WaitMixes(3);
        return _peak.load();
    }

    // SDL_mixer takes -1 as all channels, so this counts sounds from every source together.
    static int ChannelsPlaying() { return Mix_Playing(-1); }

    // Being a member, it takes effect before SetUp opens the device and is undone after TearDown
    // closes it.
    ScopedEnv _driver{"SDL_AUDIODRIVER", "dummy"};
    std::atomic<int> _peak{0};
    std::atomic<int> _mixes{0};
};

TEST_F(AudioPlayback, GeneratedClipPlaysAtTheSourceVolume)
{
    auto clip = AudioClip::FromSamples("tone", Tone(3.0f, 0.5f), kRate);
    ASSERT_NE(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->Length(), 3.0f, 1e-4f);

    AudioSource source;
    source.SetClip(clip);
    EXPECT_EQ(Peak(), 0);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    const int full = Peak();
    // Half amplitude: 0.5 x 32767 is about 16383. The later volume checks compare with the
    // measured value instead.
    EXPECT_NEAR(full, 16383, 800);

    source.SetVolume(0.25f);
    EXPECT_NEAR(Peak(), full / 4.0, 400);

    source.SetVolume(0.0f); // a muted source keeps playing, silently
    EXPECT_EQ(Peak(), 0);
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(ChannelsPlaying(), 0);
}

TEST_F(AudioPlayback, MixerBlendReachesTheDevice)
{
    AudioMixer mixer;
    auto bed = mixer.AddGroup("Bed", 1.0f);
    mixer.AddSnapshot("Quiet", {{"Bed", 0.0f}});
    auto clip = AudioClip::FromSamples("bed", Tone(3.0f, 0.5f), kRate);
    AudioSource source;
    source.SetOutputGroup(bed);
    source.SetClip(clip);
    source.Play();
    const int full = Peak();
    ASSERT_GT(full, 10000);

    mixer.FindSnapshot("Quiet")->TransitionTo(1.0f);
    // The blend moves by the time passed in, not by the clock, so it stays at one half while Peak
    // waits for buffers.
    AudioSystem::Update(0.5f);
    EXPECT_NEAR(Peak(), full / 2.0, 600);
    AudioSystem::Update(0.5f);
    EXPECT_EQ(Peak(), 0);
    EXPECT_TRUE(source.IsPlaying()); // the bed is silenced, not stopped
}

TEST_F(AudioPlayback, OneShotsOverlapWithoutTouchingTheClip)
{
    auto click = AudioClip::FromSamples("click", Tone(2.0f, 0.2f), kRate);
    AudioSource sfx;
    sfx.PlayOneShot(click);
    sfx.PlayOneShot(click);
    EXPECT_EQ(ChannelsPlaying(), 2);
    EXPECT_EQ(sfx.Clip(), nullptr);
    EXPECT_FALSE(sfx.IsPlaying());
    // Each tone peaks near 0.2 x 32767 = 6553, and the peaks add where the waves line up.
    EXPECT_NEAR(Peak(), 2 * 6553, 600); // both sound at once

    click.reset(); // the playing sounds keep the clip alive
    EXPECT_EQ(ChannelsPlaying(), 2);
    // Volume changes also reach one-shots that are already sounding.
    sfx.SetVolume(0.0f);
    EXPECT_EQ(Peak(), 0);
}

TEST_F(AudioPlayback, PlayingCountTellsWhatASourceSounds)
{
    auto bed = AudioClip::FromSamples("bed", Tone(2.0f, 0.1f), kRate);
    auto click = AudioClip::FromSamples("click", Tone(2.0f, 0.1f), kRate);
    AudioSource source, other;
    EXPECT_EQ(source.PlayingCount(), 0);
    source.SetClip(bed);
    source.Play();
    source.PlayOneShot(click);
    source.PlayOneShot(click);
    other.PlayOneShot(click);
    // One clip and two one-shots. The click played by `other` is left out, even though it is the
    // same clip, and passing a clip narrows the count to it.
    EXPECT_EQ(source.PlayingCount(), 3);
    EXPECT_EQ(source.PlayingCount(bed.get()), 1);
    EXPECT_EQ(source.PlayingCount(click.get()), 2);
    EXPECT_EQ(other.PlayingCount(bed.get()), 0);
    source.Stop(); // one-shots play on
    EXPECT_EQ(source.PlayingCount(), 2);
    EXPECT_EQ(source.PlayingCount(bed.get()), 0);
}

TEST_F(AudioPlayback, SoundsBeyondTheChannelsAreDropped)
{
    auto click = AudioClip::FromSamples("click", Tone(2.0f, 0.01f), kRate);
    AudioSource sfx;
    for (int i = 0; i < AudioSystem::CHANNEL_COUNT + 3; ++i)
    {
        sfx.PlayOneShot(click);
    }
    EXPECT_EQ(ChannelsPlaying(), AudioSystem::CHANNEL_COUNT);
    // With no channel free, a source's own clip is dropped like a one-shot: it does not wait for a
    // channel or take one from a playing sound.
    AudioSource music;
    music.SetClip(click);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioPlayback, SourcesStopWhatTheyPlayWhenDestroyed)
{
    auto clip = AudioClip::FromSamples("tone", Tone(2.0f, 0.5f), kRate);
    {
        // The inner scope destroys the source while `clip` is still alive, so the channels go
        // quiet because of the source and not because the clip went away.
        AudioSource source;
        source.SetClip(clip);
        source.Play();
        source.PlayOneShot(clip);
        EXPECT_EQ(ChannelsPlaying(), 2);
    }
    EXPECT_EQ(ChannelsPlaying(), 0);
}

TEST_F(AudioPlayback, ADeactivatedSourceFallsSilent)
{
    HeadlessHost host;
    auto clip = AudioClip::FromSamples("tone", Tone(2.0f, 0.5f), kRate);
    GameObject* panel = GameObject::Create("Panel");
    auto* source = panel->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip);
    host.Step();
    EXPECT_EQ(ChannelsPlaying(), 2);
    // Takes effect without another step, and silences the one-shot too, which Stop would leave
    // playing.
    panel->SetActive(false);
    EXPECT_EQ(ChannelsPlaying(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioPlayback, ShortClipEndsUnlessItLoops)
{
    auto blip = AudioClip::FromSamples("blip", Tone(0.02f, 0.5f), kRate);
    AudioSource once, looping;
    once.SetClip(blip);
    looping.SetClip(blip);
    looping.SetLoop(true);
    once.Play();
    looping.Play();
    // Waiting for mixed buffers instead of a fixed time ties the wait to what the device has
    // really played.
    WaitMixes(6); // well beyond the clip's 20 ms
    AudioSystem::Update(0.016f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_EQ(ChannelsPlaying(), 1);
}

TEST_F(AudioPlayback, PlayRestartsAndANewClipStopsTheOld)
{
    auto first = AudioClip::FromSamples("first", Tone(2.0f, 0.5f), kRate);
    auto second = AudioClip::FromSamples("second", Tone(2.0f, 0.5f), kRate);
    AudioSource source;
    source.SetClip(first);
    source.Play();
    // A second Play reuses the source's place instead of layering the clip over itself, hence one
    // channel and not two.
    source.Play();
    EXPECT_EQ(ChannelsPlaying(), 1);
    source.SetClip(second);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(ChannelsPlaying(), 0);
}

TEST_F(AudioPlayback, LoadsWavBytesAndRefusesGarbage)
{
    Engine::ScopedLogCapture log;
    auto clip = AudioClip::Load("beep.wav", Wav(Tone(0.5f, 0.5f), kRate));
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Begins with the right four letters, so checking those alone would not be enough to refuse
    // it.
    EXPECT_EQ(AudioClip::Load("noise.wav", "RIFF, but not really a sound file"), nullptr);
    EXPECT_TRUE(log.Contains("noise.wav"));
    EXPECT_EQ(AudioClip::Load("empty.wav", ""), nullptr);
    EXPECT_TRUE(log.Contains("empty.wav"));
}

TEST_F(AudioPlayback, LoadsShippedFilesInsideTheDataFolderOnly)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("bb-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Sounds");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(folder / "Sounds" / "click.wav", std::ios::binary) << Wav(Tone(0.1f, 0.5f), kRate);
    // The data path is shared by the whole process, so it is saved here and put back at the end.
    const auto previous = Application::DataPath();
    Application::SetDataPath(folder);
    Engine::ScopedLogCapture log;

    auto clip = AudioClip::LoadDataFile("Sounds/click.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Sounds/click.wav");
    EXPECT_EQ(AudioClip::LoadDataFile("Sounds/missing.wav"), nullptr);
    EXPECT_EQ(AudioClip::LoadDataFile("../Sounds/click.wav"), nullptr);
    EXPECT_TRUE(log.Contains("Sounds/missing.wav"));
    EXPECT_TRUE(log.Contains("../Sounds/click.wav"));

    // On demand: read now, decoded when first played.
    auto later = AudioClip::LoadDataFileOnDemand("Sounds/click.wav");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Name(), "Sounds/click.wav");
    // Has to be read before Chunk is called: the length is 0 until that call decodes the bytes,
    // and 0.1 s afterwards.
    EXPECT_EQ(later->Length(), 0.0f);
    ASSERT_NE(later->Chunk(), nullptr);
    EXPECT_NEAR(later->Length(), 0.1f, 0.01f);
    EXPECT_EQ(AudioClip::LoadDataFileOnDemand("Sounds/missing.wav"), nullptr);
    std::ofstream(folder / "Sounds" / "noise.wav", std::ios::binary) << "RIFF, but not really a sound file";
    // Bad content is not noticed at loading, so the clip is not null; the failure shows at the
    // first Chunk call, which logs the file name.
    auto noise = AudioClip::LoadDataFileOnDemand("Sounds/noise.wav");
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(noise->Chunk(), nullptr);
    EXPECT_TRUE(log.Contains("Sounds/noise.wav"));

    Application::SetDataPath(previous);
    std::filesystem::remove_all(folder);
}

TEST_F(AudioPlayback, ClipsOfAnEarlierDeviceStaySilent)
{
    auto clip = AudioClip::FromSamples("old", Tone(1.0f, 0.5f), kRate);
    // The device is closed in mid-test, so the hook is removed first, as in TearDown. It is not
    // put back, which is why the test asks IsPlaying and does not measure a peak.
    Mix_SetPostMix(nullptr, nullptr);
    AudioSystem::Close();
    // The clip object outlives the device but loses its playable data, and opening a new device
    // does not bring it back.
    EXPECT_EQ(clip->Chunk(), nullptr);
    ASSERT_TRUE(AudioSystem::Open());
    AudioSource source;
    source.SetClip(clip);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioWithoutDevice, EverythingIsSilentAfterOneWarning)
{
    AudioSystem::Close();
    // SDL knows no driver by this name, so opening fails whatever hardware the machine has.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Engine::ScopedLogCapture log;

    EXPECT_FALSE(AudioSystem::Open());
    auto clip = AudioClip::FromSamples("tone", Tone(0.5f, 0.5f), kRate);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Chunk(), nullptr);
    // The length of a generated clip follows from its samples and rate, so it is known without a
    // device.
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);
    auto loaded = AudioClip::Load("beep.wav", Wav(Tone(0.1f, 0.5f), kRate));
    ASSERT_NE(loaded, nullptr);

    AudioMixer mixer;
    auto group = mixer.AddGroup("Sfx");
    AudioSource source;
    source.SetOutputGroup(group);
    source.SetClip(clip);
    source.Play();
    source.PlayOneShot(loaded);
    source.SetVolume(0.5f);
    AudioSystem::Update(0.016f);
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(AudioSystem::DeviceFormat().has_value());

    // The failed open and all the calls after it add up to a single warning, so a machine without
    // sound does not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    AudioSystem::Close();
}
} // namespace
