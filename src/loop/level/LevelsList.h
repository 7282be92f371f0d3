#pragma once

#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "framework/core/StaticSettingsAsset.h"

// The level templates in the order they are played (Settings/LevelsList): the level of 0-based index i is built from
// the i-th. A reference only names its template, which is loaded when its level loads; reading the list checks that
// each named template exists, so a wrong path is an error of this file.
namespace Gameplay {

class LevelsList : public Brennic::StaticSettingsAsset<LevelsList> {
public:
    std::vector<Engine::AssetRef<Engine::Template>> levels;

    static void DescribeFields(Engine::Fields<LevelsList>& fields) { fields.Add("Levels", &LevelsList::levels); }
};

}  // namespace Gameplay
