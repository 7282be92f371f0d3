/*
 * Finds a feature's row by the hash of its name and runs the base's name checks over the feature
 * rows.
 */
#include "framework/settings/ProgressSettings.h"

#include <fmt/format.h>

#include "framework/core/DebugSystem.h"

namespace Brennic {

namespace {

std::string_view NameOf(const GameFeatureSetting& setting) {
    return setting.name;
}

}  // namespace

const GameFeatureSetting* ProgressSettings::GetFeatureSetting(GameFeatureType feature) const {
    for (const GameFeatureSetting& setting : featureSettings) {
        // A GameFeatureType value is compared as the hash of its member's name, so renaming a row
        // detaches it from its feature.
        if (NameHash(setting.name) == static_cast<int32_t>(feature)) return &setting;
    }
    DebugSystem::LogError(fmt::format("[ProgressSettings] - Не найдена фича типа {}!", DescribeMember(feature)));
    // Callers must be ready for null; a row's pointer lasts only while `featureSettings` is not
    // reallocated.
    return nullptr;
}

bool ProgressSettings::ValidateAll() const {
    return valueChanged && ValidateStrings() && ValidateDuplicate();
}

bool ProgressSettings::ValidateStrings() const {
    return ValidateStringsBase(featureSettings, NameOf);
}

bool ProgressSettings::ValidateDuplicate() const {
    return ValidateDuplicateBase(featureSettings, NameOf);
}

}  // namespace Brennic
