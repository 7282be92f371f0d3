/*
 * On each generated unit, gathers the splash melee units on the grid and, once there are two, tags
 * a pair for merging and raises the lesson event. It also stops the Merge1 lesson, so that the two
 * do not run side by side.
 */
#include "tutorial/observers/Merge2.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/units/Unit.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/observers/Merge1.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

void Merge2::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::UnitGenerated, this, &Merge2::Checking);
}

void Merge2::Unsubscribe() {
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::UnitGenerated, this, &Merge2::Checking);
}

void Merge2::Checking() {
    if (!_levelGrid->GetLevel()) return;
    std::vector<Engine::SceneObject*> brawlers;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Unit) continue;
        Engine::SceneObject* object = cell->GetEntityObject();
        Engine::Ref<Unit> unit = _unitTable->Get(object);
        if (unit && unit->GetType() == UnitType::MeleeWithSplash) brawlers.push_back(object);
    }
    if (brawlers.size() < 2) return;
    // The order decides which units are tagged: with three on the grid, the first two after
    // sorting get the tags and the third gets none.
    SortByDepth(brawlers);
    // A Merge1 wait still pending is not cancelled here but ends at its own subscription check.
    _merge1->Unsubscribe();
    Unsubscribe();
    SetTutorialElement(*brawlers[0], "UnitMerged1");
    SetTutorialElement(*brawlers[1], "UnitMerged2");
    _globalEvents->Invoke(Brennic::GlobalEventType::TutorialMerge2);
}

}  // namespace Gameplay::Tutorial
