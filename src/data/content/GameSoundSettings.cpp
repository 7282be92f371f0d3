/*
 * Answers sound questions from two lookup tables, each filled from its settings list by its own
 * builder, which a flag lets run once.
 */
#include "data/content/GameSoundSettings.h"

namespace Gameplay {

float GameSoundSettings::GetSoundDelay(Brennic::Sound sound) const {
    if (!_delaysBuilt) BuildDelays();
    auto found = _delaysBySound.find(sound);
    return found != _delaysBySound.end() ? found->second : 0.0f;
}

Brennic::Sound GameSoundSettings::GetUnitSoundForType(UnitType type, Brennic::Sound sound) const {
    if (!_unitSoundsBuilt) BuildUnitSounds();
    auto found = _unitSoundsByType.find(type);
    if (found == _unitSoundsByType.end()) return sound;
    // Only the row the index points at is searched; overrides from an earlier row of the same unit
    // kind are not merged in.
    for (const UnitSoundOverride& unitOverride : _unitSounds[found->second].Overrides) {
        if (unitOverride.Origin != sound) continue;
        return unitOverride.Override != Brennic::Sound::None ? unitOverride.Override : sound;
    }
    return sound;
}

void GameSoundSettings::BuildDelays() const {
    _delaysBySound.clear();
    // Overwriting is what makes the later of two rows count; a plain `insert` would keep the
    // earlier one.
    for (const GameSoundDelay& delay : _delays) _delaysBySound.insert_or_assign(delay.Sound, delay.Delay);
    _delaysBuilt = true;
}

void GameSoundSettings::BuildUnitSounds() const {
    _unitSoundsByType.clear();
    for (size_t i = 0; i < _unitSounds.size(); ++i) _unitSoundsByType.insert_or_assign(_unitSounds[i].UnitType, i);
    _unitSoundsBuilt = true;
}

}  // namespace Gameplay
