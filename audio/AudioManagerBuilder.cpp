/*
 * Builds the audio manager's object with its mixer, sources and clips, and activates it only when
 * all of them are in place. The mixer comes first because sources are routed to its groups by
 * name. Clips are then filled from two tables, one naming a manager field per file and the other a
 * board sound.
 */
#include "audio/AudioManagerBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel
{

namespace
{
constexpr const char* EFFECTS_GROUP = "Effects";
constexpr const char* MAIN_MENU_GROUP = "MainMenuBed";
constexpr const char* GAMEPLAY_GROUP = "GameplayBed";
constexpr const char* RESULT_GROUP = "ResultBed";

std::shared_ptr<Engine::AudioMixer> CreateMixer()
{
    auto mixer = std::make_shared<Engine::AudioMixer>("AudioMixer");
    mixer->AddGroup(EFFECTS_GROUP, 1.0f);
    const char* const beds[] = {MAIN_MENU_GROUP, GAMEPLAY_GROUP, RESULT_GROUP};
    const char* const snapshots[] = {AudioManager::MAIN_MENU_SNAPSHOT, AudioManager::GAMEPLAY_SNAPSHOT,
                                     AudioManager::RESULT_SNAPSHOT};
    for (const char* bed : beds)
    {
        mixer->AddGroup(bed, 0.0f);
    }
    // Both arrays share one order: snapshot i sets bed i to 1 and the others to 0. For i = 1,
    // GameplayMusic gives MainMenuBed 0, GameplayBed 1 and ResultBed 0. The effects group is in no
    // snapshot, so these lists give it no volume.
    for (std::size_t i = 0; i < std::size(snapshots); ++i)
    {
        std::vector<std::pair<std::string, float>> volumes;
        for (std::size_t j = 0; j < std::size(beds); ++j)
        {
            volumes.emplace_back(beds[j], i == j ? 1.0f : 0.0f);
        }
        mixer->AddSnapshot(snapshots[i], std::move(volumes));
    }
    return mixer;
}

Engine::AudioSource* CreateSource(Engine::GameObject* owner, const char* name, Engine::AudioMixer& mixer,
                                  const char* group, bool loop)
{
    Engine::GameObject* object = Engine::GameObject::Create(name, owner->GetTransform());
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetOutputGroup(mixer.FindGroup(group));
    source->SetLoop(loop);
    return source;
}
} // namespace

// Music decodes when first played, so that start-up does not wait for beds it may not need yet.
AudioManager::Clip LoadShippedClip(const AudioClipFile& file)
{
    // Only MusicLoop is put off; jingles and effects, the board's included, load during this call.
    return file.Kind == AudioClipKind::MusicLoop ? Engine::AudioClip::LoadDataFileOnDemand(file.Path)
                                                 : Engine::AudioClip::LoadDataFile(file.Path);
}

AudioManager* CreateAudioManager(Engine::Transform* parent, const AudioClipLoader& load)
{
    Engine::GameObject* object = Engine::GameObject::Create("AudioManager", parent);
    // OnInstanceAwake reads AudioMixer, so waking before it is assigned would log an error and
    // leave the music without snapshots to blend to.
    object->SetActive(false); // wakes once set up
    auto mixer = CreateMixer();
    auto* manager = object->AddComponent<AudioManager>();
    manager->AudioMixer = mixer;
    manager->SfxSource = CreateSource(object, "SfxSource", *mixer, EFFECTS_GROUP, false);
    manager->MainMenuMusicSource = CreateSource(object, "MainMenuMusicSource", *mixer, MAIN_MENU_GROUP, true);
    manager->GameplayMusicSource = CreateSource(object, "GameplayMusicSource", *mixer, GAMEPLAY_GROUP, true);
    manager->ResultMusicSource = CreateSource(object, "ResultMusicSource", *mixer, RESULT_GROUP, false);
    // Each voice needs a source of its own, since setting a clip cuts off what that source plays.
    for (std::size_t i = 0; i < manager->BoardVoices.size(); ++i)
    {
        const std::string name = "BoardVoice" + std::to_string(i + 1);
        manager->BoardVoices[i] = CreateSource(object, name.c_str(), *mixer, EFFECTS_GROUP, false);
    }
    for (const AudioClipFile& file : AUDIO_CLIP_FILES)
    {
        // Field must not be null here. Only BoardClipFile::File() makes entries without a field,
        // and those go through the next loop.
        manager->*file.Field = load(file);
    }
    for (const BoardClipFile& file : BOARD_CLIP_FILES)
    {
        // The sound's number is the index, so slot 0 (None) stays empty.
        manager->BoardClips[static_cast<std::size_t>(file.Sound)] = load(file.File());
    }
    object->SetActive(true);
    return manager;
}

} // namespace Vantrel
