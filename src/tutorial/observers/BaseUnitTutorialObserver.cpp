/*
 * Turns one global event into another: the listened event leads to a grid search, and a matching
 * unit to the raised event. Both events, the id and the unit kind come from the derived class's
 * constructor.
 */
#include "tutorial/observers/BaseUnitTutorialObserver.h"

#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/units/Unit.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/data/TutorialsDataController.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

void BaseUnitTutorialObserver::Subscribe() {
    _globalEvents->Subscribe(_listened, this, &BaseUnitTutorialObserver::Checking);
}

void BaseUnitTutorialObserver::Unsubscribe() {
    _globalEvents->Unsubscribe(_listened, this, &BaseUnitTutorialObserver::Checking);
}

void BaseUnitTutorialObserver::Checking() {
    if (_tutorialsDataController->CheckShownTutorial(FIGHT_ID)) Process();
}

void BaseUnitTutorialObserver::Process() {
    // Without a level, or without a matching unit, the subscription stays and the next event
    // searches again.
    if (!_levelGrid->GetLevel()) return;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Unit) continue;
        Engine::SceneObject* object = cell->GetEntityObject();
        Engine::Ref<Unit> unit = _unitTable->Get(object);
        if (!unit || unit->GetType() != _type) continue;
        // Unsubscribing first keeps a repeat of the listened event from firing twice; the tag
        // precedes the event so that the lesson can find its unit.
        Unsubscribe();
        SetTutorialElement(*object, _id);
        _globalEvents->Invoke(_raised);
        return;
    }
}

}  // namespace Gameplay::Tutorial
