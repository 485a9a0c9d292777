#pragma once

#include "audio/AudioManager.h"

#include <array>
#include <functional>

namespace Engine
{
class Transform;
}

namespace Vantrel
{

// What a shipped sound is for (the content checks hold each kind to its own limits).
enum class AudioClipKind
{
    Effect,
    MusicLoop,
    Jingle
};

// A shipped sound: its file in the data folder and the audio manager's field it fills.
struct AudioClipFile
{
    const char* Path;
    AudioClipKind Kind;
    AudioManager::Clip AudioManager::*Field;
};

inline constexpr std::array<AudioClipFile, 10> AUDIO_CLIP_FILES{{
    {"audio/generic_click.ogg", AudioClipKind::Effect, &AudioManager::GenericClick},
    {"audio/positive_click.ogg", AudioClipKind::Effect, &AudioManager::PositiveClick},
    {"audio/negative_click.ogg", AudioClipKind::Effect, &AudioManager::NegativeClick},
    {"audio/panel_show.ogg", AudioClipKind::Effect, &AudioManager::PanelShowSound},
    {"audio/win_panel.ogg", AudioClipKind::Effect, &AudioManager::WinPanelSound},
    {"audio/lose_panel.ogg", AudioClipKind::Effect, &AudioManager::LoosePanelSound},
    {"audio/main_menu_music.ogg", AudioClipKind::MusicLoop, &AudioManager::MainMenuMusic},
    {"audio/gameplay_music.ogg", AudioClipKind::MusicLoop, &AudioManager::GameplayMusic},
    {"audio/win_jingle.ogg", AudioClipKind::Jingle, &AudioManager::WinJingle},
    {"audio/lose_jingle.ogg", AudioClipKind::Jingle, &AudioManager::LooseJingle},
}};

// Makes the clip of a shipped sound.
using AudioClipLoader = std::function<AudioManager::Clip(const AudioClipFile& file)>;
// Loads the file from the data folder (a file that cannot be read is logged: nullptr).
AudioManager::Clip LoadShippedClip(const AudioClipFile& file);

// The audio manager as the persistent scene holds it:
//   "AudioManager" with the AudioManager component, and four children with one source each:
//   "SfxSource" (group "Effects"), "MainMenuMusicSource", "GameplayMusicSource" (looping, groups
//   "MainMenuBed", "GameplayBed") and "ResultMusicSource" (a jingle plays once, group "ResultBed");
//   a mixer with those four groups (the beds silent until a snapshot is blended in, the
//   effects at full volume) and the snapshots "MainMenuMusic", "GameplayMusic" and
//   "ResultMusic", each making its own bed audible and the others silent;
//   the clips of AUDIO_CLIP_FILES, made by `load` (by default from the data folder; a sound
//   whose file cannot be read stays silent).
// The manager registers itself as the instance while this runs (unless one exists already).
AudioManager* CreateAudioManager(Engine::Transform* parent = nullptr,
                                 const AudioClipLoader& load = LoadShippedClip);

} // namespace Vantrel
