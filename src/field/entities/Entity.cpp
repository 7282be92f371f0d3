/*
 * Ties a grid object to its cell, tier and sibling components. The sibling references are looked
 * up once at creation, while the cell is found on demand by `GetLevelCell` and kept until it is
 * gone or `SetLevelCell` overwrites it.
 */
#include "field/entities/Entity.h"

#include "data/content/LayerMaskes.h"
#include "engine/content/Fields.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelCell.h"
#include "field/saves/ISaveable.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

namespace {
// For an object at height 0 the probe covers heights -2 to 98, so a cell level with the object
// lies inside it.
constexpr float CellProbeDrop = 2.0f;
constexpr float CellProbeLength = 100.0f;
}  // namespace

void Entity::DescribeFields(Engine::Fields<Entity>& fields) {
    fields.Add("_type", &Entity::_type);
    fields.Add("_tier", &Entity::_tier);
}

void Entity::OnCreated() {
    _ecsEntity = Engine::Ref<Engine::ConvertToEntity>(GetObject().GetComponent<Engine::ConvertToEntity>());
    _saveDataCreator = Engine::Ref<ISaveable>(GetObject().GetComponent<ISaveable>());
}

void Entity::SetTier(int tier) {
    // The tier is stored before the event, so a handler that calls `GetTier` sees the new value.
    _tier = tier;
    OnTierChanged.Invoke(tier);
}

LevelCell* Entity::GetLevelCell() {
    if (LevelCell* cached = _levelCell.TryGet()) return cached;
    Engine::Ray ray{GetTransform().GetPosition() - glm::vec3(0, CellProbeDrop, 0), glm::vec3(0, 1, 0)};
    Engine::RaycastHit hit;
    // A miss is not remembered: the next call casts the ray again.
    if (!Engine::Physics::Get().Raycast(ray, CellProbeLength, _layerMaskes->Cell, hit)) return nullptr;
    _levelCell = _levelCellTable->Get(hit.object);
    return _levelCell.TryGet();
}

void Entity::SetLevelCell(LevelCell* cell) {
    // Passing null forgets the cell, and the next `GetLevelCell` probes for one.
    _levelCell = Engine::Ref<LevelCell>(cell);
}

void Entity::OnDestroyed() {
    // The base runs first, so listeners of `OnDispose` no longer find this entity in its table.
    CachedComponent<Entity>::OnDestroyed();
    OnDispose.Invoke();
}

}  // namespace Gameplay
