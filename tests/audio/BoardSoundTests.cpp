// The board's sounds: the voice limit that shares a few voices among many sounds, and the
// manager playing them on its board voices on the effects bus.

#include "AudioTestSupport.h"
#include "audio/VoiceLimiter.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace Vantrel;
using AudioTests::AudioWorld;
using Outcome = VoiceLimiter::Outcome;

namespace
{
// Registered during static initialization, before the first test. GoogleTest owns the object from
// then on.
const auto* const g_driver = testing::AddGlobalTestEnvironment(new AudioTests::DummyAudioDriver);

// One request to the limiter and the answer it should give. Frame and Now are separate because a
// repeat can merge within the same frame or within a short time after it. Seconds is how long the
// sound keeps its voice busy.
struct Ask
{
    BoardSound Sound;
    double Seconds;
    std::uint64_t Frame;
    double Now;
    Outcome Expected;
    int Voice; // the voice expected, -1 for any
};

// Sends the requests in order to one limiter, which remembers what is playing, so each answer
// depends on those before it. The index in the message tells which request of a case went wrong.
void RunAsks(VoiceLimiter& limiter, const std::vector<Ask>& asks, const char* name)
{
    for (std::size_t i = 0; i < asks.size(); ++i)
    {
        const Ask& ask = asks[i];
        const VoiceLimiter::Decision decision = limiter.Request(ask.Sound, ask.Seconds, ask.Frame, ask.Now);
        EXPECT_EQ(decision.What, ask.Expected) << name << ", request " << i;
        if (ask.Voice >= 0)
        {
            EXPECT_EQ(decision.Voice, ask.Voice) << name << ", request " << i;
        }
    }
}
} // namespace

// Each case runs on a limiter with two voices and a merge window of 0.05 s. In the case of the
// ended sound, Swap holds voice 0 from 0.0 to 0.1 and Match1 holds voice 1 from 0.05 to 0.35, so
// at 0.2 only voice 0 is free and Match2 starts there.
TEST(VoiceLimiter, SharesTwoVoicesAsTheRulesSay)
{
    struct Case
    {
        const char* Name;
        std::vector<Ask> Asks;
    };
    // Merging compares times: a repeat at 1.01 is 0.01 s after the first and joins it, while one
    // at 1.1 is 0.1 s later and starts on voice 1. Stealing renews a voice's age: once Match3 has
    // taken voice 0 at 0.2, voice 1, started at 0.1, is the older one and goes to Match4. A low
    // priority loses its voice even when it is the newer, as CoinTick does.
    const Case cases[] = {
        {"the same sound twice in a frame plays once",
         {{BoardSound::Match1, 0.3, 5, 1.0, Outcome::Started, 0},
          {BoardSound::Match1, 0.3, 5, 1.0, Outcome::Merged, 0},
          {BoardSound::Match2, 0.3, 5, 1.0, Outcome::Started, 1}}},
        {"the same sound in the next frame but within the window merges too",
         {{BoardSound::Match1, 0.3, 5, 1.0, Outcome::Started, 0},
          {BoardSound::Match1, 0.3, 6, 1.01, Outcome::Merged, 0},
          {BoardSound::Match1, 0.3, 9, 1.1, Outcome::Started, 1}}},
        {"an ended sound frees its voice",
         {{BoardSound::Swap, 0.1, 1, 0.0, Outcome::Started, 0},
          {BoardSound::Match1, 0.3, 2, 0.05, Outcome::Started, 1},
          {BoardSound::Match2, 0.3, 3, 0.2, Outcome::Started, 0}}},
        {"with both busy, an equal priority cuts off the older",
         {{BoardSound::Match1, 0.3, 1, 0.0, Outcome::Started, 0},
          {BoardSound::Match2, 0.3, 2, 0.1, Outcome::Started, 1},
          {BoardSound::Match3, 0.3, 3, 0.2, Outcome::Stolen, 0},
          {BoardSound::Match4, 0.3, 4, 0.25, Outcome::Stolen, 1}}},
        {"a higher priority cuts off the lowest, whatever its age",
         {{BoardSound::Match1, 0.3, 1, 0.0, Outcome::Started, 0},
          {BoardSound::CoinTick, 0.3, 2, 0.1, Outcome::Started, 1},
          {BoardSound::LineBombFired, 0.3, 3, 0.15, Outcome::Stolen, 1}}},
        {"a lower priority is dropped and the voices play on",
         {{BoardSound::Star1, 0.3, 1, 0.0, Outcome::Started, 0},
          {BoardSound::LineBombFired, 0.3, 2, 0.1, Outcome::Started, 1},
          {BoardSound::Match1, 0.3, 3, 0.15, Outcome::Dropped, -1},
          {BoardSound::Star2, 0.3, 4, 0.2, Outcome::Stolen, 1}}},
        {"nothing is asked for with None",
         {{BoardSound::None, 0.3, 1, 0.0, Outcome::Dropped, -1},
          {BoardSound::Swap, 0.3, 1, 0.0, Outcome::Started, 0}}},
    };
    for (const Case& entry : cases)
    {
        // A new limiter for each case, so no busy voice carries over and numbering starts again at
        // voice 0.
        VoiceLimiter limiter(2, 0.05);
        RunAsks(limiter, entry.Asks, entry.Name);
    }
}

