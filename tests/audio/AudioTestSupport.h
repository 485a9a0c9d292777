#pragma once

#include "audio/AudioManager.h"
#include "audio/AudioManagerBuilder.h"
#include "economy/DataManager.h"
#include "economy/SettingsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/PreferenceStore.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace AudioTests
{

// Every audio test plays through the dummy driver (no sound card, no noise on the desk).
class DummyAudioDriver : public testing::Environment
{
public:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Engine::AudioSystem::Close();
    }
    void TearDown() override { Engine::AudioSystem::Close(); }
};

// A quiet tone of `seconds`: long enough to be still sounding while a test looks.
inline Vantrel::AudioManager::Clip Tone(const char* name, float seconds)
{
    constexpr int RATE = 22050;
    std::vector<float> samples(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        samples[i] = 0.05f * static_cast<float>(std::sin(0.125 * static_cast<double>(i)));
    }
    return Engine::AudioClip::FromSamples(name, samples, RATE);
}

// Test clips in place of the shipped files: effects and jingles of a few seconds, short loops.
inline Vantrel::AudioManager::Clip ToneFor(const Vantrel::AudioClipFile& file)
{
    return Tone(file.Path, file.Kind == Vantrel::AudioClipKind::MusicLoop ? 0.5f : 4.0f);
}

// The settings of a fresh in-memory store.
struct StoredSettings
{
    std::unique_ptr<Engine::PreferenceStore> Store = Engine::PreferenceStore::OpenInMemory();
    Vantrel::DataManager Data{*Store};
    std::unique_ptr<Vantrel::SettingsManager> Settings;

    StoredSettings()
    {
        Data.Initialize();
        Data.LoadPlayerData();
        Settings = std::make_unique<Vantrel::SettingsManager>(Data);
    }
};

// A headless world stepping a quarter of a second per frame, with the audio device open.
class AudioWorld : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Engine::AudioSystem::Open()); }

    // The game's audio manager with test clips, following `settings`.
    Vantrel::AudioManager* MakeManager(Vantrel::SettingsManager* settings)
    {
        Vantrel::AudioManager* manager = Vantrel::CreateAudioManager(nullptr, ToneFor);
        manager->SetSettingsManager(settings);
        return manager;
    }

    Engine::HeadlessHost host{540, 960, 0.25f};
};

} // namespace AudioTests
