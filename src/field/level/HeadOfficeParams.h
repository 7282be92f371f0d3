#pragma once

#include <glm/vec3.hpp>

#include "field/records/FactoryParams.h"

// What the head office factory is given: the loaded template and the world position of the head office's pivot.
namespace Gameplay {

struct HeadOfficeParams {
    TemplatePtr Template;
    glm::vec3 Position{0};
};

}  // namespace Gameplay
