/*
 * Checks the game's audio manager in a headless world: its music beds, one-shot effects, jingles
 * and the player's sound switches. The fixture builds a manager on generated tones and hands it
 * settings from an in-memory store; a test then calls the manager or flips a switch, steps frames
 * where time matters, and reads back volumes, clips and playing counts. Two levels are kept apart
 * throughout: switches act on the volume of a source, snapshot blends on the volume of a mixer
 * group. A frame lasts a quarter of a second, so four steps complete a one-second blend. The
 * manager listens to the settings, so they must be detached before they are destroyed.
 */
#include "AudioTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>
#include <utility>
#include <vector>

using namespace Vantrel;
using AudioTests::AudioWorld;

namespace
{
// Initialized before main runs, which registers the environment ahead of the first test.
// GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const g_driver = testing::AddGlobalTestEnvironment(new AudioTests::DummyAudioDriver);

// Reads the level that snapshot blends move. The group found is dereferenced at once, so the name
// must be one that the mixer has.
float GroupVolume(const AudioManager& manager, const char* group)
{
    return manager.AudioMixer->FindGroup(group)->Volume();
}

class AudioManagerTest : public AudioWorld
{
protected:
    void SetUp() override
    {
        AudioWorld::SetUp();
        // The world's SetUp comes first because it opens the audio system that the manager plays
        // through.
        manager = MakeManager(stored.Settings.get());
    }
    // The settings go before the world: let go of them first.
    void TearDown() override { manager->SetSettingsManager(nullptr); }

    // Looks the sources up anew on each call. The effects source is left out, as it follows a
    // different switch.
    std::vector<Engine::AudioSource*> MusicSources() const
    {
        return {manager->MainMenuMusicSource.Get(), manager->GameplayMusicSource.Get(),
                manager->ResultMusicSource.Get()};
    }

    // A member of the derived fixture, so it is destroyed before the host in the base class. This
    // is why TearDown detaches it.
    AudioTests::StoredSettings stored;
    // Not owned here: the fixture never deletes it.
    AudioManager* manager = nullptr;
};
} // namespace

// Starts each kind of music in turn and expects its bed alone to be audible. The cases share one
// manager, so the second and third also prove that the bed before them is faded out.
TEST_F(AudioManagerTest, RegistersAndFindsTheThreeSnapshots)
{
    ASSERT_EQ(AudioManager::Instance(), manager);
    struct Case
    {
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*Play)(AudioManager&);
        std::string_view AudibleBed;
    };
    const Case cases[] = {{[](AudioManager& audio) { audio.PlayMainMenuMusic(); }, "MainMenuBed"},
                          {[](AudioManager& audio) { audio.PlayGameplayMusic(); }, "GameplayBed"},
                          {[](AudioManager& audio) { audio.PlaySuccessMusic(); }, "ResultBed"}};
    for (const Case& entry : cases)
    {
        entry.Play(*manager);
        // Four frames of 0.25 s let the one-second blend finish, so the levels are exactly 1 or 0.
        host.Step(4);
        for (const char* bed : {"MainMenuBed", "GameplayBed", "ResultBed"})
        {
            EXPECT_FLOAT_EQ(GroupVolume(*manager, bed), entry.AudibleBed == bed ? 1.0f : 0.0f)
                << entry.AudibleBed << " " << bed;
        }
    }
}

