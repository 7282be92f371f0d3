/*
 * Keeps the link between a grid position and the object standing on it. The factory calls
 * `Construct` and then `Initialize`, which looks for an object already standing there; later
 * changes go through `PlaceObject`, which sets both ends of the link. The getters read the
 * occupant through its reference, so a cell whose occupant is gone reports itself as empty.
 */
#include "field/grid/LevelCell.h"

#include "data/content/LayerMaskes.h"
#include "data/content/MovementAnimationSettings.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCellParams.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"

namespace Gameplay {

namespace {
// For a cell at height 0 the probe covers heights -1 to 9.
constexpr float OccupantProbeDrop = 1.0f;
constexpr float OccupantProbeLength = 10.0f;
}  // namespace

void LevelCell::DescribeFields(Engine::Fields<LevelCell>&) {}

void LevelCell::Construct(const LevelCellParams& params) {
    Level* level = _levelReference->GetValue();
    if (!level) throw Engine::InvalidOperationError("A cell was made while no level is loaded");
    Engine::Transform& transform = GetTransform();
    GetObject().SetParent(&level->GetGridParent().GetObject(), false);
    transform.SetPosition(params.Position);
    // The quaternion constructor takes w first, so this is the identity rotation.
    transform.SetRotation(glm::quat(1, 0, 0, 0));
    _coordinate = params.Coordinate;
}

void LevelCell::Initialize() {
    // Clearing comes first, so a probe that hits nothing leaves the cell empty.
    PlaceObject(nullptr, true, false);
    Engine::Ray ray{GetTransform().GetPosition() - glm::vec3(0, OccupantProbeDrop, 0), glm::vec3(0, 1, 0)};
    Engine::RaycastHit hit;
    if (!Engine::Physics::Get().Raycast(ray, OccupantProbeLength, _layerMaskes->GameEntity, hit)) return;
    // An object found this way already stands where the level put it, so it is linked without
    // being parented or moved.
    if (_entitiesTable->Has(hit.object)) PlaceObject(hit.object, false, false);
}

void LevelCell::PlaceObject(Engine::SceneObject* entity, bool placement, bool instant) {
    _entity = entity ? _entitiesTable->Get(entity) : Engine::Ref<Entity>();
    Entity* placed = _entity.TryGet();
    // Emptying the cell ends here, which is why `placement` and `instant` make no difference in
    // `ClearCell`. An object for which the table gives no `Entity` also leaves the cell empty and
    // is not moved.
    if (!placed) return;
    // This end of the link is set even without `placement`, so `Entity::GetLevelCell` returns this
    // cell without a ray.
    placed->SetLevelCell(this);
    if (!placement) return;
    entity->SetParent(&GetObject(), true);
    // A glide still running toward another cell would carry the object off this one.
    Engine::Tweens::Kill(*entity);
    if (instant) {
        entity->GetTransform().SetPosition(GetTransform().GetPosition());
        return;
    }
    Engine::Tweens::Move(*entity, GetTransform().GetPosition(), _movementAnimationSettings->UnitMovementDuration);
}

Engine::SceneObject* LevelCell::GetEntityObject() const {
    Entity* entity = _entity.TryGet();
    return entity ? &entity->GetObject() : nullptr;
}

ObjectType LevelCell::GetType() const {
    Entity* entity = _entity.TryGet();
    return entity ? entity->GetType() : ObjectType::None;
}

}  // namespace Gameplay
