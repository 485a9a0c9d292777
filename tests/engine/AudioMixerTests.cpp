/*
 * Checks how mixer groups get their volumes from named snapshots and how a source's loudness
 * follows its group. A transition sets a target blend; later updates, given a frame time, move the
 * volumes towards it, while a duration of zero applies it at once. The fixture starts with the
 * menu group audible, and the expected figures are worked out from there.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;

namespace
{
// Three music beds, each made audible by its own snapshot.
class AudioMixerTest : public ::testing::Test
{
protected:
    AudioMixerTest()
    {
        // The second argument is both the starting volume and the value a group takes under a
        // snapshot that leaves it out.
        menu = mixer.AddGroup("Menu", 1.0f);
        game = mixer.AddGroup("Game", 0.0f);
        result = mixer.AddGroup("Result", 0.0f);
        mixer.AddSnapshot("MainMenuMusic", {{"Menu", 1.0f}, {"Game", 0.0f}, {"Result", 0.0f}});
        mixer.AddSnapshot("GameplayMusic", {{"Menu", 0.0f}, {"Game", 1.0f}, {"Result", 0.0f}});
        mixer.AddSnapshot("ResultMusic", {{"Menu", 0.0f}, {"Game", 0.2f}, {"Result", 1.0f}});
    }

    AudioMixer mixer{"Music"};
    std::shared_ptr<AudioMixerGroup> menu, game, result;
};

TEST_F(AudioMixerTest, FindsSnapshotsAndGroupsByName)
{
    ASSERT_NE(mixer.FindSnapshot("GameplayMusic"), nullptr);
    EXPECT_EQ(mixer.FindSnapshot("GameplayMusic")->Name(), "GameplayMusic");
    EXPECT_EQ(mixer.FindSnapshot("gameplaymusic"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Game"), game);
    EXPECT_EQ(mixer.FindGroup("Nothing"), nullptr);
    // Names are unique among groups and among snapshots; a duplicate throws.
    EXPECT_THROW(mixer.AddGroup("Game"), std::invalid_argument);
    EXPECT_THROW(mixer.AddSnapshot("ResultMusic", {}), std::invalid_argument);
}

TEST_F(AudioMixerTest, BlendsLinearlyOverTheGivenTime)
{
    mixer.FindSnapshot("GameplayMusic")->TransitionTo(1.0f);
    EXPECT_TRUE(mixer.IsTransitioning());
    EXPECT_FLOAT_EQ(menu->Volume(), 1.0f); // nothing moves before the first frame

    mixer.Update(0.25f);
    EXPECT_FLOAT_EQ(menu->Volume(), 0.75f);
    EXPECT_FLOAT_EQ(game->Volume(), 0.25f);

    mixer.Update(0.5f);
    EXPECT_FLOAT_EQ(menu->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(game->Volume(), 0.75f);

    mixer.Update(0.5f); // overshooting frame lands exactly on the snapshot
    EXPECT_FLOAT_EQ(menu->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(game->Volume(), 1.0f);
    EXPECT_FALSE(mixer.IsTransitioning());
}

TEST_F(AudioMixerTest, ANewTransitionStartsFromTheCurrentVolumes)
{
    mixer.FindSnapshot("GameplayMusic")->TransitionTo(1.0f);
    mixer.Update(0.5f);
    mixer.FindSnapshot("MainMenuMusic")->TransitionTo(1.0f);
    // Both volumes stood at 0.5 when the second blend took over. Half of the way from there to the
    // menu snapshot gives 0.5 + 0.25 = 0.75 for the menu and 0.25 for the game.
    mixer.Update(0.5f);
    EXPECT_FLOAT_EQ(menu->Volume(), 0.75f);
    EXPECT_FLOAT_EQ(game->Volume(), 0.25f);
}

TEST_F(AudioMixerTest, WeightsMixSnapshots)
{
    AudioMixerSnapshot* const snapshots[] = {mixer.FindSnapshot("MainMenuMusic"),
                                             mixer.FindSnapshot("ResultMusic")};
    const float weights[] = {3.0f, 1.0f};
    // Weights are divided by their sum, giving 3/4 and 1/4 here. The game group gets 3/4 x 0 + 1/4
    // x 0.2 = 0.05.
    mixer.TransitionToSnapshots(snapshots, weights, 0.0f); // no time: at once
    EXPECT_FLOAT_EQ(menu->Volume(), 0.75f);
    EXPECT_FLOAT_EQ(game->Volume(), 0.05f);
    EXPECT_FLOAT_EQ(result->Volume(), 0.25f);
    EXPECT_FALSE(mixer.IsTransitioning());
}

TEST_F(AudioMixerTest, GroupsASnapshotDoesNotNameTakeTheirDefault)
{
    // Added after the fixture's snapshots, so none of them names it.
    auto ambience = mixer.AddGroup("Ambience", 0.6f);
    mixer.FindSnapshot("GameplayMusic")->TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(ambience->Volume(), 0.6f);
}

TEST_F(AudioMixerTest, RejectsMalformedBlends)
{
    AudioMixer other;
    auto& foreign = other.AddSnapshot("Elsewhere", {});
    AudioMixerSnapshot* const one[] = {mixer.FindSnapshot("GameplayMusic")};
    AudioMixerSnapshot* const wrong[] = {&foreign};
    AudioMixerSnapshot* const none[] = {nullptr};
    const float two[] = {1.0f, 1.0f};
    const float negative[] = {-1.0f};
    const float zero[] = {0.0f};
    const float unit[] = {1.0f};
    // In turn: differing counts, a negative weight, weights that add up to nothing, another
    // mixer's snapshot, and a null one.
    EXPECT_THROW(mixer.TransitionToSnapshots(one, two, 1.0f), std::invalid_argument);
    EXPECT_THROW(mixer.TransitionToSnapshots(one, negative, 1.0f), std::invalid_argument);
    EXPECT_THROW(mixer.TransitionToSnapshots(one, zero, 1.0f), std::invalid_argument);
    EXPECT_THROW(mixer.TransitionToSnapshots(wrong, unit, 1.0f), std::invalid_argument);
    EXPECT_THROW(mixer.TransitionToSnapshots(none, unit, 1.0f), std::invalid_argument);
    EXPECT_FLOAT_EQ(menu->Volume(), 1.0f);
}

TEST_F(AudioMixerTest, TheAudioSystemAdvancesEveryLiveMixer)
{
    mixer.FindSnapshot("ResultMusic")->TransitionTo(2.0f);
    // The test does not pass its mixer in; the static update finds it, and 1 s of a 2 s blend
    // leaves the volume halfway.
    AudioSystem::Update(1.0f);
    EXPECT_FLOAT_EQ(result->Volume(), 0.5f);
}

TEST_F(AudioMixerTest, SourceVolumeIsScaledByItsGroup)
{
    AudioSource source;
    source.SetVolume(0.8f);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.8f);
    source.SetOutputGroup(game);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.0f);
    mixer.FindSnapshot("ResultMusic")->TransitionTo(0.0f);
    // 0.8 x 0.2 = 0.16: the source follows its group's present volume, so no new SetVolume call is
    // needed after a blend.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.16f);
    // Values outside 0 to 1 are clamped to the nearer end, not refused.
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
}
} // namespace
