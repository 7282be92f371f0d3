/*
 * Runs effects and music as coroutines that share plain fields, which works because they run on
 * one thread and give way just where they await. Queued effects pass from `PlaySound` through
 * `AdvanceQueue` to `PlayOnce`, which immediate effects enter directly. A music request takes a
 * number, fades what is playing, waits in `AwaitTurn` and reaches `StartTrack` if its number is
 * still the newest. `_isFade` ties these together: `Fade` holds it and `AwaitTurn` waits on it.
 * `Initialize` has to come first, as `_soundOn` starts false and nothing takes requests off the
 * queue before it.
 */
#include "framework/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "framework/sound/AudioExtensions.h"

namespace Brennic {

SoundSystem::SoundSystem(AudioSources sources)
    : _fxSource(std::move(sources.fxSource)),
      _comboSequenceFxSource(std::move(sources.comboSource)),
      _musicSource(std::move(sources.musicSource)) {}

void SoundSystem::Initialize() {
    Engine::Preferences& preferences = Engine::Application::Get().GetPreferences();
    // A missing key reads as 1, and a stored value other than 1 counts as off. The setters write 1
    // or 0 back, so both keys exist after the first start.
    SetMusicOn(preferences.GetInt(MusicOnKey, 1) == 1);
    SetSoundOn(preferences.GetInt(SoundOnKey, 1) == 1);
    (void)RunEffectQueue();
}

// --- Switches --------------------------------------------------------------------------------------------------

void SoundSystem::SetSoundOn(bool on) {
    // There is no early return for an unchanged value: at start the field is already false, and a
    // stored "off" must still reach the mixer.
    _soundOn = on;
    // The effects and combo sources play through the device's one mixer, so one write serves both.
    AudioExtensions::SetVolume(GetMixer(), FxVolumeParameter, on ? 1.0f : 0.0f);
    Engine::Application::Get().GetPreferences().SetInt(SoundOnKey, on ? 1 : 0);
}

void SoundSystem::SetMusicOn(bool on) {
    // Compared before `_musicOn` is assigned below, so setting the same value twice does not
    // rewind the track.
    if (on != _musicOn) {
        if (Engine::AudioSource* source = _musicSource.TryGet()) source->SetTime(0);
    }
    AudioExtensions::SetVolume(GetMixer(), MusicVolumeParameter, on ? MusicOnVolume : 0.0f);
    _musicOn = on;
    Engine::Application::Get().GetPreferences().SetInt(MusicOnKey, on ? 1 : 0);
}

// --- Effects ---------------------------------------------------------------------------------------------------

void SoundSystem::PlaySound(Sound sound) {
    if (!_soundOn) return;
    // The time stamp is what `AdvanceQueue` measures the request's age from; the `false` leaves
    // the request subject to that age limit.
    _soundsQueue.push_back({sound, GetUnscaledTime(), false});
}

void SoundSystem::PlaySoundUnscaled(Sound sound) {
    if (!_soundOn) return;
    PlayOnce(_fxSource, sound);
}

void SoundSystem::PlayComboSequenceSound(Sound sound, int semitoneCount) {
    if (!_soundOn) return;
    // Each semitone multiplies the pitch by the ratio: 0 gives 1, 2 gives about 1.12, 12 gives
    // about 2 (an octave up) and -12 about 0.5. The pitch is set on the source before the clip is
    // played on it.
    if (Engine::AudioSource* source = _comboSequenceFxSource.TryGet())
        source->SetPitch(std::pow(SemitoneRatio, static_cast<float>(semitoneCount)));
    PlayOnce(_comboSequenceFxSource, sound);
}

Engine::Task<> SoundSystem::RunEffectQueue() {
    while (!IsDestroyed()) {
        // A fault in one play must not silence the game for good: it is logged and the queue goes on.
        try {
            AdvanceQueue(Engine::Application::Get().GetTime().GetUnscaledDeltaTime());
        } catch (const std::exception& error) {
            Engine::Log::Error("[SoundSystem] - {}", error.what());
        }
        // Placed after the try block so that a failed frame also waits. Inside it, an exception
        // would skip the wait and the loop would go round again within the same frame.
        co_await Engine::NextFrame();
    }
}

void SoundSystem::AdvanceQueue(float unscaledStep) {
    if (_soundsQueue.empty()) return;
    // Time counts only while something waits, and each take resets it, so the first request after
    // a silence waits too. At the default 0.1 s and frames of 0.03 s, it is taken on the fourth
    // frame, at 0.12.
    _timer += unscaledStep;
    const SoundSettings& timing = GetTiming();
    // With the defaults and frames of 0.04 s, a turn comes every 0.12 s. Of ten requests made at
    // once, those taken after 0.12, 0.24, 0.36 and 0.48 s are heard; the fifth is 0.6 s old, over
    // the 0.5 limit, and is dropped like the rest.
    if (_timer < timing.minFXLatency) return;
    // The request leaves the queue and the timer is cleared before anything is played, so a play
    // that throws is not tried again on the next frame.
    _workingSound = _soundsQueue.front();
    _soundsQueue.pop_front();
    _timer = 0;
    // A dropped request has used its turn all the same: the next one waits a full interval.
    if (!_workingSound.unscaled && GetUnscaledTime() - _workingSound.time > timing.maxFXLatency) return;
    PlayOnce(_fxSource, _workingSound.sound);
}

void SoundSystem::PlayOnce(const Engine::Ref<Engine::AudioSource>& source, Sound sound) {
    const SoundSettings* settings = GetSettings();
    if (!settings) return;
    const SoundElement* row = settings->GetSoundElement(sound);
    if (!row) return;
    Engine::AudioSource* target = source.TryGet();
    if (!target) return;
    if (std::shared_ptr<const Engine::AudioClip> clip = PickClip(*row))
        target->PlayOneShot(std::move(clip), row->volume);
}

// --- Music -----------------------------------------------------------------------------------------------------

void SoundSystem::PlayMusic(Music music, bool loop) {
    // Compared with the track last requested, which `RunMusic` records before its first wait, so
    // repeated calls during a fade start nothing new.
    if (music == _playingMusic) return;
    (void)RunMusic(music, loop);
}

void SoundSystem::PlayMusic(Music music, Music anotherMusic, bool loop, bool fadePrevious) {
    if (music == anotherMusic || music == _playingMusic) return;
    (void)RunTwoTracks(music, anotherMusic, loop, fadePrevious);
}

Engine::Task<> SoundSystem::RunMusic(Music music, bool loop) {
    _playingMusic = music;
    // If request 2 arrives while request 1 is fading, its own `Fade` returns at once and both wait
    // in `AwaitTurn`. When the fade ends, 1 no longer equals the counter and gives up, while 2
    // starts its track.
    uint64_t request = ++_musicRequests;
    Engine::AudioSource* source = _musicSource.TryGet();
    if (source && source->IsPlaying()) co_await Fade(_musicSource, GetTiming().musicFadeOutLength);
    if (!co_await AwaitTurn(request)) co_return;
    // Looked up again because the source may have been destroyed during the waits above; the
    // earlier pointer must not be used here.
    if ((source = _musicSource.TryGet())) StartTrack(*source, music, loop);
}

Engine::Task<> SoundSystem::RunTwoTracks(Music music, Music anotherMusic, bool loop, bool fadePrevious) {
    _playingMusic = music;
    uint64_t request = ++_musicRequests;
    Engine::AudioSource* source = _musicSource.TryGet();
    if (!source) co_return;
    // Held as a reference that can go empty, not as a raw pointer, because it has to last across
    // the waits below.
    Engine::Ref<Engine::AudioSource> second(GetSecondMusicSource(*source));
    if (fadePrevious && source->IsPlaying()) co_await Fade(_musicSource, GetTiming().musicFadeOutLength);
    if (!co_await AwaitTurn(request)) co_return;
    if ((source = _musicSource.TryGet())) StartTrack(*source, music, loop);
    if (Engine::AudioSource* beside = second.TryGet()) StartTrack(*beside, anotherMusic, loop);
}

Engine::Task<bool> SoundSystem::AwaitTurn(uint64_t request) {
    // A fade that an earlier request started stops the source when it ends, so the newest request starts after it.
    co_await Engine::WaitWhile([this] { return _isFade; });
    co_return request == _musicRequests;
}

Engine::Task<> SoundSystem::FadeOutMusic() {
    co_await Fade(_musicSource, GetTiming().musicFadeOutLength);
}

Engine::Task<> SoundSystem::FadeOutMusic(Music music) {
    const SoundSettings* settings = GetSettings();
    Engine::AudioSource* musicSource = _musicSource.TryGet();
    if (!settings || !musicSource) co_return;
    const MusicElement* row = settings->GetMusicElement(music);
    if (!row || row->musicClip.IsEmpty()) co_return;
    std::shared_ptr<const Engine::AudioClip> clip = LoadClip(row->musicClip);
    // A null clip must not reach the search, where it could match a source that holds no clip.
    if (!clip) co_return;
    std::vector<Engine::AudioSource*> sources;
    musicSource->GetObject().GetComponents(sources);
    // Matches by pointer, not by content, so it relies on `LoadClip` giving the same object that
    // `StartTrack` put on the source.
    auto playing = std::ranges::find_if(sources, [&](Engine::AudioSource* each) { return each->GetClip() == clip; });
    if (playing == sources.end()) co_return;
    co_await Fade(Engine::Ref<Engine::AudioSource>(*playing), GetTiming().musicFadeOutLength);
}

Engine::Task<> SoundSystem::Fade(Engine::Ref<Engine::AudioSource> source, float length) {
    // No wait lies between this test and setting the flag, so two fades cannot both get past it.
    if (_isFade || !source) co_return;
    _isFade = true;
    Engine::Time& time = Engine::Application::Get().GetTime();
    // The faded source's own volume, which it gets back once it has stopped.
    float start = source->GetVolume();
    // With a volume of 0.5 and a multiplier of 0.2 the fade ends at 0.1, and halfway through it
    // stands at 0.3.
    float end = start * GetTiming().minFadeVolumeMultiplier;
    double fraction = 0;
    double last = time.GetRealtime();
    // Progress follows the clock and not the number of steps, so a late step catches up. The step
    // that passes 1 is clamped: after a stall 1.3 counts as 1, and the volume never goes beyond
    // `end`.
    while (fraction <= 1) {
        Engine::AudioSource* fading = source.TryGet();
        // Leaves the loop rather than the coroutine, so that the flag is still cleared at the end.
        if (!fading) break;
        double now = time.GetRealtime();
        // A fade of no length (or a negative one) ends in one step rather than never.
        fraction += length > 0 ? (now - last) / length : 2.0;
        last = now;
        fading->SetVolume(start + static_cast<float>(std::clamp(fraction, 0.0, 1.0)) * (end - start));
        co_await Engine::Delay(FadeStepSeconds, Engine::TimeKind::Real);
    }
    if (Engine::AudioSource* faded = source.TryGet()) {
        faded->SetVolume(start);
        faded->Stop();
    }
    // A flag left set would keep `AwaitTurn` waiting and turn away later fades.
    _isFade = false;
}

void SoundSystem::StartTrack(Engine::AudioSource& source, Music music, bool loop) {
    source.Stop();
    const SoundSettings* settings = GetSettings();
    if (!settings) return;
    const MusicElement* row = settings->GetMusicElement(music);
    if (!row || row->musicClip.IsEmpty()) return;
    std::shared_ptr<const Engine::AudioClip> clip = LoadClip(row->musicClip);
    if (!clip) return;
    source.SetClip(std::move(clip));
    source.SetLooping(loop);
    source.Play();
}

Engine::AudioSource& SoundSystem::GetSecondMusicSource(Engine::AudioSource& musicSource) {
    Engine::SceneObject& object = musicSource.GetObject();
    std::vector<Engine::AudioSource*> sources;
    object.GetComponents(sources);
    // Takes whichever other audio source comes first on the object, so a source kept there for
    // another purpose would be used as the second music source.
    auto other = std::ranges::find_if(sources, [&](Engine::AudioSource* each) { return each != &musicSource; });
    Engine::AudioSource& second = other != sources.end() ? **other : object.AddComponent<Engine::AudioSource>();
    // Heard like the first: the same mixer group (so the music switch silences it too), volume and activation.
    second.SetOutput(musicSource.GetOutput());
    second.SetPlayOnActivation(musicSource.GetPlayOnActivation());
    second.SetVolume(musicSource.GetVolume());
    return second;
}

void SoundSystem::StopMusic() {
    StopMusic(_musicSource.TryGet());
}

void SoundSystem::PauseMusic() {
    if (Engine::AudioSource* source = _musicSource.TryGet()) source->Pause();
}

void SoundSystem::UnPauseMusic() {
    if (Engine::AudioSource* source = _musicSource.TryGet()) source->UnPause();
}

void SoundSystem::StopMusic(Engine::AudioSource* source) {
    if (source) source->Stop();
}

// --- Content ---------------------------------------------------------------------------------------------------

const SoundSettings* SoundSystem::GetSettings() {
    const SoundSettings* settings = SoundSettings::GetInstance();
    if (!settings && !_warnedMissingSettings) {
        // `AdvanceQueue` comes here through `GetTiming` on each frame with requests waiting, so
        // without the flag the warning would repeat all the time.
        _warnedMissingSettings = true;
        Engine::Log::Warning("[SoundSystem] - content/Settings/SoundSettings.json is missing: no sound plays");
    }
    return settings;
}

const SoundSettings& SoundSystem::GetTiming() {
    const SoundSettings* settings = GetSettings();
    // The fallback holds the initial values from the class, so the queue still drains and fades
    // still end when there is no asset.
    return settings ? *settings : _defaults;
}

std::shared_ptr<const Engine::AudioClip> SoundSystem::PickClip(const SoundElement& row) const {
    if (row.clips.empty()) return nullptr;
    // Relies on `Range` leaving out its upper bound: three clips must give 0, 1 or 2. The check
    // above keeps the range from being empty.
    int index = Engine::Application::Get().GetRandom().Range(0, static_cast<int>(row.clips.size()));
    const Engine::AssetRef<Engine::AudioClip>& clip = row.clips[static_cast<size_t>(index)];
    // An empty entry takes part in the draw, so one among four clips makes about a quarter of the
    // plays silent.
    return clip.IsEmpty() ? nullptr : LoadClip(clip);
}

std::shared_ptr<const Engine::AudioClip> SoundSystem::LoadClip(const Engine::AssetRef<Engine::AudioClip>& clip) {
    try {
        // Only content errors become null here. Other exceptions pass to the caller; for queued
        // effects `RunEffectQueue` logs those derived from `std::exception`.
        return clip.LoadNow();
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("{}", error.what());
        return nullptr;
    }
}

Engine::AudioMixer& SoundSystem::GetMixer() {
    return Engine::AudioDevice::Get().GetMixer();
}

double SoundSystem::GetUnscaledTime() {
    // The same clock stamps a request and later gives its age, so the two must not be changed
    // apart.
    return Engine::Application::Get().GetTime().GetUnscaledTime();
}

}  // namespace Brennic
