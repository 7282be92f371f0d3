#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "data/enums/GridKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"
#include "framework/sound/Sound.h"

// How the combat sounds are spaced and varied (Settings/GameSoundSettings): the least time between two plays of a
// sound, and for each unit kind the sounds it plays in place of others. Each list is read into a table on the first
// lookup that needs it and the table is kept; when a list names a sound or a unit kind twice, the later row counts.
namespace Gameplay {

struct GameSoundDelay {
    Brennic::Sound Sound = Brennic::Sound::None;
    float Delay = 1;  // seconds

    static void DescribeFields(Engine::Fields<GameSoundDelay>& fields) {
        fields.Add("Sound", &GameSoundDelay::Sound);
        fields.Add("Delay", &GameSoundDelay::Delay);
    }
};

struct UnitSoundOverride {
    Brennic::Sound Origin = Brennic::Sound::None;
    Brennic::Sound Override = Brennic::Sound::None;  // `None` keeps the origin

    static void DescribeFields(Engine::Fields<UnitSoundOverride>& fields) {
        fields.Add("Origin", &UnitSoundOverride::Origin);
        fields.Add("Override", &UnitSoundOverride::Override);
    }
};

struct UnitSound {
    Gameplay::UnitType UnitType{};
    std::vector<UnitSoundOverride> Overrides;

    static void DescribeFields(Engine::Fields<UnitSound>& fields) {
        fields.Add("UnitType", &UnitSound::UnitType);
        fields.Add("Overrides", &UnitSound::Overrides);
    }
};

class GameSoundSettings : public Brennic::StaticSettingsAsset<GameSoundSettings> {
public:
    // Seconds; 0 for a sound without a row, which may then play every frame.
    [[nodiscard]] float GetSoundDelay(Brennic::Sound sound) const;
    // What a unit of `type` plays for `sound`: the first of its overrides whose origin is `sound`, unless that one
    // says `None`; `sound` itself otherwise.
    [[nodiscard]] Brennic::Sound GetUnitSoundForType(UnitType type, Brennic::Sound sound) const;

    static void DescribeFields(Engine::Fields<GameSoundSettings>& fields) {
        fields.Add("_delays", &GameSoundSettings::_delays);
        fields.Add("_unitSounds", &GameSoundSettings::_unitSounds);
    }

private:
    void BuildDelays() const;
    void BuildUnitSounds() const;

    std::vector<GameSoundDelay> _delays;
    std::vector<UnitSound> _unitSounds;

    // Built from the lists above by the first lookup; the settings are read-only, so the tables stay true.
    mutable bool _delaysBuilt = false;
    mutable std::unordered_map<Brennic::Sound, float> _delaysBySound;
    mutable bool _unitSoundsBuilt = false;
    mutable std::unordered_map<UnitType, size_t> _unitSoundsByType;  // indices into `_unitSounds`
};

}  // namespace Gameplay
