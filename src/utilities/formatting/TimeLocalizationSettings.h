#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// The keys of the unit words that durations are written with (Settings/TimeLocalizationSettings), each resolved
// through the player's language.
namespace Utilities {

class TimeLocalizationSettings : public Brennic::StaticSettingsAsset<TimeLocalizationSettings> {
public:
    std::string seconds = "time.seconds";
    std::string minutes = "time.minutes";
    std::string hours = "time.hours";
    std::string days = "time.days";

    static void DescribeFields(Engine::Fields<TimeLocalizationSettings>& fields) {
        fields.Add("Seconds", &TimeLocalizationSettings::seconds);
        fields.Add("Minutes", &TimeLocalizationSettings::minutes);
        fields.Add("Hours", &TimeLocalizationSettings::hours);
        fields.Add("Days", &TimeLocalizationSettings::days);
    }
};

}  // namespace Utilities
