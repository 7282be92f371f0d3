/*
 * Instantiates a decoration and sets its position and rotation; a caller that leaves the rotation
 * out gets the identity quaternion from the params' defaults, which means no turn at all.
 */
#include "field/level/EnvironmentCustomFactory.h"

#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/level/Environment.h"
#include "field/level/EnvironmentParams.h"

namespace Gameplay {

Environment& EnvironmentCustomFactory::Create(const EnvironmentParams& params) {
    Engine::SceneObject& object = InstantiateUnderGrid(params.Template);
    Environment& environment = Require<Environment>(object, *params.Template, "Environment");
    object.GetTransform().SetPosition(params.Position);
    object.GetTransform().SetRotation(params.Rotation);
    return environment;
}

}  // namespace Gameplay
