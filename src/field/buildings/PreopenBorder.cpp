/*
 * Opens a conquered border in one pass, with no wait between its steps. Every refusal and error
 * comes before the flag is set, so a request that was turned away leaves the border closed and can
 * be made again.
 */
#include "field/buildings/PreopenBorder.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/input/CameraScrollingSystem.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"

namespace Gameplay {

Engine::Task<bool> PreopenBorder::ActivateTask(bool autoActivation) {
    if (IsOpened()) co_return true;
    Level* level = _levelReference->GetValue();
    if (!level) throw Engine::InvalidOperationError("A border cannot open without a level");
    glm::vec3 position = GetTransform().GetPosition();
    if (!level->MinesIsActive(position)) co_return false;
    HeadOffice* headOffice = level->GetHeadOffice();
    if (!headOffice) throw Engine::InvalidOperationError("A border cannot open: the level has no head office to move");

    SetOpened();
    // The border's cells are looked up by its object, so this comes before the object is
    // destroyed.
    headOffice->Transfer(_levelGrid->GetCellsWhereObjectIsLocated(&GetObject()), position);
    _cameraScrollingSystem->ReturnToHeadOffice();
    // Not awaited: the border is removed without waiting for the cards' or the chest's view.
    if (!autoActivation) (void)OpenCardsAndGiveRewards();
    GetObject().Destroy();
    co_return true;
}

}  // namespace Gameplay
