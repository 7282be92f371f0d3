#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/tasks/Task.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/Music.h"
#include "framework/sound/Sound.h"
#include "framework/sound/SoundSettings.h"
#include "framework/sound/SoundWithTime.h"

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace Engine

// The game's sound effects and music, played through the three sources of `AudioSources` and silenced by the
// mixer's exposed volumes "VolumeFX" and "VolumeMusic" (the sources' mixer groups must be the ones those name).
//
// Effects asked for with `PlaySound` wait in a queue that plays one at least `minFXLatency` seconds of unscaled
// frame time after the one before, and drops one whose turn comes more than `maxFXLatency` seconds after it was
// asked for, so a burst of equal events (a rain of coins) is heard as a short run, not a pile. `PlaySoundUnscaled`
// plays at once. Each play picks one of the row's clips at random.
//
// Music is one track on the music source: a new track fades the playing one out (over `musicFadeOutLength` seconds
// of real time, unaffected by the time scale), then starts. One fade runs at a time; when requests overlap, the
// newest one plays once the running fade has ended.
//
// The player's switches are kept in the preferences ("SoundOn", "MusicOn": 1 or 0, on when missing). Switching off
// silences through the mixer: queued effects still take their turns and the track keeps running, unheard.
// One instance, built by the container with the sources; `Initialize` starts the queue, which then runs once a
// frame until the container lets the service go. Main thread only.
namespace Brennic {

class SoundSystem : public Engine::Object, public Engine::IInitializable {
public:
    static constexpr std::string_view FxVolumeParameter = "VolumeFX";
    static constexpr std::string_view MusicVolumeParameter = "VolumeMusic";
    static constexpr std::string_view SoundOnKey = "SoundOn";
    static constexpr std::string_view MusicOnKey = "MusicOn";
    static constexpr float MusicOnVolume = 0.85f;     // linear, so -12 dB: the tune sits under the effects
    static constexpr float SemitoneRatio = 1.05946f;  // one equal-tempered semitone of pitch
    static constexpr double FadeStepSeconds = 0.04;

    explicit SoundSystem(AudioSources sources);

    // Reads the switches from the preferences, which sets the mixer, and starts the effect queue.
    void Initialize() override;

    // The player's switches, stored in the preferences as they are set.
    [[nodiscard]] bool GetSoundOn() const { return _soundOn; }
    void SetSoundOn(bool on);
    [[nodiscard]] bool GetMusicOn() const { return _musicOn; }
    // Turning the music on or off also rewinds the track.
    void SetMusicOn(bool on);

    // Effects; while sound is off nothing is queued or played.
    void PlaySound(Sound sound);
    void PlaySoundUnscaled(Sound sound);
    // Plays at once on the combo source, `semitoneCount` semitones above the clip's own pitch.
    void PlayComboSequenceSound(Sound sound, int semitoneCount);

    // Music. A request for the track last asked for does nothing.
    void PlayMusic(Music music, bool loop = true);
    // Plays `music` on the music source and `anotherMusic` beside it, on a second source of the same object.
    void PlayMusic(Music music, Music anotherMusic, bool loop = true, bool fadePrevious = true);
    // Fades the music source out and stops it; ends at once while another fade runs.
    Engine::Task<> FadeOutMusic();
    // The same for the source of the music source's object that holds the track's clip.
    Engine::Task<> FadeOutMusic(Music music);
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();
    void StopMusic(Engine::AudioSource* source);

    // The track asked for last, even while an earlier one is still fading out.
    [[nodiscard]] Music GetPlayingMusic() const { return _playingMusic; }

private:
    Engine::Task<> RunEffectQueue();
    // One frame of the queue: at most one request is taken.
    void AdvanceQueue(float unscaledStep);
    void PlayOnce(const Engine::Ref<Engine::AudioSource>& source, Sound sound);

    Engine::Task<> RunMusic(Music music, bool loop);
    Engine::Task<> RunTwoTracks(Music music, Music anotherMusic, bool loop, bool fadePrevious);
    // Waits for a running fade to end; false when a newer music request has taken over meanwhile.
    Engine::Task<bool> AwaitTurn(uint64_t request);
    Engine::Task<> Fade(Engine::Ref<Engine::AudioSource> source, float length);
    // Stops `source` and starts the track on it; a track without a row or clip leaves it stopped.
    void StartTrack(Engine::AudioSource& source, Music music, bool loop);
    [[nodiscard]] static Engine::AudioSource& GetSecondMusicSource(Engine::AudioSource& musicSource);

    // The asset, or null (with one warning) when the game has none: then nothing plays.
    [[nodiscard]] const SoundSettings* GetSettings();
    [[nodiscard]] const SoundSettings& GetTiming();
    [[nodiscard]] std::shared_ptr<const Engine::AudioClip> PickClip(const SoundElement& row) const;
    [[nodiscard]] static std::shared_ptr<const Engine::AudioClip> LoadClip(
        const Engine::AssetRef<Engine::AudioClip>& clip);
    [[nodiscard]] static Engine::AudioMixer& GetMixer();
    [[nodiscard]] static double GetUnscaledTime();

    std::deque<SoundWithTime> _soundsQueue;
    Engine::Ref<Engine::AudioSource> _fxSource;
    Engine::Ref<Engine::AudioSource> _comboSequenceFxSource;
    Engine::Ref<Engine::AudioSource> _musicSource;
    bool _soundOn = false;
    bool _musicOn = false;
    SoundWithTime _workingSound;  // the request last taken from the queue
    float _timer = 0;             // unscaled seconds counted while requests wait
    Music _playingMusic = Music::None;
    uint64_t _musicRequests = 0;  // numbers the music requests, so an older one yields to a newer
    bool _isFade = false;
    bool _warnedMissingSettings = false;
    SoundSettings _defaults;  // the timing while the asset is missing
};

}  // namespace Brennic
