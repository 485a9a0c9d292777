// The shipped sounds as the game decodes them: lengths, levels, no clipping, no holes, and
// music loops that join without a click.

#include "AudioTestSupport.h"
#include "engine/services/Application.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace Vantrel;

namespace
{
// Built from the source tree's path given at compile time, so the tests do not depend on the
// directory they are run from.
const std::filesystem::path CONTENT = std::filesystem::path(BB_SOURCE_DIR) / "content";

// Turns an amplitude into decibels relative to full scale: 1.0 gives 0 and 0.5 about -6. Silence
// gets -200, because the logarithm of 0 is minus infinity.
double Db(double amplitude)
{
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0;
}

// Mono samples in [-1, 1] of a clip decoded into the device format (16-bit, channels mixed).
struct Decoded
{
    std::vector<double> Samples;
    int Rate = 0;

    // Divides by Rate, so it needs a clip that was decoded; the fixture checks this before a test
    // body runs.
    double Seconds(std::size_t samples) const { return static_cast<double>(samples) / Rate; }
    double Length() const { return Seconds(Samples.size()); }

    // The range is half open, and an empty one gives 0.
    double Peak(std::size_t from, std::size_t to) const
    {
        double peak = 0.0;
        for (std::size_t i = from; i < to; ++i)
        {
            peak = std::max(peak, std::fabs(Samples[i]));
        }
        return peak;
    }
    double Rms(std::size_t from, std::size_t to) const
    {
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i)
        {
            sum += Samples[i] * Samples[i];
        }
        // The check keeps an empty range from dividing by zero.
        return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
    }
};

// Reads the mixer's own buffer, so the tests measure what is played and not what the file holds.
// With no open device, another sample format or no chunk, the result is empty with a rate of 0,
// which the caller must check.
Decoded Decode(const Engine::AudioClip& clip)
{
    Decoded decoded;
    const auto format = Engine::AudioSystem::DeviceFormat();
    const Mix_Chunk* chunk = clip.Chunk();
    if (!format || format->Format != AUDIO_S16SYS || chunk == nullptr)
    {
        return decoded;
    }
    decoded.Rate = format->Frequency;
    const auto* data = reinterpret_cast<const Sint16*>(chunk->abuf);
    // The buffer length is in bytes. In 16-bit stereo a frame takes 4 of them, so 400 bytes are
    // 100 frames.
    const std::size_t frames = chunk->alen / static_cast<std::size_t>(format->BytesPerFrame());
    decoded.Samples.resize(frames);
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        double sum = 0.0;
        for (int channel = 0; channel < format->Channels; ++channel)
        {
            // Samples are interleaved: with two channels, frame 3 is found at positions 6 and 7.
            sum +=
                data[frame * static_cast<std::size_t>(format->Channels) + static_cast<std::size_t>(channel)];
        }
        // Averages the channels and scales by the size of the most negative 16-bit value, so
        // -32768 becomes exactly -1.
        decoded.Samples[frame] = sum / format->Channels / 32768.0;
    }
    return decoded;
}

struct Limits
{
    double MinSeconds;
    double MaxSeconds;
};

Limits LimitsOf(AudioClipKind kind)
{
    switch (kind)
    {
    case AudioClipKind::Effect:
    case AudioClipKind::BoardEffect:
        return {0.05, 0.4};
    case AudioClipKind::MusicLoop:
        return {20.0, 90.0}; // 16 to 32 bars at a moderate tempo
    case AudioClipKind::Jingle:
        return {1.0, 5.0};
    }
    // For a kind the switch does not know, an upper limit of 0 s makes the length test fail for
    // any clip with samples.
    return {0.0, 0.0};
}

// Loads and decodes one listed file for each test, so a failure names the file concerned.
class ShippedClip : public testing::TestWithParam<AudioClipFile>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Engine::AudioSystem::Open());
        const auto previous = Engine::Application::DataPath();
        Engine::Application::SetDataPath(CONTENT);
        auto clip = Engine::AudioClip::LoadDataFile(GetParam().Path);
        // Put back before the assertion, which would leave SetUp at once and keep the changed path
        // for later tests.
        Engine::Application::SetDataPath(previous);
        ASSERT_NE(clip, nullptr) << GetParam().Path;
        sound = Decode(*clip);
        ASSERT_FALSE(sound.Samples.empty()) << GetParam().Path;
    }

    Decoded sound;
};
} // namespace

// Checks length and loudness by kind. Short effects are judged by their peak, which has to lie
// between -4.5 and -1.5 dB; loops and jingles by their average level, between -19.5 and -16.5 dB.
TEST_P(ShippedClip, LengthAndLevel)
{
    const AudioClipKind kind = GetParam().Kind;
    const Limits limits = LimitsOf(kind);
    EXPECT_GE(sound.Length(), limits.MinSeconds);
    EXPECT_LE(sound.Length(), limits.MaxSeconds);

    const double peak = Db(sound.Peak(0, sound.Samples.size()));
    const double rms = Db(sound.Rms(0, sound.Samples.size()));
    EXPECT_LT(peak, -0.5) << "clipping";
    if (kind == AudioClipKind::Effect)
    {
        EXPECT_NEAR(peak, -3.0, 1.5);
    }
    else if (kind == AudioClipKind::BoardEffect)
    {
        // Never louder than the other effects, never too faint to hear over the music.
        EXPECT_LE(peak, -3.0 + 0.5);
        EXPECT_GE(peak, -12.0);
        EXPECT_GE(rms, -30.0);
    }
    else
    {
        EXPECT_NEAR(rms, -18.0, 1.5) << "music sits well under the effects";
        EXPECT_LT(peak, -2.0);
    }
}

