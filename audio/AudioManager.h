#pragma once

#include "audio/BoardSound.h"
#include "audio/VoiceLimiter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "framework/Singleton.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"
#include "uikit/SoundType.h"

#include <array>
#include <memory>

namespace Vantrel
{

class SettingsManager;

// The game's music and sound effects.
//
// Music comes from three beds, each on its own source: the main menu, gameplay and the result
// jingles. Switching screens starts the bed (menu and gameplay: only if it is not playing yet;
// the result source gets its jingle set and restarted every time) and blends the mixer to the
// bed's snapshot over MUSIC_TRANSITION_TIME. No bed is ever stopped: the snapshots decide
// which one is heard. Effects are one-shots on SfxSource, chosen by SoundType.
//
// The board's effects (BoardSound) play on BoardVoices, sources on the effects bus like
// SfxSource: BOARD_VOICE_COUNT at most at once, shared out by a VoiceLimiter (a sound asked for
// twice in a frame or within BOARD_MERGE_WINDOW plays once; with every voice busy, a sound of
// higher or equal priority cuts off the oldest of the lowest, a lower one is dropped).
//
// The volumes follow the settings manager's music and effect switches from the manager's first
// frame on (before that they are as set up). The application root hands the settings manager
// over with SetSettingsManager, before or after that first frame; it must hand over nullptr
// before it drops the settings manager while this one lives.
class AudioManager final : public Singleton<AudioManager>
{
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    static constexpr float MUSIC_TRANSITION_TIME = 1.0f;
    static constexpr const char* MAIN_MENU_SNAPSHOT = "MainMenuMusic";
    static constexpr const char* GAMEPLAY_SNAPSHOT = "GameplayMusic";
    static constexpr const char* RESULT_SNAPSHOT = "ResultMusic";
    static constexpr int BOARD_VOICE_COUNT = 4;
    // A board sound asked for again this soon after it started is not started again.
    static constexpr double BOARD_MERGE_WINDOW = 0.05;
    // The length taken for a board clip whose length is not known (no audio device).
    static constexpr double UNKNOWN_CLIP_SECONDS = 0.4;

    AudioManager() : _boardVoiceLimiter(BOARD_VOICE_COUNT, BOARD_MERGE_WINDOW) {}
    // A copy takes the set-up (sources, mixer, clips), not the settings or the snapshots.
    AudioManager(const AudioManager& other);

    // Set-up (what the editor would hold). A missing source or clip plays nothing.
    Engine::Handle<Engine::AudioSource> SfxSource;
    Engine::Handle<Engine::AudioSource> MainMenuMusicSource;
    Engine::Handle<Engine::AudioSource> GameplayMusicSource;
    Engine::Handle<Engine::AudioSource> ResultMusicSource;
    // Holds the snapshots named MAIN_MENU_SNAPSHOT, GAMEPLAY_SNAPSHOT and RESULT_SNAPSHOT.
    std::shared_ptr<Engine::AudioMixer> AudioMixer;
    Clip GenericClick;
    Clip PositiveClick;
    Clip NegativeClick;
    Clip PanelShowSound;
    Clip WinPanelSound;
    Clip LoosePanelSound;
    Clip MainMenuMusic;
    Clip GameplayMusic;
    Clip WinJingle;
    Clip LooseJingle;
    // The board's sources (all on the effects bus) and clips, by BoardSound.
    std::array<Engine::Handle<Engine::AudioSource>, BOARD_VOICE_COUNT> BoardVoices;
    std::array<Clip, BOARD_SOUND_COUNT> BoardClips;

    // Raised for every board sound asked for (before the voice limit merges or drops it).
    Tools::Event<BoardSound> OnBoardSoundRequested;

    // The settings whose switches the volumes follow (nullptr: none). After the first frame
    // the volumes follow the new one at once.
    void SetSettingsManager(SettingsManager* settings);
    // UpdateVolumes with the settings' music and effect switches; nothing without settings.
    void UpdateSettings();
    // Music sources at 1 or 0 by musicOn, the effects source at 1 or 0 by sfxOn.
    void UpdateVolumes(bool musicOn, bool sfxOn);

    void PlayMainMenuMusic();
    void PlayGameplayMusic();
    void PlaySuccessMusic();
    void PlayLooseMusic();

    // Plays the type's clip once on SfxSource, over whatever it plays; nothing for None.
    void PlaySound(SoundType type);
    // The clip of a sound type; nullptr for None and for any number outside the enumeration.
    Clip ResolveClip(SoundType type) const;
    // Plays a board sound on a board voice as the voice limiter decides (nothing for None, for
    // a sound without a clip, or when it is merged or dropped). Returns the decision.
    VoiceLimiter::Decision PlayBoardSound(BoardSound sound);
    // The clip of a board sound; nullptr for None and outside the enumeration.
    Clip ResolveBoardClip(BoardSound sound) const;
    const VoiceLimiter& BoardVoiceLimiter() const { return _boardVoiceLimiter; }
    // The time the board voices are measured in: unscaled seconds since this manager started.
    double BoardClock() const { return _boardClock; }

protected:
    // Looks the three snapshots up by name (an error is logged for each one missing).
    void OnInstanceAwake() override;
    // The first frame: the volumes take the settings and follow their changes from now on.
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // Starts the bed's clip unless the source is playing already.
    static void StartBed(Engine::AudioSource* source, const Clip& clip);
    // Sets the jingle and starts it from its beginning, whatever the source played: a defeat
    // right after a win plays the lose jingle.
    static void StartJingle(Engine::AudioSource* source, const Clip& clip);
    void BlendTo(Engine::AudioMixerSnapshot* snapshot);
    Engine::AudioMixerSnapshot* LookUpSnapshot(const char* name) const;
    void FollowSettings();

    // The mixer whose snapshots were looked up (kept alive with them).
    std::shared_ptr<Engine::AudioMixer> _snapshotMixer;
    Engine::AudioMixerSnapshot* _mainMenuSnapshot = nullptr;
    Engine::AudioMixerSnapshot* _gameplaySnapshot = nullptr;
    Engine::AudioMixerSnapshot* _resultSnapshot = nullptr;
    SettingsManager* _settings = nullptr;
    Tools::EventBinder _settingsBindings;
    bool _started = false;
    VoiceLimiter _boardVoiceLimiter;
    double _boardClock = 0.0;
};

} // namespace Vantrel
