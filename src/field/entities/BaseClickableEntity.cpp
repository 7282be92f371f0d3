/*
 * Takes a destroyed object out of the clickable table, provided the table was injected.
 */
#include "field/entities/BaseClickableEntity.h"

#include "engine/scene/SceneObject.h"

namespace Gameplay {

void BaseClickableEntity::OnDestroyed() {
    if (_clickableTable.IsInjected()) _clickableTable->Del(&GetObject());
}

}  // namespace Gameplay
