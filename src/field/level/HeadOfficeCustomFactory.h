#pragma once

#include "field/level/LevelObjectFactory.h"

// Makes the level's head office under the level's grid parent, at its position. It registers with the level itself.
namespace Gameplay {

class HeadOffice;
struct HeadOfficeParams;

class HeadOfficeCustomFactory final : public LevelObjectFactory {
public:
    HeadOffice& Create(const HeadOfficeParams& params);
};

}  // namespace Gameplay