TEST_F(AudioManagerTest, VolumesFollowTheStoredSwitchesFromTheFirstFrame)
{
    // Changed after the manager received the settings but before any frame has run. The stored
    // value must wait for the first step and then reach the three music sources only.
    stored.Settings->SetMusic(false);
    for (Engine::AudioSource* source : MusicSources())
    {
        EXPECT_FLOAT_EQ(source->Volume(), 1.0f); // as set up until the first frame
    }
    host.Step();
    for (Engine::AudioSource* source : MusicSources())
    {
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    }
    EXPECT_FLOAT_EQ(manager->SfxSource->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, MusicSwitchSilencesTheThreeBedsAtOnceAndRestoresThem)
{
    // The first frame has to pass before the switches act at once, so the tests of immediate
    // changes begin with this step.
    host.Step();
    manager->PlayMainMenuMusic();
    stored.Settings->SetMusic(false); // no frame in between
    for (Engine::AudioSource* source : MusicSources())
    {
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
        // The effective volume is checked as well, since that is the level the source is heard at.
        EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
    }
    EXPECT_TRUE(manager->MainMenuMusicSource->IsPlaying()); // silenced, not stopped
    EXPECT_FLOAT_EQ(manager->SfxSource->Volume(), 1.0f);

    stored.Settings->SetMusic(true);
    for (Engine::AudioSource* source : MusicSources())
    {
        EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    }
}

// The counterpart of the music switch: turning effects off and on moves the effects source, and
// the three beds stay at 1 while it is off.
TEST_F(AudioManagerTest, EffectsSwitchLeavesTheMusicAlone)
{
    host.Step();
    stored.Settings->SetSfx(false);
    EXPECT_FLOAT_EQ(manager->SfxSource->Volume(), 0.0f);
    for (Engine::AudioSource* source : MusicSources())
    {
        EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    }
    stored.Settings->SetSfx(true);
    EXPECT_FLOAT_EQ(manager->SfxSource->Volume(), 1.0f);
}

// Replaces the settings while the game runs. The new ones must take effect without another frame,
// and the former ones must lose their hold on the manager.
TEST_F(AudioManagerTest, SettingsHandedOverLaterApplyAtOnceAndReplaceTheFormer)
{
    host.Step();
    AudioTests::StoredSettings other;
    other.Settings->SetSfx(false);
    manager->SetSettingsManager(other.Settings.get());
    EXPECT_FLOAT_EQ(manager->SfxSource->Volume(), 0.0f);

    // Effects are on in the former settings and off in the new ones, so a volume still at 0 shows
    // which of the two is followed.
    stored.Settings->SetSfx(true); // no longer followed
    EXPECT_FLOAT_EQ(manager->SfxSource->Volume(), 0.0f);
    other.Settings->SetMusic(false);
    EXPECT_FLOAT_EQ(manager->GameplayMusicSource->Volume(), 0.0f);

    // `other` ends with this test body, before TearDown runs, so it has to be detached here. The
    // two counts of 0 confirm that no listener stays behind on it.
    manager->SetSettingsManager(nullptr);
    EXPECT_EQ(other.Settings->OnMusicChanged.ListenerCount(), 0u);
    EXPECT_EQ(other.Settings->OnSfxChanged.ListenerCount(), 0u);
}

TEST_F(AudioManagerTest, WithoutSettingsTheVolumesStayAsSetUp)
{
    manager->SetSettingsManager(nullptr);
    // Called without settings and before the capture begins, so the message expected below has to
    // come from the frame that follows.
    manager->UpdateSettings();
    Engine::ScopedLogCapture log;
    host.Step();
    EXPECT_TRUE(log.Contains("No settings manager"));
    EXPECT_FLOAT_EQ(manager->SfxSource->Volume(), 1.0f);
    // Volumes can still be set directly, without settings. The first argument is for music and the
    // second for effects: the result source drops to 0 and the effects source stays at 1.
    manager->UpdateVolumes(false, true);
    EXPECT_FLOAT_EQ(manager->ResultMusicSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->SfxSource->Volume(), 1.0f);
}

// Follows a blend at its halfway point and at its end. Two frames are 0.5 s of the one second, so
// both groups stand at 0.5; two more bring the menu bed to 0 and the gameplay bed to 1.
TEST_F(AudioManagerTest, EnteringGameplayBlendsOverOneSecondWhileTheMenuBedPlaysOn)
{
    host.Step();
    manager->PlayMainMenuMusic();
    EXPECT_EQ(manager->MainMenuMusicSource->Clip(), manager->MainMenuMusic);
    host.Step(4);
    ASSERT_FLOAT_EQ(GroupVolume(*manager, "MainMenuBed"), 1.0f);

    manager->PlayGameplayMusic();
    EXPECT_TRUE(manager->GameplayMusicSource->IsPlaying());
    EXPECT_EQ(manager->GameplayMusicSource->Clip(), manager->GameplayMusic);
    host.Step(2);
    EXPECT_FLOAT_EQ(GroupVolume(*manager, "MainMenuBed"), 0.5f);
    EXPECT_FLOAT_EQ(GroupVolume(*manager, "GameplayBed"), 0.5f);
    host.Step(2);
    EXPECT_FLOAT_EQ(GroupVolume(*manager, "MainMenuBed"), 0.0f);
    EXPECT_FLOAT_EQ(manager->GameplayMusicSource->EffectiveVolume(), 1.0f);
    // Only the group was faded. The menu source goes on playing its clip unheard.
    EXPECT_TRUE(manager->MainMenuMusicSource->IsPlaying());
    EXPECT_EQ(manager->MainMenuMusicSource->Clip(), manager->MainMenuMusic);
}

// Asking again for music that is already playing must not start it a second time or change its
// clip.
TEST_F(AudioManagerTest, ABedThatIsPlayingKeepsItsClip)
{
    host.Step();
    manager->PlayMainMenuMusic();
    manager->PlayMainMenuMusic();
    EXPECT_EQ(manager->MainMenuMusicSource->PlayingCount(), 1);

    // A foreign clip is put on the gameplay source and started by hand. The manager's request then
    // finds the source playing and has to leave this clip in place, still with one voice.
    auto other = AudioTests::Tone("other", 4.0f);
    manager->GameplayMusicSource->SetClip(other);
    manager->GameplayMusicSource->Play();
    manager->PlayGameplayMusic();
    EXPECT_EQ(manager->GameplayMusicSource->Clip(), other);
    EXPECT_EQ(manager->GameplayMusicSource->PlayingCount(other.get()), 1);
}

// Effects are played on one shared source without cutting each other off, and two plays of the
// same clip count as two voices.
TEST_F(AudioManagerTest, PlaySoundPlaysOneShotsThatOverlap)
{
    host.Step();
    Engine::AudioSource& sfx = *manager->SfxSource;
    manager->PlaySound(SoundType::None);
    EXPECT_EQ(sfx.PlayingCount(), 0);

    manager->PlaySound(SoundType::GenericClick);
    manager->PlaySound(SoundType::PositiveClick);
    EXPECT_EQ(sfx.PlayingCount(), 2);
    EXPECT_EQ(sfx.PlayingCount(manager->GenericClick.get()), 1); // not interrupted
    EXPECT_EQ(sfx.PlayingCount(manager->PositiveClick.get()), 1);
    // One-shots do not become the clip of the source, so it stays empty while they sound.
    EXPECT_EQ(sfx.Clip(), nullptr);
    manager->PlaySound(SoundType::PositiveClick);
    EXPECT_EQ(sfx.PlayingCount(manager->PositiveClick.get()), 2);
}

TEST_F(AudioManagerTest, EachSoundTypeResolvesToItsClip)
{
    // Pairs each sound with a pointer to the manager's field that holds its clip, so one loop can
    // compare them all.
    const std::pair<SoundType, AudioManager::Clip AudioManager::*> table[] = {
        {SoundType::GenericClick, &AudioManager::GenericClick},
        {SoundType::PositiveClick, &AudioManager::PositiveClick},
        {SoundType::NegativeClick, &AudioManager::NegativeClick},
        {SoundType::PanelShow, &AudioManager::PanelShowSound},
        {SoundType::WinPanelShow, &AudioManager::WinPanelSound},
        {SoundType::LoosePanelShow, &AudioManager::LoosePanelSound},
    };
    for (const auto& [type, field] : table)
    {
        // Checked first, because two null clips would also compare equal below.
        ASSERT_NE(manager->*field, nullptr);
        EXPECT_EQ(manager->ResolveClip(type), manager->*field) << static_cast<int>(type);
    }
    // None of these numbers has a clip. Resolving them gives null, and playing them must leave the
    // effects source without a voice.
    for (int number : {0, 7, -1, 100})
    {
        EXPECT_EQ(manager->ResolveClip(static_cast<SoundType>(number)), nullptr) << number;
        manager->PlaySound(static_cast<SoundType>(number));
    }
    EXPECT_EQ(manager->SfxSource->PlayingCount(), 0);
}

// Unlike the beds, the result source changes its clip while it is playing, because winning and
// losing share it. The jingle that was sounding is stopped, not mixed with the new one.
TEST_F(AudioManagerTest, EachResultStartsItsOwnJingle)
{
    host.Step();
    manager->PlayGameplayMusic();
    host.Step(4);
    Engine::AudioSource& result = *manager->ResultMusicSource;

    manager->PlaySuccessMusic();
    EXPECT_EQ(result.Clip(), manager->WinJingle);
    EXPECT_TRUE(result.IsPlaying());
    // One frame is 0.25 s and the test jingle lasts 4 s, so the win jingle is still sounding when
    // the next one is requested.
    host.Step(1);
    manager->PlayLooseMusic(); // the win jingle is still sounding
    EXPECT_EQ(result.Clip(), manager->LooseJingle);
    EXPECT_EQ(result.PlayingCount(manager->LooseJingle.get()), 1);
    EXPECT_EQ(result.PlayingCount(manager->WinJingle.get()), 0);
    host.Step(4);
    EXPECT_FLOAT_EQ(GroupVolume(*manager, "ResultBed"), 1.0f);
    EXPECT_FLOAT_EQ(GroupVolume(*manager, "GameplayBed"), 0.0f);
    EXPECT_TRUE(manager->GameplayMusicSource->IsPlaying());

    // The other jingle has played for only 1 s of its 4 s, so this again replaces a sounding clip.
    // The total of 1 shows that nothing of it is left.
    manager->PlaySuccessMusic();
    EXPECT_EQ(result.PlayingCount(manager->WinJingle.get()), 1);
    EXPECT_EQ(result.PlayingCount(), 1);
}

// Takes away clips first and then whole sources, and expects each request to pass without a sound
// and without a crash.
TEST_F(AudioManagerTest, MissingSourcesAndClipsPlayNothing)
{
    host.Step();
    manager->GenericClick = nullptr;
    manager->PlaySound(SoundType::GenericClick);
    EXPECT_EQ(manager->SfxSource->PlayingCount(), 0);
    manager->GameplayMusic = nullptr;
    manager->PlayGameplayMusic();
    EXPECT_FALSE(manager->GameplayMusicSource->IsPlaying());

    // No frame runs between the destruction and the calls below, so the manager has to notice at
    // once that its sources are gone.
    Engine::GameObject::Destroy(manager->ResultMusicSource->GetGameObject());
    Engine::GameObject::Destroy(manager->SfxSource->GetGameObject());
    manager->PlaySuccessMusic();
    manager->PlaySound(SoundType::PositiveClick);
    manager->UpdateVolumes(false, false);
    host.Step(4);
    EXPECT_FLOAT_EQ(GroupVolume(*manager, "ResultBed"), 1.0f); // the blend still happens
}

TEST_F(AudioManagerTest, ASecondManagerStaysInert)
{
    host.Step();
    // Built while the first manager is alive and given the same settings. The step after it gives
    // the newcomer a first frame, in which it must neither take over the instance nor begin to
    // follow the switches.
    AudioManager* second = MakeManager(stored.Settings.get());
    host.Step();
    EXPECT_EQ(AudioManager::Instance(), manager);
    stored.Settings->SetMusic(false);
    EXPECT_FLOAT_EQ(second->MainMenuMusicSource->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(manager->MainMenuMusicSource->Volume(), 0.0f);
}

// Builds a manager by hand on a mixer that has one snapshot of the three. The two missing ones are
// reported by name when the object becomes active, and a request for one of them leaves the levels
// alone.
TEST_F(AudioWorld, AMixerWithoutASnapshotIsReportedAndThatBlendSkipped)
{
    Engine::GameObject* object = Engine::GameObject::Create("Audio");
    // Kept inactive until the source, the mixer and the log capture are in place, since the
    // snapshots are looked up on activation.
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    manager->SfxSource = object->AddComponent<Engine::AudioSource>(); // sources advance the blends
    manager->AudioMixer = std::make_shared<Engine::AudioMixer>("Partial");
    auto bed = manager->AudioMixer->AddGroup("Bed", 0.0f);
    manager->AudioMixer->AddSnapshot(AudioManager::MAIN_MENU_SNAPSHOT, {{"Bed", 1.0f}});
    Engine::ScopedLogCapture log;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("has no snapshot GameplayMusic"));
    EXPECT_TRUE(log.Contains("has no snapshot ResultMusic"));
    EXPECT_FALSE(log.Contains("has no snapshot MainMenuMusic"));

    manager->PlayMainMenuMusic();
    host.Step(4);
    EXPECT_FLOAT_EQ(bed->Volume(), 1.0f);
    manager->PlayGameplayMusic();
    host.Step(4);
    // The menu blend took the bed from 0 to 1. The gameplay request has no snapshot to go to, so
    // the bed is still at 1 a second later.
    EXPECT_FLOAT_EQ(bed->Volume(), 1.0f);
}

TEST_F(AudioWorld, ABuiltManagerLoadsTheShippedClips)
{
    // The data path is shared by the whole process, so it is changed for the loading only and put
    // back before the first assertion can end the test.
    const auto previous = Engine::Application::DataPath();
    Engine::Application::SetDataPath(std::filesystem::path(BB_SOURCE_DIR) / "content");
    AudioManager* manager = CreateAudioManager();
    Engine::Application::SetDataPath(previous);
    for (const AudioClipFile& file : AUDIO_CLIP_FILES)
    {
        ASSERT_NE(manager->*file.Field, nullptr) << file.Path;
        EXPECT_EQ((manager->*file.Field)->Name(), file.Path);
        // Music decodes when first played.
        EXPECT_EQ((manager->*file.Field)->Length() > 0.0f, file.Kind != AudioClipKind::MusicLoop)
            << file.Path;
        (manager->*file.Field)->Chunk();
        // Chunk() forces the decoding, so music loops have a length from here on. The data path is
        // already restored, so decoding may not depend on it.
        EXPECT_GT((manager->*file.Field)->Length(), 0.0f) << file.Path;
    }
    for (const BoardClipFile& file : BOARD_CLIP_FILES)
    {
        // Board clips are stored by the numeric value of their sound, so the enum's order and the
        // array have to agree.
        const AudioManager::Clip& clip = manager->BoardClips[static_cast<std::size_t>(file.Sound)];
        ASSERT_NE(clip, nullptr) << file.Path;
        EXPECT_EQ(clip->Name(), file.Path);
        EXPECT_GT(clip->Length(), 0.0f) << file.Path; // decoded at start: played at once in play
    }
    EXPECT_TRUE(manager->MainMenuMusicSource->Loop());
    EXPECT_TRUE(manager->GameplayMusicSource->Loop());
    EXPECT_FALSE(manager->ResultMusicSource->Loop());
    EXPECT_FALSE(manager->SfxSource->Loop());
}
