/*
 * Checks the template and the grid object before copying anything, so that these two failures
 * leave the scene untouched. The copy is then made in the container's scene and given its entity,
 * position and rotation before the caller gets it.
 */
#include "ui/world/UiLayerBridgeCustomFactory.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/UiLayerBridgeParams.h"

namespace Gameplay {

UiLayerBridge& UiLayerBridgeCustomFactory::Create(const UiLayerBridgeParams& params) {
    if (!params.Template) throw Engine::InvalidOperationError("A widget set cannot be made without its template");
    Entity* entity = params.Entity.TryGet();
    if (!entity)
        throw Engine::InvalidOperationError(
            fmt::format("The widget set {} cannot be made for a grid object that is gone", params.Template->GetPath()));

    Engine::SceneObject& object = Engine::Instantiate(*params.Template, *_container->GetObject().GetScene());
    auto* bridge = object.GetComponent<UiLayerBridge>();
    if (!bridge) {
        // The copy is already in the scene here, so it has to be removed before the throw.
        object.Destroy();
        throw Engine::InvalidOperationError(
            fmt::format("The widget set {} has no UiLayerBridge on its root", params.Template->GetPath()));
    }
    // Must come before the set starts, because its widgets read `GetEntity` in their own start.
    bridge->SetEntity(entity);
    object.GetTransform().SetPosition(entity->GetTransform().GetPosition());
    // Copied once; a later turn of the camera is not followed here.
    object.GetTransform().SetRotation(_camera->GetTransform().GetRotation());
    return *bridge;
}

}  // namespace Gameplay
