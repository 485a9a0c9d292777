/*
 * Turns play requests into work for the audio sources and the mixer. Waking looks up the mixer
 * snapshots, and the first frame ties the volumes to the settings if they have been handed over by
 * then. A music request starts a source and then blends the mixer, while interface effects go
 * straight to one shared source. Board sounds pass through the voice limiter first, which judges
 * voices by the clock that Update advances.
 */
#include "audio/AudioManager.h"

#include "economy/SettingsManager.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "uikit/UiSoundOutput.h"

#include <algorithm>

namespace Vantrel
{

// The limiter is built anew because the copy's clock starts at 0: end times taken from the
// original would keep voices busy against it. The source handles still name the original's sources
// until OnCloned maps them.
AudioManager::AudioManager(const AudioManager& other)
    : Singleton<AudioManager>(other), SfxSource(other.SfxSource),
      MainMenuMusicSource(other.MainMenuMusicSource), GameplayMusicSource(other.GameplayMusicSource),
      ResultMusicSource(other.ResultMusicSource), AudioMixer(other.AudioMixer),
      GenericClick(other.GenericClick), PositiveClick(other.PositiveClick),
      NegativeClick(other.NegativeClick), PanelShowSound(other.PanelShowSound),
      WinPanelSound(other.WinPanelSound), LoosePanelSound(other.LoosePanelSound),
      MainMenuMusic(other.MainMenuMusic), GameplayMusic(other.GameplayMusic), WinJingle(other.WinJingle),
      LooseJingle(other.LooseJingle), BoardVoices(other.BoardVoices), BoardClips(other.BoardClips),
      _boardVoiceLimiter(BOARD_VOICE_COUNT, BOARD_MERGE_WINDOW)
{
}

void AudioManager::OnInstanceAwake()
{
    // The kit's buttons and panels play their effects here while this manager lives.
    SetUiSoundOutput(*this, [this](SoundType type) { PlaySound(type); });
    _snapshotMixer = AudioMixer;
    // Returning here leaves the snapshot pointers null, and BlendTo relies on that: a non-null
    // snapshot implies a non-null _snapshotMixer.
    if (!_snapshotMixer)
    {
        Engine::Log::Error("[AudioManager] No audio mixer is set; the music will not be blended");
        return;
    }
    _mainMenuSnapshot = LookUpSnapshot(MAIN_MENU_SNAPSHOT);
    _gameplaySnapshot = LookUpSnapshot(GAMEPLAY_SNAPSHOT);
    _resultSnapshot = LookUpSnapshot(RESULT_SNAPSHOT);
}

Engine::AudioMixerSnapshot* AudioManager::LookUpSnapshot(const char* name) const
{
    Engine::AudioMixerSnapshot* snapshot = _snapshotMixer->FindSnapshot(name);
    if (snapshot == nullptr)
    {
        Engine::Log::ErrorFormat("[AudioManager] The audio mixer {0} has no snapshot {1}",
                                 _snapshotMixer->Name(), name);
    }
    return snapshot;
}

void AudioManager::Start()
{
    if (Instance() != this)
    {
        return; // an inert second manager
    }
    // Set before the settings check, so that settings handed over later are followed at once by
    // SetSettingsManager. A second manager returns earlier and so never follows any.
    _started = true;
    if (_settings == nullptr)
    {
        Engine::Log::Warning("[AudioManager] No settings manager yet; the volumes stay as set up");
        return;
    }
    FollowSettings();
}

void AudioManager::Update(float)
{
    if (const Engine::World* world = Engine::World::CurrentOrNull())
    {
        // Unscaled time runs on while game time is slowed or paused; otherwise voices would count
        // as busy after their clips had ended.
        _boardClock += world->UnscaledDeltaTime();
    }
}

void AudioManager::SetSettingsManager(SettingsManager* settings)
{
    // Unbinding comes first, as the old settings' events would otherwise go on calling
    // UpdateSettings.
    _settingsBindings.UnbindAll();
    _settings = settings;
    if (_started && _settings != nullptr)
    {
        FollowSettings();
    }
}

void AudioManager::FollowSettings()
{
    // The events report only later changes, so the current switches are applied once by hand. Both
    // events share one handler because it reads both switches again.
    UpdateSettings();
    _settingsBindings.Bind(_settings->OnMusicChanged, this, &AudioManager::UpdateSettings);
    _settingsBindings.Bind(_settings->OnSfxChanged, this, &AudioManager::UpdateSettings);
}

void AudioManager::OnDestroy()
{
    _settingsBindings.UnbindAll();
}

void AudioManager::OnCloned(const Engine::CloneMap& map)
{
    SfxSource = map.Map(SfxSource);
    MainMenuMusicSource = map.Map(MainMenuMusicSource);
    GameplayMusicSource = map.Map(GameplayMusicSource);
    ResultMusicSource = map.Map(ResultMusicSource);
    for (auto& voice : BoardVoices)
    {
        voice = map.Map(voice);
    }
}

void AudioManager::UpdateSettings()
{
    if (_settings != nullptr)
    {
        UpdateVolumes(_settings->GetMusic(), _settings->GetSfx());
    }
}

void AudioManager::UpdateVolumes(bool musicOn, bool sfxOn)
{
    const float music = musicOn ? 1.0f : 0.0f;
    // Muting sets the volume to 0 and stops nothing, so a bed that is switched back on needs no
    // restart.
    for (const auto& source : {MainMenuMusicSource, GameplayMusicSource, ResultMusicSource})
    {
        if (source)
        {
            source->SetVolume(music);
        }
    }
    const float effects = sfxOn ? 1.0f : 0.0f;
    if (SfxSource)
    {
        SfxSource->SetVolume(effects);
    }
    for (const auto& voice : BoardVoices)
    {
        if (voice)
        {
            voice->SetVolume(effects);
        }
    }
}

void AudioManager::StartBed(Engine::AudioSource* source, const Clip& clip)
{
    // A bed that is already playing keeps its position when its screen is shown again; it also
    // keeps its old clip, even if another one is passed.
    if (source == nullptr || !clip || source->IsPlaying())
    {
        return;
    }
    source->SetClip(clip);
    source->Play();
}

void AudioManager::BlendTo(Engine::AudioMixerSnapshot* snapshot)
{
    if (snapshot == nullptr)
    {
        return;
    }
    Engine::AudioMixerSnapshot* const snapshots[] = {snapshot};
    // A single snapshot at full weight makes this a complete move to it, not a mix of several.
    const float weights[] = {1.0f};
    _snapshotMixer->TransitionToSnapshots(snapshots, weights, MUSIC_TRANSITION_TIME);
}

void AudioManager::PlayMainMenuMusic()
{
    StartBed(MainMenuMusicSource.Get(), MainMenuMusic);
    BlendTo(_mainMenuSnapshot);
}

void AudioManager::PlayGameplayMusic()
{
    StartBed(GameplayMusicSource.Get(), GameplayMusic);
    BlendTo(_gameplaySnapshot);
}

void AudioManager::StartJingle(Engine::AudioSource* source, const Clip& clip)
{
    if (source == nullptr || !clip)
    {
        return;
    }
    source->SetClip(clip);
    source->Play();
}

void AudioManager::PlaySuccessMusic()
{
    StartJingle(ResultMusicSource.Get(), WinJingle);
    BlendTo(_resultSnapshot);
}

void AudioManager::PlayLooseMusic()
{
    StartJingle(ResultMusicSource.Get(), LooseJingle);
    BlendTo(_resultSnapshot);
}

void AudioManager::PlaySound(SoundType type)
{
    const Clip clip = ResolveClip(type);
    if (clip && SfxSource)
    {
        SfxSource->PlayOneShot(clip);
    }
}

AudioManager::Clip AudioManager::ResolveClip(SoundType type) const
{
    // There is no default label, so a compiler can warn when a new SoundType has no case. None and
    // values outside the enumeration reach the final return.
    switch (type)
    {
    case SoundType::GenericClick:
        return GenericClick;
    case SoundType::PositiveClick:
        return PositiveClick;
    case SoundType::NegativeClick:
        return NegativeClick;
    case SoundType::PanelShow:
        return PanelShowSound;
    case SoundType::WinPanelShow:
        return WinPanelSound;
    case SoundType::LoosePanelShow:
        return LoosePanelSound;
    case SoundType::None:
        break;
    }
    return nullptr;
}

VoiceLimiter::Decision AudioManager::PlayBoardSound(BoardSound sound)
{
    // Listeners hear of None and of sounds without a clip too, as this comes before the clip
    // check.
    OnBoardSoundRequested.Invoke(sound);
    const Clip clip = ResolveBoardClip(sound);
    if (!clip)
    {
        // The limiter is not asked, so a sound without a clip never occupies a voice.
        return {};
    }
    const Engine::World* world = Engine::World::CurrentOrNull();
    const std::uint64_t frame = world != nullptr ? world->FrameCount() : 0;
    // A length of 0 would make the voice free again at once, and the limiter could neither merge
    // repeats nor count it as busy.
    const double seconds = clip->Length() > 0.0f ? static_cast<double>(clip->Length()) : UNKNOWN_CLIP_SECONDS;
    // Example: a 0.30 s clip started at clock 10.00 holds its voice until 10.30. The same sound at
    // 10.03 in a later frame merges (0.03 is under 0.05); at 10.06 it gets a voice of its own if
    // one is free.
    const VoiceLimiter::Decision decision = _boardVoiceLimiter.Request(sound, seconds, frame, _boardClock);
    if (decision.What == VoiceLimiter::Outcome::Started || decision.What == VoiceLimiter::Outcome::Stolen)
    {
        // The index fits because the limiter is built with BOARD_VOICE_COUNT, the size of
        // BoardVoices. With an empty handle nothing plays, yet the limiter still counts the voice
        // as busy.
        if (Engine::AudioSource* voice = BoardVoices[static_cast<std::size_t>(decision.Voice)].Get())
        {
            // SetClip stops what the voice played (a stolen sound is cut off); Play restarts
            // the same clip.
            voice->SetClip(clip);
            voice->Play();
        }
    }
    return decision;
}

AudioManager::Clip AudioManager::ResolveBoardClip(BoardSound sound) const
{
    const auto index = static_cast<std::size_t>(sound);
    // A negative value becomes a huge index in the unsigned cast, so the one upper bound catches
    // it as well.
    if (sound == BoardSound::None || index >= BOARD_SOUND_COUNT)
    {
        return nullptr;
    }
    return BoardClips[index];
}

} // namespace Vantrel