// Puts a long cascade on four voices. Requests come every 0.06 s and each sound lasts 0.3 s, so
// the fifth, at 0.24 s, finds all four voices busy and has to take one over.
TEST(VoiceLimiter, ACascadeOfTwentyMatchesIsNeverMoreThanItsVoices)
{
    VoiceLimiter limiter(4, 0.05);
    int started = 0;
    // Twenty removals over 1.2 s (further apart than the merge window), the pass (and so the
    // pitch) rising every five.
    for (int i = 0; i < 20; ++i)
    {
        const double now = 0.06 * i;
        // Integer division gives pass 1 for requests 0 to 4, pass 2 for 5 to 9, and so on up to
        // pass 4.
        const auto decision = limiter.Request(MatchSound(1 + i / 5), 0.3, static_cast<std::uint64_t>(i), now);
        // The conditional binds more loosely than the comparisons, so 1 is added when either
        // outcome holds. Merged and dropped requests add nothing.
        started += decision.What == Outcome::Started || decision.What == Outcome::Stolen ? 1 : 0;
        EXPECT_LE(limiter.BusyCount(now), 4);
    }
    EXPECT_EQ(started, 20); // each cut off the oldest: the newest pitch is always heard
    limiter.Clear();
    // The last sounds began shortly before and after 1.0 s and would last beyond it, so the 0 here
    // comes from Clear and not from sounds that ended.
    EXPECT_EQ(limiter.BusyCount(1.0), 0);
    // A limiter without any voice is refused when it is built.
    EXPECT_THROW(VoiceLimiter(0), std::invalid_argument);
}

// Both helpers clamp their number: pass 0 gives the first match sound and pass 40 the sixth, and a
// seventh star gives the third star's sound. The priorities rise from coin ticks over matches and
// bombs to stars.
TEST(BoardSounds, HelpersPickTheRisingClipsAndPrioritiesAreOrdered)
{
    EXPECT_EQ(MatchSound(0), BoardSound::Match1);
    EXPECT_EQ(MatchSound(1), BoardSound::Match1);
    EXPECT_EQ(MatchSound(4), BoardSound::Match4);
    EXPECT_EQ(MatchSound(40), BoardSound::Match6);
    EXPECT_EQ(StarSound(1), BoardSound::Star1);
    EXPECT_EQ(StarSound(3), BoardSound::Star3);
    EXPECT_EQ(StarSound(7), BoardSound::Star3);
    EXPECT_LT(PriorityOf(BoardSound::CoinTick), PriorityOf(BoardSound::Match1));
    EXPECT_LT(PriorityOf(BoardSound::Match1), PriorityOf(BoardSound::RectBombFired));
    EXPECT_LT(PriorityOf(BoardSound::RectBombFired), PriorityOf(BoardSound::Star1));
    // Walks the sounds by number from 1 up to the count, so a new sound without a priority of 0 or
    // more fails here.
    for (std::size_t i = 1; i < BOARD_SOUND_COUNT; ++i)
    {
        EXPECT_GE(PriorityOf(static_cast<BoardSound>(i)), 0) << i;
    }
}

