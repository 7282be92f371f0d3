/*
 * Registers the border's object with the level that is current at its start, and withdraws it from
 * that same level on destruction if the level still stands.
 */
#include "field/level/BorderBuilding.h"

#include "engine/scene/SceneObject.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"

namespace Gameplay {

void BorderBuilding::OnStarted() {
    Level* level = _levelReference->GetValue();
    if (!level) return;
    _level = Engine::Ref<Level>(level);
    level->AddBorder(GetObject());
}

void BorderBuilding::OnDestroyed() {
    if (Level* level = _level.TryGet()) level->RemoveBorder(GetObject());
}

}  // namespace Gameplay
