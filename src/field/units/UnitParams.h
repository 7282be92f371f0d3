#pragma once

#include "field/records/FactoryParams.h"

// What the unit factory is given: the loaded unit template, the tier the new unit starts at and the cell it stands on.
namespace Gameplay {

class LevelCell;

struct UnitParams {
    TemplatePtr Template;
    int Tier = 1;
    Gameplay::LevelCell* LevelCell = nullptr;
};

}  // namespace Gameplay
