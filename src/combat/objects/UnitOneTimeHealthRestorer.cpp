/*
 * Sets the health of the object it sits on to 1, the full value, when `MergeUnits` is called; an
 * object without a `Health` is left alone.
 */
#include "combat/objects/UnitOneTimeHealthRestorer.h"

#include "combat/health/Health.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void UnitOneTimeHealthRestorer::DescribeFields(Engine::Fields<UnitOneTimeHealthRestorer>&) {}

void UnitOneTimeHealthRestorer::MergeUnits() {
    if (Engine::Ref<Health> health = _healthTable->Get(&GetObject())) health->SetCurrentValue(1.0f);
}

}  // namespace Gameplay
