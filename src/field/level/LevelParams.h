#pragma once

#include "field/records/FactoryParams.h"

// What the level factory is given: the loaded template of the level to make.
namespace Gameplay {

struct LevelParams {
    TemplatePtr Template;
};

}  // namespace Gameplay
