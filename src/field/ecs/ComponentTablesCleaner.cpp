/*
 * Clears the component tables one after another. The list is written by hand and matches the
 * fields of the class, so a table added there also needs its line here, or its entries outlive the
 * level change.
 */
#include "field/ecs/ComponentTablesCleaner.h"

namespace Gameplay {

// In this order: the cells' highlight views right after the cells.
void ComponentTablesCleaner::Clear() {
    _entities->Clear();
    _units->Clear();
    _levelCells->Clear();
    _levelCellLightnings->Clear();
    _healths->Clear();
    _unitCombatControllers->Clear();
    _unitOneTimeHealthRestorers->Clear();
    _unitKnockdownControllers->Clear();
    _enemyCombatControllers->Clear();
    _mines->Clear();
    _entityLayerBridges->Clear();
    _uiLayerBridges->Clear();
    _unitStateEvents->Clear();
    _enemyStateEvents->Clear();
    _clickables->Clear();
    _movables->Clear();
    _fakeMovables->Clear();
    _amplifiers->Clear();
    _specialResources->Clear();
    _mineRequiredCards->Clear();
    _buildingOpeningCards->Clear();
    _rewardContents->Clear();
    _mineSideTypes->Clear();
    _enemies->Clear();
    _deathMarks->Clear();
    _spawnerContents->Clear();
}

}  // namespace Gameplay
