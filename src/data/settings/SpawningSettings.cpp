/*
 * Both content draws share `Draw`, which collects the kinds of the rows open at the level, drops a
 * `None` that has company and picks one entry at random. The candidate list is rebuilt on every
 * call.
 */
#include "data/settings/SpawningSettings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"

namespace Gameplay {

SpawnerContentType SpawningSettings::GetContentType(int levelIndex) const {
    return Draw(levelIndex, true);
}

SpawnerContentType SpawningSettings::GetContentTypeWithoutUnits(int levelIndex) const {
    return Draw(levelIndex, false);
}

const std::string* SpawningSettings::GetAdRewardIcon(SpawnerContentType type) const {
    for (const AdRewardIcon& icon : _adRewardIcons) {
        if (icon.type == type) return &icon.sprite;
    }
    return nullptr;
}

SpawnerContentType SpawningSettings::Draw(int levelIndex, bool withUnits) const {
    std::vector<SpawnerContentType> candidates;
    for (const SpawningSettingsElement& element : _spawningContentTypes) {
        // Rows need not be sorted by level: a row of level 3 is skipped at index 2 and counts from
        // index 3 on.
        if (element.level > levelIndex) continue;
        if (!withUnits && std::find(_unitTypes.begin(), _unitTypes.end(), element.type) != _unitTypes.end()) continue;
        candidates.push_back(element.type);
    }
    // The size test keeps a lone `None`, whose removal would leave nothing to draw. Candidates
    // `None`, `Unit`, `Unit` shrink to the two `Unit` entries.
    if (candidates.size() > 1) {
        auto none = std::find(candidates.begin(), candidates.end(), SpawnerContentType::None);
        if (none != candidates.end()) candidates.erase(none);
    }
    if (candidates.empty())
        throw Engine::ArgumentOutOfRangeError(fmt::format("SpawningSettings: nothing to spawn at the level index {}{}",
                                                          levelIndex, withUnits ? "" : " without units"));
    int index = Engine::Application::Get().GetRandom().Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(index)];
}

}  // namespace Gameplay
