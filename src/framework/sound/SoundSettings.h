#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Fields.h"
#include "framework/settings/BrennicSystemSettings.h"
#include "framework/sound/Music.h"
#include "framework/sound/Sound.h"

// The game's sound effects and music (Settings/SoundSettings): a row for each `Sound` and `Music` member, found by
// the hash of its name, and the timing of the effect queue and of music fades. Clips are recipes under sounds/,
// rendered the first time they play. A lookup that finds no row writes one error line and returns null.
namespace Brennic {

// One effect: each play picks one of its clips at random, at `volume` of the effects source.
struct SoundElement {
    std::string name;
    std::vector<Engine::AssetRef<Engine::AudioClip>> clips;
    float volume = 1;

    static void DescribeFields(Engine::Fields<SoundElement>& fields) {
        fields.Add("name", &SoundElement::name);
        fields.Add("clips", &SoundElement::clips);
        fields.Add("volume", &SoundElement::volume);
    }
};

struct MusicElement {
    std::string name;
    Engine::AssetRef<Engine::AudioClip> musicClip;

    static void DescribeFields(Engine::Fields<MusicElement>& fields) {
        fields.Add("name", &MusicElement::name);
        fields.Add("musicClip", &MusicElement::musicClip);
    }
};

class SoundSettings final : public BrennicSystemSettings<SoundSettings> {
public:
    static void DescribeFields(Engine::Fields<SoundSettings>& fields);

    // The first row whose name hashes to the member's value; null (and an error line) when there is none.
    [[nodiscard]] const SoundElement* GetSoundElement(Sound sound) const;
    [[nodiscard]] const MusicElement* GetMusicElement(Music music) const;

    // For the designers' tool. `ValidateAll` holds only after `ValueChanged()` and while both lists pass both
    // checks, tried in this order: sounds' names, sounds' duplicates, music's names, music's duplicates.
    [[nodiscard]] bool ValidateAll() const override;
    [[nodiscard]] bool ValidateStringsSounds() const;
    [[nodiscard]] bool ValidateDuplicateSounds() const;
    [[nodiscard]] bool ValidateStringsMusic() const;
    [[nodiscard]] bool ValidateDuplicateMusic() const;

    float minFXLatency = 0.1f;             // unscaled seconds, counted while effects wait, between queued effects
    float maxFXLatency = 0.5f;             // a queued effect older than this when its turn comes is dropped
    float musicFadeOutLength = 1.5f;       // seconds of real time
    float minFadeVolumeMultiplier = 0.2f;  // a fade ends at this part of its starting volume
    std::vector<SoundElement> sounds;
    std::vector<MusicElement> music;
};

}  // namespace Brennic