// Insertion reports false for a duplicate, so no sound and no path may appear twice. With None
// excluded as well, a size of one less than the count means that no sound is missing.
TEST(BoardSounds, EverySoundHasExactlyOneShippedFile)
{
    std::set<BoardSound> listed;
    std::set<std::string> paths;
    for (const BoardClipFile& file : BOARD_CLIP_FILES)
    {
        EXPECT_TRUE(listed.insert(file.Sound).second) << file.Path;
        EXPECT_TRUE(paths.insert(file.Path).second) << file.Path;
        EXPECT_NE(file.Sound, BoardSound::None) << file.Path;
    }
    EXPECT_EQ(listed.size(), BOARD_SOUND_COUNT - 1);
}

namespace
{
// A manager whose board voices play test tones of four seconds. A first frame has already run, so
// the stored switches are in effect when a test begins.
class BoardVoicesTest : public AudioWorld
{
protected:
    void SetUp() override
    {
        AudioWorld::SetUp();
        manager = MakeManager(stored.Settings.get());
        host.Step();
    }
    // The settings are destroyed before the world in the base class, so the manager has to stop
    // following them here.
    void TearDown() override { manager->SetSettingsManager(nullptr); }

    // Adds up what plays on the board voices alone; the buttons' source is not counted. Each voice
    // is dereferenced, so this is for tests in which the voices still exist.
    int Sounding() const
    {
        int count = 0;
        for (const auto& voice : manager->BoardVoices)
        {
            count += voice->PlayingCount();
        }
        return count;
    }

    AudioTests::StoredSettings stored;
    AudioManager* manager = nullptr;
};
} // namespace

TEST_F(BoardVoicesTest, EachBoardSoundResolvesToItsClipOnTheEffectsBus)
{
    for (const BoardClipFile& file : BOARD_CLIP_FILES)
    {
        const AudioManager::Clip clip = manager->ResolveBoardClip(file.Sound);
        ASSERT_NE(clip, nullptr) << file.Path;
        EXPECT_EQ(clip->Name(), file.Path);
    }
    // Values on both sides of the valid range, the count itself included. They resolve to no clip,
    // and a request for one is dropped before it takes a voice.
    for (int number : {0, -1, static_cast<int>(BOARD_SOUND_COUNT), 1000})
    {
        EXPECT_EQ(manager->ResolveBoardClip(static_cast<BoardSound>(number)), nullptr) << number;
        EXPECT_EQ(manager->PlayBoardSound(static_cast<BoardSound>(number)).What, Outcome::Dropped);
    }
    for (const auto& voice : manager->BoardVoices)
    {
        ASSERT_NE(voice.Get(), nullptr);
        // Sharing the output group of the effects source is what puts the board voices on the
        // effects bus.
        EXPECT_EQ(voice->OutputGroup(), manager->SfxSource->OutputGroup());
        EXPECT_FALSE(voice->Loop());
    }
    EXPECT_EQ(Sounding(), 0);
}

