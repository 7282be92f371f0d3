/*
 * Resolves enum members to rows by comparing the member's value with the hash of each row's name,
 * and offers the list checks behind `ValidateAll`. Both lists share the same templates, so a
 * change to the lookup or to how a name is read applies to sounds and music alike.
 */
#include "framework/sound/SoundSettings.h"

#include <fmt/format.h>

#include "framework/core/DebugSystem.h"
#include "framework/enums/NameHash.h"

namespace Brennic {

namespace {

// Rows are few (tens), so a walk that hashes every name it passes is cheap enough and keeps no index to go stale.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int32_t value) {
    for (const Row& row : rows) {
        // With two rows of the same name the earlier one wins. The pointer leads into the vector
        // itself, so it must not be kept across a change to the list.
        if (NameHash(row.name) == value) return &row;
    }
    return nullptr;
}

template <class Row>
std::string_view NameOf(const Row& row) {
    // The view borrows the row's own string and is valid only as long as that string is unchanged.
    return row.name;
}

}  // namespace

void SoundSettings::DescribeFields(Engine::Fields<SoundSettings>& fields) {
    fields.Add("minFXLatency", &SoundSettings::minFXLatency);
    fields.Add("maxFXLatency", &SoundSettings::maxFXLatency);
    fields.Add("musicFadeOutLength", &SoundSettings::musicFadeOutLength);
    fields.Add("minFadeVolumeMultiplier", &SoundSettings::minFadeVolumeMultiplier);
    fields.Add("sounds", &SoundSettings::sounds);
    fields.Add("music", &SoundSettings::music);
}

const SoundElement* SoundSettings::GetSoundElement(Sound sound) const {
    const SoundElement* row = FindRow(sounds, static_cast<int32_t>(sound));
    if (!row) DebugSystem::LogError(fmt::format("[SoundSettings] - Не найден звук типа {}!", DescribeMember(sound)));
    return row;
}

const MusicElement* SoundSettings::GetMusicElement(Music track) const {
    const MusicElement* row = FindRow(music, static_cast<int32_t>(track));
    if (!row) DebugSystem::LogError(fmt::format("[SoundSettings] - Не найдена музыка типа {}!", DescribeMember(track)));
    return row;
}

bool SoundSettings::ValidateAll() const {
    // The chain stops at the first false: while `valueChanged` is unset no list is checked, and a
    // failed check keeps the later ones from running.
    return valueChanged && ValidateStringsSounds() && ValidateDuplicateSounds() && ValidateStringsMusic() &&
           ValidateDuplicateMusic();
}

bool SoundSettings::ValidateStringsSounds() const {
    return ValidateStringsBase(sounds, NameOf<SoundElement>);
}

bool SoundSettings::ValidateDuplicateSounds() const {
    return ValidateDuplicateBase(sounds, NameOf<SoundElement>);
}

bool SoundSettings::ValidateStringsMusic() const {
    return ValidateStringsBase(music, NameOf<MusicElement>);
}

bool SoundSettings::ValidateDuplicateMusic() const {
    return ValidateDuplicateBase(music, NameOf<MusicElement>);
}

}  // namespace Brennic
