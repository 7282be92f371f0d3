/*
 * Connects a scene component to voices of the current audio device. The source keeps its settings
 * as given, and GetSettings brings them into range and finds the mixer group whenever a voice
 * starts or a setting is passed on. _voice and _deviceSerial belong together: the index counts
 * only while the current device has the stored serial. Calls on held voices therefore go through
 * GetOwnerDevice or GetVoiceDevice, and Play and PlayOneShot call AdoptDevice before they acquire
 * one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

AudioSource::~AudioSource() {
    // A source dropped without its hooks (never put in a scene) still gives its voices back.
    ReleaseVoices();
}

// Content fills _clipReference, not _clip; OnCreated turns the one into the other. The start time
// and the voice are run-time state and have no field.
void AudioSource::DescribeFields(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clipReference);
    fields.Add("volume", &AudioSource::_volume);
    fields.Add("pitch", &AudioSource::_pitch);
    fields.Add("loop", &AudioSource::_loop);
    fields.Add("output", &AudioSource::_output);
    fields.Add("playOnActivation", &AudioSource::_playOnActivation);
}

// --- Settings --------------------------------------------------------------------------------------------------

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    _startTime = 0;
    // Stops the one voice rather than the owner, which would end the one-shots too.
    if (AudioDevice* device = GetVoiceDevice()) device->StopVoice(_voice);
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    UpdateVoices();
}

void AudioSource::SetLooping(bool loop) {
    _loop = loop;
    if (AudioDevice* device = GetVoiceDevice()) device->SetLooping(_voice, loop);
}

void AudioSource::SetOutput(std::string group) {
    _output = std::move(group);
    // A new name earns a new warning if it is unknown as well.
    _warnedOutput = false;
    UpdateVoices();
}

float AudioSource::GetTime() const {
    AudioDevice* device = GetVoiceDevice();
    if (device && device->GetState(_voice) != AudioDevice::VoiceState::Stopped) return device->GetTime(_voice);
    return _startTime;
}

void AudioSource::SetTime(float seconds) {
    // NaN is handled apart because std::max(NaN, 0) would return NaN.
    seconds = std::isnan(seconds) ? 0.0f : std::max(seconds, 0.0f);
    AudioDevice* device = GetVoiceDevice();
    if (device && device->GetState(_voice) != AudioDevice::VoiceState::Stopped) {
        device->SetTime(_voice, seconds);
    } else {
        _startTime = seconds;
    }
}

// --- Playing ---------------------------------------------------------------------------------------------------

void AudioSource::Play() {
    // The start time is used up by this call, so a second Play begins at 0 unless SetTime is
    // called in between.
    float start = _startTime;
    _startTime = 0;
    if (!_clip || _clip->GetSampleCount() == 0) {
        Stop();
        return;
    }
    AudioDevice& device = AudioDevice::Get();
    AdoptDevice(device);
    // The voice is kept for later calls. If none is given, _voice stays negative and the next Play
    // asks again.
    if (_voice < 0) _voice = device.AcquireVoice(this, false);
    if (_voice < 0) return;
    device.PlayVoice(_voice, _clip, GetSettings(device), 1, _loop, start);
}

void AudioSource::Stop() {
    _startTime = 0;
    if (AudioDevice* device = GetOwnerDevice()) device->StopOwner(this);
}

void AudioSource::Pause() {
    if (AudioDevice* device = GetOwnerDevice()) device->PauseOwner(this);
}

void AudioSource::UnPause() {
    if (AudioDevice* device = GetOwnerDevice()) device->UnPauseOwner(this);
}

bool AudioSource::IsPlaying() const {
    AudioDevice* device = GetVoiceDevice();
    return device && device->GetState(_voice) == AudioDevice::VoiceState::Playing;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || clip->GetSampleCount() == 0) return;
    AudioDevice& device = AudioDevice::Get();
    AdoptDevice(device);
    // Each one-shot takes a voice of its own and does not store it; it is reached later only
    // through the owner calls, such as StopOwner.
    int voice = device.AcquireVoice(this, true);
    if (voice < 0) return;
    float scale = std::isnan(volumeScale) ? 0.0f : std::clamp(volumeScale, 0.0f, 1.0f);
    device.PlayVoice(voice, clip, GetSettings(device), scale, false, 0);
}

unsigned int AudioSource::GetNativeSource() const {
    AudioDevice* device = GetVoiceDevice();
    return device ? device->GetNativeSource(_voice) : 0;
}

// --- Hooks -----------------------------------------------------------------------------------------------------

void AudioSource::OnCreated() {
    // A clip already given through SetClip wins over the one that content names.
    if (!_clip && !_clipReference.IsEmpty()) _clip = _clipReference.LoadNow();
}

void AudioSource::OnActivated() {
    if (_playOnActivation) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::OnDestroyed() {
    ReleaseVoices();
}

void AudioSource::OnPaused(bool paused) {
    if (AudioDevice* device = GetOwnerDevice()) device->PauseOwnerForApplication(this, paused);
}

// --- Voices ----------------------------------------------------------------------------------------------------

AudioDevice* AudioSource::GetOwnerDevice() const {
    // Gives null when there is no current device, when the source has adopted none, or when the
    // device has been replaced since. Callers then skip the call, so a stale index never reaches a
    // new device.
    AudioDevice* device = AudioDevice::TryGetCurrent();
    return device && _deviceSerial != 0 && device->GetSerial() == _deviceSerial ? device : nullptr;
}

// A voice index is only good on the device that gave it, which a new application replaces.
void AudioSource::AdoptDevice(AudioDevice& device) {
    if (_deviceSerial == device.GetSerial()) return;
    _deviceSerial = device.GetSerial();
    _voice = -1;
}

AudioDevice* AudioSource::GetVoiceDevice() const {
    return _voice >= 0 ? GetOwnerDevice() : nullptr;
}

AudioDevice::VoiceSettings AudioSource::GetSettings(AudioDevice& device) {
    int group = AudioMixer::MasterGroup;
    // The lookup comes before the test of _warnedOutput, so it still runs after a warning and a
    // group added later is found. When it fails, TryFindGroup leaves the group at Master.
    if (!_output.empty() && !device.GetMixer().TryFindGroup(_output, group) && !_warnedOutput) {
        _warnedOutput = true;
        Log::Error(
            "The audio source on \"{}\" plays through the mixer group \"{}\", which does not exist; it plays "
            "through Master",
            IsDestroyed() ? std::string("a destroyed object") : GetObject().GetName(), _output);
    }
    // std::clamp would let NaN through, so it is turned into silence here; a NaN pitch becomes 1.
    float volume = std::isnan(_volume) ? 0.0f : std::clamp(_volume, 0.0f, 1.0f);
    return {volume, std::isnan(_pitch) ? 1.0f : _pitch, group};
}

void AudioSource::UpdateVoices() {
    if (AudioDevice* device = GetOwnerDevice()) device->UpdateOwner(this, GetSettings(*device));
}

// Can run twice, from OnDestroyed and then from the destructor: the serial is 0 after the first
// call, so the second finds no device.
void AudioSource::ReleaseVoices() {
    if (AudioDevice* device = GetOwnerDevice()) device->ReleaseOwner(this);
    _voice = -1;
    _deviceSerial = 0;
}

}  // namespace Engine
