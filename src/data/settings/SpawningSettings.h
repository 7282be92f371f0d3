#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/enums/GridKinds.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// What spawners produce and how often (Settings/SpawningSettings).
//   - A content row applies from its 0-based `Level` on. `GetContentType(levelIndex)` draws uniformly, with the
//     application's random generator, among the kinds of the rows that apply, in row order with repeats kept (a
//     repeated kind is likelier); when there is more than one candidate the first `None` is dropped, so `None` comes
//     only when it is all there is. No candidate raises `ArgumentOutOfRangeError`.
//   - `GetContentTypeWithoutUnits` first drops the rows whose kind is listed in `_unitTypes`.
//   - `GeneralTimer`: seconds between two spawns before card bonuses; `SpecialTimer`: least (x) and most (y) seconds
//     of a special spawner's timer.
//   - The advertisement offers' icons are sprite paths ("sprites/<name>"); a kind without a row has none (null).
namespace Gameplay {

struct SpawningSettingsElement {
    SpawnerContentType type = SpawnerContentType::Unit;
    int level = 0;

    static void DescribeFields(Engine::Fields<SpawningSettingsElement>& fields) {
        fields.Add("Type", &SpawningSettingsElement::type);
        fields.Add("Level", &SpawningSettingsElement::level);
    }
};

struct AdRewardIcon {
    SpawnerContentType type = SpawnerContentType::Unit;
    std::string sprite;

    static void DescribeFields(Engine::Fields<AdRewardIcon>& fields) {
        fields.Add("Type", &AdRewardIcon::type);
        fields.Add("Sprite", &AdRewardIcon::sprite);
    }
};

class SpawningSettings : public Brennic::StaticSettingsAsset<SpawningSettings> {
public:
    [[nodiscard]] SpawnerContentType GetContentType(int levelIndex) const;
    [[nodiscard]] SpawnerContentType GetContentTypeWithoutUnits(int levelIndex) const;
    // The icon's sprite path; null when the kind has no row.
    [[nodiscard]] const std::string* GetAdRewardIcon(SpawnerContentType type) const;
    [[nodiscard]] const std::vector<SpawningSettingsElement>& GetSpawningContentTypes() const {
        return _spawningContentTypes;
    }

    float generalTimer = 0.0f;
    glm::vec2 specialTimer{0.0f, 0.0f};

    static void DescribeFields(Engine::Fields<SpawningSettings>& fields) {
        fields.Add("_unitTypes", &SpawningSettings::_unitTypes);
        fields.Add("_spawningContentTypes", &SpawningSettings::_spawningContentTypes);
        fields.Add("GeneralTimer", &SpawningSettings::generalTimer);
        fields.Add("SpecialTimer", &SpawningSettings::specialTimer);
        fields.Add("_adRewardIcons", &SpawningSettings::_adRewardIcons);
    }

private:
    [[nodiscard]] SpawnerContentType Draw(int levelIndex, bool withUnits) const;

    std::vector<SpawnerContentType> _unitTypes;
    std::vector<SpawningSettingsElement> _spawningContentTypes;
    std::vector<AdRewardIcon> _adRewardIcons;
};

}  // namespace Gameplay
