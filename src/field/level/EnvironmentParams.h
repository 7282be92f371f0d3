#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "field/records/FactoryParams.h"

// What the decoration factory is given: the loaded template and the world position and rotation of the decoration.
namespace Gameplay {

struct EnvironmentParams {
    TemplatePtr Template;
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
};

}  // namespace Gameplay
