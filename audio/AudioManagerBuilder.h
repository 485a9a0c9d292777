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
    Jingle,
    // The board's effects: as short as the others, never louder.
    BoardEffect
};

// A shipped sound: its file in the data folder and the audio manager's field it fills
// (nullptr for the board's, which fill BoardClips by BOARD_CLIP_FILES).
struct AudioClipFile
{
    const char* Path;
    AudioClipKind Kind;
    AudioManager::Clip AudioManager::*Field;
};

// A shipped board sound: its file and the sound it is (its place in AudioManager::BoardClips).
struct BoardClipFile
{
    const char* Path;
    BoardSound Sound;

    AudioClipFile File() const { return {Path, AudioClipKind::BoardEffect, nullptr}; }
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

inline constexpr std::array<BoardClipFile, BOARD_SOUND_COUNT - 1> BOARD_CLIP_FILES{{
    {"audio/swap.ogg", BoardSound::Swap},
    {"audio/swap_refused.ogg", BoardSound::SwapRefused},
    {"audio/match_1.ogg", BoardSound::Match1},
    {"audio/match_2.ogg", BoardSound::Match2},
    {"audio/match_3.ogg", BoardSound::Match3},
    {"audio/match_4.ogg", BoardSound::Match4},
    {"audio/match_5.ogg", BoardSound::Match5},
    {"audio/match_6.ogg", BoardSound::Match6},
    {"audio/line_bomb_made.ogg", BoardSound::LineBombMade},
    {"audio/cross_bomb_made.ogg", BoardSound::CrossBombMade},
    {"audio/rect_bomb_made.ogg", BoardSound::RectBombMade},
    {"audio/firecracker_made.ogg", BoardSound::FirecrackerMade},
    {"audio/color_candy_made.ogg", BoardSound::ColorCandyMade},
    {"audio/line_bomb_fired.ogg", BoardSound::LineBombFired},
    {"audio/cross_bomb_fired.ogg", BoardSound::CrossBombFired},
    {"audio/rect_bomb_fired.ogg", BoardSound::RectBombFired},
    {"audio/firecracker_fired.ogg", BoardSound::FirecrackerFired},
    {"audio/color_candy_fired.ogg", BoardSound::ColorCandyFired},
    {"audio/spike_bomb_fired.ogg", BoardSound::SpikeBombFired},
    {"audio/blocker_hit.ogg", BoardSound::BlockerHit},
    {"audio/droppable_collected.ogg", BoardSound::DroppableCollected},
    {"audio/booster_used.ogg", BoardSound::BoosterUsed},
    {"audio/star_1.ogg", BoardSound::Star1},
    {"audio/star_2.ogg", BoardSound::Star2},
    {"audio/star_3.ogg", BoardSound::Star3},
    {"audio/coin_tick.ogg", BoardSound::CoinTick},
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
//   the clips of AUDIO_CLIP_FILES and BOARD_CLIP_FILES, made by `load` (by default from the data folder; a
//   sound whose file cannot be read stays silent).
// The manager registers itself as the instance while this runs (unless one exists already).
AudioManager* CreateAudioManager(Engine::Transform* parent = nullptr,
                                 const AudioClipLoader& load = LoadShippedClip);

} // namespace Vantrel
