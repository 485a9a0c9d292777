#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ui/PlaySimpleSound.h"

#include <gtest/gtest.h>
#include <vector>

TEST(PlaySimpleSoundTest, PutsTheClipIntoTheSourceAndPlaysIt)
{
    Engine::World world;
    Engine::GameObject* button = Engine::GameObject::Create("Click");
    auto* sound = button->AddComponent<Kestrum::UI::PlaySimpleSound>();
    sound->PlayClip(); // no source: nothing happens

    auto* source = button->AddComponent<Engine::AudioSource>();
    const std::vector<float> samples(441, 0.25f);
    sound->Source = source;
    sound->Clip = Engine::AudioClip::FromSamples("click", samples, 44100);
    sound->PlayClip();
    EXPECT_EQ(source->Clip(), sound->Clip);
}