// Finds the first and last audible samples and looks for gaps between them. Silence after the last
// one is allowed, except in a music loop, where it would be heard at each repeat.
TEST_P(ShippedClip, SoundsFromTheStartWithoutHoles)
{
    const std::size_t size = sound.Samples.size();
    const auto audible = [&](std::size_t i) { return std::fabs(sound.Samples[i]) > 0.01; }; // -40 dBFS
    std::size_t first = 0;
    while (first < size && !audible(first))
    {
        ++first;
    }
    ASSERT_LT(first, size) << "silent";
    EXPECT_LT(sound.Seconds(first), 0.03) << "starts late";
    std::size_t last = size - 1;
    // Needs no lower bound: the assertion above proved that an audible sample exists, so the
    // search stops there at the latest.
    while (!audible(last))
    {
        --last;
    }
    const std::size_t window = static_cast<std::size_t>(sound.Rate / 10); // 100 ms
    // Windows overlap by half, so a new one starts every 50 ms. A silence of 150 ms is therefore
    // sure to fill a whole window, wherever it begins, and one shorter than 100 ms never does.
    for (std::size_t at = first; at + window <= last; at += window / 2)
    {
        ASSERT_GT(Db(sound.Peak(at, at + window)), -50.0) << "a hole at " << sound.Seconds(at) << " s";
    }
    if (GetParam().Kind == AudioClipKind::MusicLoop)
    {
        EXPECT_GT(sound.Seconds(last), sound.Length() - 0.1) << "the loop ends in silence";
    }
}

using ShippedLoop = ShippedClip;

// The alias gives this test a suite name of its own on the same fixture, so it can be instantiated
// with the music loops alone.
TEST_P(ShippedLoop, JoinsWithoutAClick)
{
    const std::vector<double>& x = sound.Samples;
    const std::size_t size = x.size();
    double sumOfSquares = 0.0;
    for (std::size_t i = 1; i < size; ++i)
    {
        sumOfSquares += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    // The root mean square of the steps between neighbouring samples. The jump from the last
    // sample back to the first may be up to three times that: with a typical step of 0.01, less
    // than 0.03.
    const double typicalStep = std::sqrt(sumOfSquares / static_cast<double>(size - 1));
    EXPECT_LT(std::fabs(x.front() - x.back()), 3.0 * typicalStep)
        << "seam step " << x.front() - x.back() << " against a typical step of " << typicalStep;
}

std::string NameOf(const testing::TestParamInfo<AudioClipFile>& info)
{
    std::string name = std::filesystem::path(info.param.Path).stem().string();
    // GoogleTest names should not contain underscores, so they are removed. Names must also be
    // unique within an instantiation, so two files whose stems differ only by underscores would
    // clash.
    std::erase(name, '_');
    return name;
}

std::vector<AudioClipFile> MusicLoops()
{
    std::vector<AudioClipFile> loops;
    std::copy_if(AUDIO_CLIP_FILES.begin(), AUDIO_CLIP_FILES.end(), std::back_inserter(loops),
                 [](const AudioClipFile& file) { return file.Kind == AudioClipKind::MusicLoop; });
    return loops;
}

// Converts the board's entries to the common file type, so that they go through the same tests as
// the other clips.
std::vector<AudioClipFile> BoardClips()
{
    std::vector<AudioClipFile> clips;
    for (const BoardClipFile& file : BOARD_CLIP_FILES)
    {
        clips.push_back(file.File());
    }
    return clips;
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedClip, testing::ValuesIn(AUDIO_CLIP_FILES), NameOf);
// The prefix differs from the one above, which keeps the two instantiations of the same suite
// apart.
INSTANTIATE_TEST_SUITE_P(Board, ShippedClip, testing::ValuesIn(BoardClips()), NameOf);
INSTANTIATE_TEST_SUITE_P(Content, ShippedLoop, testing::ValuesIn(MusicLoops()), NameOf);

TEST(ShippedAudio, EveryFileIsUsedAndTheFolderStaysSmall)
{
    std::set<std::string> listed;
    for (const AudioClipFile& file : AUDIO_CLIP_FILES)
    {
        listed.insert(file.Path);
    }
    for (const BoardClipFile& file : BOARD_CLIP_FILES)
    {
        listed.insert(file.Path);
    }
    std::uintmax_t bytes = 0;
    // Looks at the folder itself and does not descend into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(CONTENT / "audio"))
    {
        // The listed paths are relative to the content folder, so the entry is made relative too,
        // with forward slashes on every platform.
        const std::string relative = std::filesystem::relative(entry.path(), CONTENT).generic_string();
        EXPECT_TRUE(listed.count(relative) == 1) << relative << " is shipped but not used";
        bytes += entry.file_size();
    }
    EXPECT_LT(bytes, 3u * 1024u * 1024u);
}

TEST(ShippedAudio, BoardClipsStaySmall)
{
    // Many, short and downloaded with the browser build: a few kilobytes each.
    std::uintmax_t bytes = 0;
    for (const BoardClipFile& file : BOARD_CLIP_FILES)
    {
        // Throws when the file does not exist, so a missing clip fails the test as well.
        const auto size = std::filesystem::file_size(CONTENT / file.Path);
        EXPECT_LT(size, 8u * 1024u) << file.Path;
        bytes += size;
    }
    // The total is the tighter limit once there are more than 20 clips, as 20 files of 8 KiB
    // already make 160 KiB.
    EXPECT_LT(bytes, 160u * 1024u);
}
