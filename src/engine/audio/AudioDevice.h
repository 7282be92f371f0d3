#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/AudioMixer.h"

// The sound output of the application: an OpenAL device and context, the mixer, and a fixed pool of voices (OpenAL
// sources) that `AudioSource` components play through. An application static, opened on first use with the
// system's default device (`Open` names another before that). When no device can be opened, or its context cannot
// be made, one warning is logged and the game plays on silently: every call still works and plays nothing.
//
// The pool holds `MaxVoices` voices, made as they are first needed. A source keeps its own voice from its first
// Play until it is destroyed; a one-shot borrows one and gives it back once it has finished. When every voice is
// busy, the newcomer takes the voice of the oldest one-shot still sounding; when there is none, the sound is dropped
// with one warning. All sounds are heard flat, as the game's are: none has a place in the world.
// The device outlives the scenes (statics go last), so no source ever plays on a closed device.
namespace Engine {

class AudioClip;

namespace Detail {
// The buffers made on one device. Clips hold it weakly, so a clip freed after its device frees nothing, and the
// device frees what its clips left when it closes.
class AudioBuffers {
public:
    AudioBuffers() = default;
    AudioBuffers(const AudioBuffers&) = delete;
    AudioBuffers& operator=(const AudioBuffers&) = delete;
    ~AudioBuffers();

    // 0 when the device refuses the samples.
    [[nodiscard]] unsigned int Make(std::span<const int16_t> samples);
    void Delete(unsigned int buffer);

private:
    std::vector<unsigned int> _buffers;
};
}  // namespace Detail

class AudioDevice {
public:
    static constexpr int MaxVoices = 32;

    // The application's device, opened when first asked for.
    [[nodiscard]] static AudioDevice& Get();
    // Opens the application's device by name (the default when empty) before anything used it, for a player's
    // choice or a test; an `InvalidOperationError` once it is open.
    static AudioDevice& Open(std::string_view deviceName);

    // What `Get` makes; it opens nothing by itself.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when no sound can be heard: there is no device, or it is not open yet.
    [[nodiscard]] bool IsSilent() const { return _context == nullptr; }
    [[nodiscard]] AudioMixer& GetMixer() { return _mixer; }
    [[nodiscard]] const AudioMixer& GetMixer() const { return _mixer; }
    // Voices playing now, one-shots included (paused ones are not playing).
    [[nodiscard]] int GetPlayingVoiceCount() const;

private:
    friend class AudioSource;

    enum class VoiceState { Stopped, Playing, Paused };
    // What a source asks of all its voices.
    struct VoiceSettings {
        float volume = 1;
        float pitch = 1;
        int group = AudioMixer::MasterGroup;
    };
    struct Voice {
        unsigned int source = 0;      // 0 until first needed
        const void* owner = nullptr;  // the source it plays for; null when free
        bool oneShot = false;
        bool pausedByApplication = false;
        float scale = 1;  // a one-shot's volume scale
        float volume = 1;
        int group = AudioMixer::MasterGroup;
        uint64_t startOrder = 0;
        std::shared_ptr<const AudioClip> clip;
    };

    // The device this process opened last, while it lives; a source being freed asks it for its voices back.
    [[nodiscard]] static AudioDevice* TryGetCurrent();
    [[nodiscard]] uint64_t GetSerial() const { return _serial; }

    void OpenOutput(std::string_view deviceName);
    void Close();

    // Voices, on behalf of an owner. An index of -1 is no voice: on a silent device, or when none is free.
    [[nodiscard]] int AcquireVoice(const void* owner, bool oneShot);
    void PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings, float scale,
                   bool loop, float offset);
    void StopVoice(int voice);
    void SetLooping(int voice, bool loop);
    [[nodiscard]] VoiceState GetState(int voice) const;
    [[nodiscard]] float GetTime(int voice) const;
    void SetTime(int voice, float seconds);
    [[nodiscard]] unsigned int GetNativeSource(int voice) const;

    void UpdateOwner(const void* owner, const VoiceSettings& settings);
    void StopOwner(const void* owner);
    void PauseOwner(const void* owner);
    void UnPauseOwner(const void* owner);
    void PauseOwnerForApplication(const void* owner, bool paused);
    // Stops every voice of the owner and frees them all.
    void ReleaseOwner(const void* owner);

    [[nodiscard]] bool IsUsable(int voice) const;
    [[nodiscard]] bool EnsureSource(Voice& voice);
    // Reclaims one-shots that have finished.
    void CollectFinished();
    [[nodiscard]] int StealOldestOneShot();
    void Free(Voice& voice);
    void ApplyGain(const Voice& voice) const;
    void ApplyGains();
    [[nodiscard]] unsigned int GetBuffer(const AudioClip& clip);

    uint64_t _serial;
    bool _opened = false;
    bool _warnedFull = false;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    AudioMixer _mixer;
    std::shared_ptr<Detail::AudioBuffers> _buffers;
    std::array<Voice, MaxVoices> _voices;
    uint64_t _lastStartOrder = 0;
};

}  // namespace Engine
