#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/progress/GameFeatureType.h"
#include "framework/settings/BrennicSystemSettings.h"

// How the player's progress advances (Settings/ProgressSettings), and the definition asset of GameFeatureType:
//   - `useXP`: experience is used at all; `openLevelsWithXP`: meeting a level's requirement opens the next one;
//     `clearXPAfterEachLevel`: opening a level consumes its requirement (otherwise the thresholds are cumulative).
//   - `levelSettings[i]`: the experience needed to leave progress level i.
//   - `featureSettings`: the progress level at which each feature opens. `GetFeatureSetting` takes the first row
//     whose name hashes to the feature; without one it writes an error line and answers null.
namespace Brennic {

struct ProgressLevelSetting {
    int xpRequired = 0;

    static void DescribeFields(Engine::Fields<ProgressLevelSetting>& fields) {
        fields.Add("XpRequired", &ProgressLevelSetting::xpRequired);
    }
};

struct GameFeatureSetting {
    std::string name;  // the GameFeatureType member
    std::string description;
    int progressLevelRequired = 0;

    static void DescribeFields(Engine::Fields<GameFeatureSetting>& fields) {
        fields.Add("Name", &GameFeatureSetting::name);
        fields.Add("Description", &GameFeatureSetting::description);
        fields.Add("ProgressLevelRequired", &GameFeatureSetting::progressLevelRequired);
    }
};

class ProgressSettings final : public BrennicSystemSettings<ProgressSettings> {
public:
    [[nodiscard]] const GameFeatureSetting* GetFeatureSetting(GameFeatureType feature) const;

    [[nodiscard]] bool ValidateAll() const override;
    [[nodiscard]] bool ValidateStrings() const;
    [[nodiscard]] bool ValidateDuplicate() const;

    bool useXP = false;
    bool openLevelsWithXP = false;
    bool clearXPAfterEachLevel = false;
    std::vector<ProgressLevelSetting> levelSettings;
    std::vector<GameFeatureSetting> featureSettings;

    static void DescribeFields(Engine::Fields<ProgressSettings>& fields) {
        fields.Add("UseXP", &ProgressSettings::useXP);
        fields.Add("OpenLevelsWithXP", &ProgressSettings::openLevelsWithXP);
        fields.Add("ClearXPAfterEachLevel", &ProgressSettings::clearXPAfterEachLevel);
        fields.Add("levelSettings", &ProgressSettings::levelSettings);
        fields.Add("featureSettings", &ProgressSettings::featureSettings);
    }
};

}  // namespace Brennic
