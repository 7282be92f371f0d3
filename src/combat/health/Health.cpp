#include "combat/health/Health.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/health/DeathMark.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void Health::DescribeFields(Engine::Fields<Health>&) {}

void Health::SetCurrentValue(float value) {
    Engine::SceneObject& object = GetObject();
    if (_deathMarkTable->Has(&object)) return;
    // A health that is not a number would never run out, nor show a time left.
    if (std::isnan(value)) return;
    _currentValue = std::clamp(value, 0.0f, 1.0f);
    OnValueChanged.Invoke(_currentValue);
    if (_currentValue >= std::numeric_limits<float>::denorm_min()) return;
    Engine::Ref<Entity> entity = _entitiesTable->Get(&object);
    if (entity && entity->GetType() == ObjectType::CombatTarget) object.AddComponent<DeathMark>();
    OnDispose.Invoke();
}

}  // namespace Gameplay
