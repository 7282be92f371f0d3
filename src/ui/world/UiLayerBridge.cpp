/*
 * Joins a widget set to the game canvas in a task begun at the start, which sleeps until the
 * canvas has been placed. Only then are the parent, the constraint and the disposal subscription
 * set up, in that order, and destruction removes the subscription again.
 */
#include "ui/world/UiLayerBridge.h"

#include <fmt/format.h>

#include "engine/constraints/PositionConstraint.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "field/entities/Entity.h"
#include "ui/world/GameCanvas.h"
#include "ui/world/GameCanvasPlacementer.h"

namespace Gameplay {

void UiLayerBridge::SetEntity(Entity* entity) {
    _entity = Engine::Ref<Entity>(entity);
}

void UiLayerBridge::Dispose() {
    GetObject().Destroy();
}

void UiLayerBridge::OnStarted() {
    (void)AttachTask();
}

Engine::Task<> UiLayerBridge::AttachTask() {
    // The set or the services may go while it waits: a level change, the game scene closing.
    Engine::Ref<GameCanvasPlacementer> placementer(_gameCanvasPlacementer.Get());
    // The wait also ends when the set or the placementer goes, since no placement might come then;
    // the check below tells these cases apart.
    co_await Engine::WaitUntil(
        [this, placementer] { return IsDestroyed() || !placementer || placementer->IsInitialized(); });
    if (IsDestroyed() || !placementer) co_return;

    Engine::SceneObject& canvas = _gameCanvas->GetObject();
    GetObject().SetParent(&canvas, true);
    auto* constraint = GetObject().GetComponent<Engine::PositionConstraint>();
    if (!constraint)
        throw Engine::InvalidOperationError(
            fmt::format("The widget set '{}' has no position constraint to follow its object", GetObject().GetName()));
    // The offset is zero until the first placement, so it is read after the wait. With an offset z
    // of -3 and the canvas at height 12, this gives (0, -3, -12).
    constraint->SetOffset({0, placementer->GetOffset().z, -canvas.GetTransform().GetPosition().y});
    constraint->SetConstraintActive(true);

    // The object may have gone during the wait, before anything was subscribed to its disposal, so
    // it is looked up only now.
    Entity* entity = _entity.TryGet();
    if (!entity) {
        Dispose();
        co_return;
    }
    constraint->SetSource(Engine::Ref<Engine::SceneObject>(&entity->GetObject()));
    constraint->SetWeight(1);
    entity->OnDispose.Subscribe(this, &UiLayerBridge::Dispose);
}

void UiLayerBridge::OnDestroyed() {
    CachedComponent<UiLayerBridge>::OnDestroyed();
    if (Entity* entity = _entity.TryGet()) entity->OnDispose.Unsubscribe(this, &UiLayerBridge::Dispose);
}

}  // namespace Gameplay
