#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

// A sound that an object plays: a clip with a volume, a pitch and looping, heard through a group of the
// application's mixer ("Music"; Master when none is named). Content writes:
//     {"type": "AudioSource", "clip": "sounds/Tune", "loop": true, "output": "Music", "playOnActivation": true}
// The clip a content reference names is loaded when the source is created. A source keeps one voice of the device
// for its clip, from its first Play until it is destroyed, and borrows more for one-shots, which play over it.
// Deactivating the source stops it; the application's pause holds whatever it is playing and lets it go on after.
// On a silent device everything works and nothing is heard: the source never reports that it is playing.
namespace Engine {

class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    static void DescribeFields(Fields<AudioSource>& fields);

    // What it plays. Giving it another clip stops the one it played (one-shots play on).
    [[nodiscard]] const std::shared_ptr<const AudioClip>& GetClip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // 0..1, also scaling its one-shots.
    [[nodiscard]] float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    // 1 as recorded, 2 an octave higher and twice as fast.
    [[nodiscard]] float GetPitch() const { return _pitch; }
    void SetPitch(float pitch);
    [[nodiscard]] bool IsLooping() const { return _loop; }
    void SetLooping(bool loop);
    // The mixer group's name; an unknown name is logged as an error when the source plays and plays through Master.
    [[nodiscard]] const std::string& GetOutput() const { return _output; }
    void SetOutput(std::string group);
    [[nodiscard]] bool GetPlayOnActivation() const { return _playOnActivation; }
    void SetPlayOnActivation(bool play) { _playOnActivation = play; }

    // Seconds into the clip: where it is while it plays or is paused, else where the next Play begins (0 after Stop).
    [[nodiscard]] float GetTime() const;
    void SetTime(float seconds);

    // Plays the clip from the start (or from the time set since it stopped); nothing without a clip.
    void Play();
    // Stops the clip and the one-shots, and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip plays; not while it is paused, and not for one-shots.
    [[nodiscard]] bool IsPlaying() const;
    // Plays `clip` once over whatever the source plays, at `volumeScale` of the source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // The OpenAL source that plays the clip: 0 before the first Play and on a silent device.
    [[nodiscard]] unsigned int GetNativeSource() const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnPaused(bool paused) override;

    // The device that holds this source's voices (one-shots included); null when it holds none.
    [[nodiscard]] AudioDevice* GetOwnerDevice() const;
    // The same, when the source has a voice of its own for its clip.
    [[nodiscard]] AudioDevice* GetVoiceDevice() const;
    void AdoptDevice(AudioDevice& device);
    [[nodiscard]] AudioDevice::VoiceSettings GetSettings(AudioDevice& device);
    void UpdateVoices();
    void ReleaseVoices();

    AssetRef<AudioClip> _clipReference;
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    std::string _output;
    bool _playOnActivation = false;
    float _startTime = 0;  // where the next Play begins

    int _voice = -1;
    uint64_t _deviceSerial = 0;  // the device whose voices this source holds; 0 for none
    bool _warnedOutput = false;
};

}  // namespace Engine