// Asks for sixty sounds in twenty frames. Of the three in a frame, the first starts and the other
// two merge with it; from the fifth frame on, a new sound has to take over a busy voice.
TEST_F(BoardVoicesTest, ACascadeSoundsOnFourVoicesAtMostAndMergesWhatStartsTogether)
{
    for (int frame = 0; frame < 20; ++frame)
    {
        // Every frame three blocks of one match leave together, and the pass rises.
        for (int block = 0; block < 3; ++block)
        {
            // The pass goes up to 20, but the sound stops rising at Match6, which is reached in
            // the sixth frame.
            manager->PlayBoardSound(MatchSound(1 + frame));
        }
        EXPECT_LE(Sounding(), AudioManager::BOARD_VOICE_COUNT);
        if (frame == 0)
        {
            EXPECT_EQ(Sounding(), 1) << "three identical sounds in one frame are one";
        }
        host.Step(); // a quarter of a second: the test clips are four seconds long
    }
    EXPECT_EQ(Sounding(), AudioManager::BOARD_VOICE_COUNT);
    // The newest sounds are the ones heard.
    std::set<const Engine::AudioClip*> playing;
    // Collects clips rather than voices. By now several voices may hold the same clip, so the set
    // can be smaller than the number of voices.
    for (const auto& voice : manager->BoardVoices)
    {
        playing.insert(voice->Clip().get());
    }
    EXPECT_EQ(playing.count(manager->ResolveBoardClip(BoardSound::Match6).get()), 1u);
    EXPECT_EQ(manager->SfxSource->PlayingCount(), 0) << "the buttons' source keeps its own voices";
}

// Turning effects off mutes the voices but does not stop them: the sound that began before the
// switch still counts as playing after effects are turned on again.
TEST_F(BoardVoicesTest, TheSoundSwitchSilencesTheBoardVoices)
{
    manager->PlayBoardSound(BoardSound::LineBombFired);
    stored.Settings->SetSfx(false);
    for (const auto& voice : manager->BoardVoices)
    {
        EXPECT_FLOAT_EQ(voice->EffectiveVolume(), 0.0f);
    }
    stored.Settings->SetSfx(true);
    for (const auto& voice : manager->BoardVoices)
    {
        EXPECT_FLOAT_EQ(voice->EffectiveVolume(), 1.0f) << "never above the effects' level";
    }
    EXPECT_EQ(Sounding(), 1);
}

// The event tells what the game asked for, not what was heard. The second Swap merges and CoinTick
// has no clip, yet both are recorded, in order, while a single voice sounds.
TEST_F(BoardVoicesTest, EveryRequestIsReportedEvenWhenMergedOrDropped)
{
    std::vector<BoardSound> asked;
    // A local listener that writes into `asked`. It has to be removed before the test ends, as the
    // manager outlives both.
    struct Recorder
    {
        std::vector<BoardSound>* Into;
        void Record(BoardSound sound) { Into->push_back(sound); }
    } recorder{&asked};
    manager->OnBoardSoundRequested.AddListener(&recorder, &Recorder::Record);
    manager->PlayBoardSound(BoardSound::Swap);
    manager->PlayBoardSound(BoardSound::Swap);
    // Without its clip, a valid sound is dropped like an unknown one.
    manager->BoardClips[static_cast<std::size_t>(BoardSound::CoinTick)] = nullptr;
    EXPECT_EQ(manager->PlayBoardSound(BoardSound::CoinTick).What, Outcome::Dropped);
    EXPECT_EQ(asked, (std::vector<BoardSound>{BoardSound::Swap, BoardSound::Swap, BoardSound::CoinTick}));
    EXPECT_EQ(Sounding(), 1);
    manager->OnBoardSoundRequested.RemoveListener(&recorder, &Recorder::Record);
}

// Once its voices are destroyed, a request must not crash and must not fall back on the buttons'
// source. Setting the volumes has to cope with the missing voices too.
TEST_F(BoardVoicesTest, MissingVoicesPlayNothing)
{
    for (const auto& voice : manager->BoardVoices)
    {
        Engine::GameObject::Destroy(voice->GetGameObject());
    }
    host.Step();
    manager->PlayBoardSound(BoardSound::Star1);
    manager->UpdateVolumes(true, false);
    EXPECT_EQ(manager->SfxSource->PlayingCount(), 0);
}
