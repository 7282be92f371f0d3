/*
 * Plays clips through a fixed pool of OpenAL sources and falls back to silence when no output can
 * be opened. A caller acquires a voice for an owner, then plays it by index; the owner's address
 * is only compared, and serves to find all its voices later. Each voice holds its clip while the
 * clip's buffer is attached, because OpenAL does not delete a buffer in use. Mixer changes reach
 * the owned voices through an event. A null context marks the silent state that the voice calls
 * check first.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <AL/al.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
AudioDevice* current = nullptr;
// Counts up for the whole process, so a later device gets a new number even if it lands at the
// same address.
uint64_t lastSerial = 0;
// OpenAL takes pitches above 0 only; the range is what a source offers.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 4;

// OpenAL refuses an offset at or past the clip's end: the last sample is as far as one goes.
float ClampOffset(float seconds, const AudioClip& clip) {
    // One second of sound, 44100 samples, gives 44099/44100. An empty clip gives a negative value,
    // which the max below raises to 0 so that clamp's bounds stay in order.
    float last = static_cast<float>(clip.GetSampleCount() - 1) / AudioClip::SampleRate;
    return std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, std::max(last, 0.0f));
}
}  // namespace

// --- Buffers ---------------------------------------------------------------------------------------------------

namespace Detail {

// Needs the context to be current still, which is why Close drops the buffers before the context.
AudioBuffers::~AudioBuffers() {
    if (!_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

unsigned int AudioBuffers::Make(std::span<const int16_t> samples) {
    // The size goes to OpenAL as an ALsizei, in bytes and not samples, so a larger clip is refused
    // before the cast could overflow.
    if (samples.empty() || samples.size_bytes() > static_cast<size_t>(std::numeric_limits<ALsizei>::max())) return 0;
    // Clears any error left by earlier calls, so that the checks below speak of these calls alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 AudioClip::SampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // The name was already made when the data was refused, so it is given back here.
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    _buffers.push_back(buffer);
    return buffer;
}

void AudioBuffers::Delete(unsigned int buffer) {
    auto found = std::find(_buffers.begin(), _buffers.end(), buffer);
    // A buffer of 0, left by a failed Make, is not in the list and is ignored.
    if (found == _buffers.end()) return;
    alDeleteBuffers(1, &buffer);
    _buffers.erase(found);
}

}  // namespace Detail

// --- Opening and closing ---------------------------------------------------------------------------------------

AudioDevice& AudioDevice::Get() {
    AudioDevice& device = Application::Get().GetStatic<AudioDevice>();
    if (!device._opened) device.OpenOutput({});
    return device;
}

AudioDevice& AudioDevice::Open(std::string_view deviceName) {
    AudioDevice& device = Application::Get().GetStatic<AudioDevice>();
    // A failed opening counts as open too, so a silent device cannot be given another name
    // afterwards.
    if (device._opened) throw InvalidOperationError("The audio device is already open");
    device.OpenOutput(deviceName);
    return device;
}

AudioDevice* AudioDevice::TryGetCurrent() {
    return current;
}

AudioDevice::AudioDevice() : _serial(++lastSerial) {
    current = this;
    // The mixer is a member, so its event does not outlive the captured pointer.
    _mixer.OnGainsChanged.Subscribe([this] { ApplyGains(); });
}

AudioDevice::~AudioDevice() {
    Close();
    if (current == this) current = nullptr;
}

void AudioDevice::OpenOutput(std::string_view deviceName) {
    // Set before anything can fail, so that Get does not retry, and warn again, on each call.
    _opened = true;
    std::string name(deviceName);
    std::string described =
        name.empty() ? std::string("the default audio device") : "the audio device \"" + name + "\"";
    _device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!_device) {
        Log::Warning("No sound: {} cannot be opened; the game plays on silently", described);
        return;
    }
    // A list of name and value pairs ended by 0; it asks for output at the clips' own rate.
    const ALCint attributes[] = {ALC_FREQUENCY, AudioClip::SampleRate, 0};
    _context = alcCreateContext(_device, attributes);
    if (!_context || !alcMakeContextCurrent(_context)) {
        Log::Warning("No sound: {} gives no context to play in; the game plays on silently", described);
        // Everything made so far is undone and both pointers are nulled, which leaves the device
        // silent and Close with nothing to do.
        if (_context) alcDestroyContext(_context);
        _context = nullptr;
        alcCloseDevice(_device);
        _device = nullptr;
        return;
    }
    // Sounds have no place in the world: they are heard as they are, wherever the listener stands.
    alDistanceModel(AL_NONE);
    _buffers = std::make_shared<Detail::AudioBuffers>();
}

// The order matters: sources let go of their buffers, the buffers go while the context is current,
// and the context is released before it is destroyed and its device closed.
void AudioDevice::Close() {
    if (!_context) return;
    for (Voice& voice : _voices) {
        if (!voice.source) continue;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
        // May drop the last reference to a clip, whose destructor deletes its buffer; the source
        // must be gone by then.
        voice = Voice{};
    }
    _buffers.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    _context = nullptr;
    alcCloseDevice(_device);
    _device = nullptr;
}

int AudioDevice::GetPlayingVoiceCount() const {
    int count = 0;
    for (int i = 0; i < MaxVoices; ++i) {
        // A finished one-shot may still have an owner until it is collected, so the state is
        // checked as well.
        if (_voices[static_cast<size_t>(i)].owner && GetState(i) == VoiceState::Playing) ++count;
    }
    return count;
}

// --- Voices ----------------------------------------------------------------------------------------------------

int AudioDevice::AcquireVoice(const void* owner, bool oneShot) {
    if (IsSilent()) return -1;
    // Finished one-shots are reclaimed first, so that no sounding one is stolen while a finished
    // voice is available.
    CollectFinished();
    int chosen = -1;
    for (int i = 0; i < MaxVoices && chosen < 0; ++i) {
        Voice& voice = _voices[static_cast<size_t>(i)];
        // A slot whose source cannot be made stays free and the search goes on, so a driver with
        // fewer sources than MaxVoices ends in stealing.
        if (!voice.owner && EnsureSource(voice)) chosen = i;
    }
    if (chosen < 0) chosen = StealOldestOneShot();
    if (chosen < 0) {
        // The flag is not reset, so the warning comes once in the device's life.
        if (!_warnedFull) Log::Warning("All {} sound voices are busy: a sound is dropped", MaxVoices);
        _warnedFull = true;
        return -1;
    }
    Voice& voice = _voices[static_cast<size_t>(chosen)];
    // From here on an owned voice has a source, which the loops over an owner's voices rely on.
    // Owners must not be null, since null marks a free voice.
    voice.owner = owner;
    voice.oneShot = oneShot;
    return chosen;
}

bool AudioDevice::EnsureSource(Voice& voice) {
    if (voice.source) return true;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return false;
    // Position zero relative to the listener keeps the sound at the listener wherever that moves.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    voice.source = source;
    return true;
}

void AudioDevice::CollectFinished() {
    for (int i = 0; i < MaxVoices; ++i) {
        Voice& voice = _voices[static_cast<size_t>(i)];
        // Kept voices stay with their owner after they stop, and paused one-shots are left alone.
        // A one-shot acquired but not yet played also counts as stopped, so play it before
        // acquiring another voice.
        if (voice.owner && voice.oneShot && GetState(i) == VoiceState::Stopped) Free(voice);
    }
}

// The lowest start order is the oldest: among one-shots numbered 7, 3 and 9, the one numbered 3 is
// taken. It comes back already freed, ready for its new owner, or -1 when there is no one-shot.
int AudioDevice::StealOldestOneShot() {
    int oldest = -1;
    for (int i = 0; i < MaxVoices; ++i) {
        const Voice& voice = _voices[static_cast<size_t>(i)];
        if (voice.owner && voice.oneShot &&
            (oldest < 0 || voice.startOrder < _voices[static_cast<size_t>(oldest)].startOrder))
            oldest = i;
    }
    if (oldest >= 0) Free(_voices[static_cast<size_t>(oldest)]);
    return oldest;
}

void AudioDevice::Free(Voice& voice) {
    alSourceStop(voice.source);
    // Detached before the voice lets go of its clip, since that may destroy the clip and delete
    // the buffer.
    alSourcei(voice.source, AL_BUFFER, 0);
    unsigned int source = voice.source;
    voice = Voice{};
    // The source survives the reset, so the slot's next user need not make one.
    voice.source = source;
}

void AudioDevice::PlayVoice(int index, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                            float scale, bool loop, float offset) {
    if (!IsUsable(index)) return;
    Voice& voice = _voices[static_cast<size_t>(index)];
    // A buffer can only be changed on a source that is not playing.
    alSourceStop(voice.source);
    unsigned int buffer = clip ? GetBuffer(*clip) : 0;
    // A replay of the same clip keeps its buffer attached. With no clip, or one the device
    // refused, the voice is left stopped and empty but still owned.
    if (voice.clip != clip || !buffer) {
        // The new buffer replaces the old one before the old clip is released below, so that clip
        // can delete its buffer if this was its last reference.
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
        voice.clip = buffer ? clip : nullptr;
    }
    if (!buffer) return;
    voice.scale = scale;
    voice.volume = settings.volume;
    voice.group = settings.group;
    voice.pausedByApplication = false;
    // Renewed at each play, so the age used for stealing counts from the latest start.
    voice.startOrder = ++_lastStartOrder;
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_PITCH, std::clamp(settings.pitch, MinPitch, MaxPitch));
    ApplyGain(voice);
    // Set on a stopped source, the offset is where the next play begins.
    alSourcef(voice.source, AL_SEC_OFFSET, ClampOffset(offset, *clip));
    alSourcePlay(voice.source);
}

void AudioDevice::StopVoice(int index) {
    if (!IsUsable(index)) return;
    Voice& voice = _voices[static_cast<size_t>(index)];
    alSourceStop(voice.source);
    // Without this, the mark of an earlier application pause would outlast the sound it was set
    // for.
    voice.pausedByApplication = false;
}

void AudioDevice::SetLooping(int index, bool loop) {
    if (!IsUsable(index)) return;
    alSourcei(_voices[static_cast<size_t>(index)].source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

AudioDevice::VoiceState AudioDevice::GetState(int index) const {
    if (!IsUsable(index)) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(_voices[static_cast<size_t>(index)].source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    if (state == AL_PAUSED) return VoiceState::Paused;
    // Covers a source that has never played as well, which OpenAL reports as initial and not
    // stopped.
    return VoiceState::Stopped;
}

float AudioDevice::GetTime(int index) const {
    if (!IsUsable(index)) return 0;
    ALfloat seconds = 0;
    alGetSourcef(_voices[static_cast<size_t>(index)].source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioDevice::SetTime(int index, float seconds) {
    if (!IsUsable(index)) return;
    const Voice& voice = _voices[static_cast<size_t>(index)];
    // Without a clip there is no length to clamp against.
    if (!voice.clip) return;
    alSourcef(voice.source, AL_SEC_OFFSET, ClampOffset(seconds, *voice.clip));
}

unsigned int AudioDevice::GetNativeSource(int index) const {
    return IsUsable(index) ? _voices[static_cast<size_t>(index)].source : 0;
}

// Rejects the -1 that AcquireVoice returns for no voice. It does not check the owner, so an index
// is good only while its holder still owns the voice.
bool AudioDevice::IsUsable(int index) const {
    return !IsSilent() && index >= 0 && index < MaxVoices && _voices[static_cast<size_t>(index)].source;
}

// --- An owner's voices -----------------------------------------------------------------------------------------

void AudioDevice::UpdateOwner(const void* owner, const VoiceSettings& settings) {
    if (IsSilent()) return;
    float pitch = std::clamp(settings.pitch, MinPitch, MaxPitch);
    for (Voice& voice : _voices) {
        if (voice.owner != owner) continue;
        // The voice's own scale is left alone, so a one-shot keeps its relative loudness when its
        // source's volume changes.
        voice.volume = settings.volume;
        voice.group = settings.group;
        ApplyGain(voice);
        alSourcef(voice.source, AL_PITCH, pitch);
    }
}

void AudioDevice::StopOwner(const void* owner) {
    if (IsSilent()) return;
    for (Voice& voice : _voices) {
        if (voice.owner != owner) continue;
        // A one-shot goes back to the pool; the kept voice only stops and can be played again
        // under the same index.
        if (voice.oneShot) {
            Free(voice);
        } else {
            alSourceStop(voice.source);
            voice.pausedByApplication = false;
        }
    }
}

void AudioDevice::PauseOwner(const void* owner) {
    if (IsSilent()) return;
    for (Voice& voice : _voices) {
        // OpenAL ignores a pause on a source that is not playing, so stopped voices stay stopped.
        if (voice.owner == owner) alSourcePause(voice.source);
    }
}

void AudioDevice::UnPauseOwner(const void* owner) {
    if (IsSilent()) return;
    for (int i = 0; i < MaxVoices; ++i) {
        Voice& voice = _voices[static_cast<size_t>(i)];
        // Playing a stopped source would start it from the beginning, so only paused ones go on.
        if (voice.owner != owner || GetState(i) != VoiceState::Paused) continue;
        voice.pausedByApplication = false;
        alSourcePlay(voice.source);
    }
}

// Only what the pause itself stopped starts again: a voice its source had paused stays paused.
void AudioDevice::PauseOwnerForApplication(const void* owner, bool paused) {
    if (IsSilent()) return;
    for (int i = 0; i < MaxVoices; ++i) {
        Voice& voice = _voices[static_cast<size_t>(i)];
        if (voice.owner != owner) continue;
        if (paused && GetState(i) == VoiceState::Playing) {
            alSourcePause(voice.source);
            voice.pausedByApplication = true;
        } else if (!paused && voice.pausedByApplication) {
            voice.pausedByApplication = false;
            // The voice may have been stopped during the pause, and playing it then would restart
            // the sound.
            if (GetState(i) == VoiceState::Paused) alSourcePlay(voice.source);
        }
    }
}

void AudioDevice::ReleaseOwner(const void* owner) {
    if (IsSilent()) return;
    for (Voice& voice : _voices) {
        // Kept voices go too, so no voice still carries this address if another owner is later
        // created there.
        if (voice.owner == owner) Free(voice);
    }
}

// --- Gains and buffers -----------------------------------------------------------------------------------------

void AudioDevice::ApplyGain(const Voice& voice) const {
    // A group the mixer does not have falls back to the master group. The factors multiply: volume
    // 0.5, scale 0.8 and a group gain of 0.5 give 0.2.
    int group = voice.group >= 0 && voice.group < _mixer.GetGroupCount() ? voice.group : AudioMixer::MasterGroup;
    alSourcef(voice.source, AL_GAIN, voice.volume * voice.scale * _mixer.GetGroupGain(group));
}

void AudioDevice::ApplyGains() {
    if (IsSilent()) return;
    for (const Voice& voice : _voices) {
        // Free voices are skipped, as they may have no source yet; their gain is set when they
        // play.
        if (voice.owner) ApplyGain(voice);
    }
}

unsigned int AudioDevice::GetBuffer(const AudioClip& clip) {
    if (IsSilent()) return 0;
    // A clip that outlived an earlier device has an expired owner, so it gets a new buffer here.
    // After a failed Make the buffer is 0, and the next play tries again.
    if (clip._bufferOwner.lock() == _buffers && clip._buffer) return clip._buffer;
    clip._buffer = _buffers->Make(clip.GetSamples());
    clip._bufferOwner = _buffers;
    return clip._buffer;
}

}  // namespace Engine
