/*
 * Checks audio sources as components in a running world: stepping the host at 0.25 s per frame
 * advances mixer blends, and copying an object carries its source's settings. The fixture's group
 * starts silent and its snapshot raises it to 1, so the volume shows how much blend time has
 * passed.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace
{
class AudioSourceComponent : public ::testing::Test
{
protected:
    AudioSourceComponent()
    {
        bed = mixer.AddGroup("Bed", 0.0f);
        mixer.AddSnapshot("Loud", {{"Bed", 1.0f}});
    }

    HeadlessHost host{540, 960, 0.25f};
    AudioMixer mixer;
    std::shared_ptr<AudioMixerGroup> bed;
};

TEST_F(AudioSourceComponent, BlendsAdvanceOncePerFrameWhateverTheNumberOfSources)
{
    for (const char* name : {"Menu", "Game", "Result"})
    {
        GameObject::Create(name)->AddComponent<AudioSource>()->SetOutputGroup(bed);
    }
    mixer.FindSnapshot("Loud")->TransitionTo(1.0f);
    // Two frames give 2 x 0.25 = 0.5. Were each of the three sources to advance the blend, it
    // would already have finished at 1.
    host.Step(2);
    EXPECT_FLOAT_EQ(bed->Volume(), 0.5f);
}

TEST_F(AudioSourceComponent, BlendsRunOnUnscaledTime)
{
    GameObject::Create("Music")->AddComponent<AudioSource>();
    host.GetWorld().SetTimeScale(0.0f); // a paused game still fades its music
    mixer.FindSnapshot("Loud")->TransitionTo(1.0f);
    host.Step(1);
    EXPECT_FLOAT_EQ(bed->Volume(), 0.25f);
}

TEST_F(AudioSourceComponent, ATemplateCopyTakesTheSettings)
{
    const std::vector<float> samples(2205, 0.1f);
    auto clip = AudioClip::FromSamples("hum", samples, 22050);
    GameObject* original = GameObject::Create("Template");
    auto* source = original->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(0.4f);
    source->SetLoop(true);
    source->SetOutputGroup(bed);

    // Given a component, Instantiate returns the matching component of the copy. The clip and
    // group are shared with the original, not duplicated.
    auto* copy = GameObject::Instantiate(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->Clip(), clip);
    EXPECT_FLOAT_EQ(copy->Volume(), 0.4f);
    EXPECT_TRUE(copy->Loop());
    EXPECT_EQ(copy->OutputGroup(), bed);
    EXPECT_FALSE(copy->IsPlaying());
}
} // namespace
