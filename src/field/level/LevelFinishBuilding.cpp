/*
 * Registers its object as the finish of the current level, or does nothing when there is none.
 */
#include "field/level/LevelFinishBuilding.h"

#include "engine/scene/SceneObject.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"

namespace Gameplay {

void LevelFinishBuilding::OnStarted() {
    if (Level* level = _levelReference->GetValue()) level->SetLevelFinish(&GetObject());
}

}  // namespace Gameplay
