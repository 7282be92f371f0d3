/*
 * Reacts to a generated unit by tagging the first unit on the grid that has an object and raising
 * the fight lesson, all within the one call.
 */
#include "tutorial/observers/Fight.h"

#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "framework/events/GlobalEventsSystem.h"

namespace Gameplay::Tutorial {

void Fight::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::UnitGenerated, this, &Fight::Checking);
}

void Fight::Unsubscribe() {
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::UnitGenerated, this, &Fight::Checking);
}

void Fight::Checking() {
    if (!_levelGrid->GetLevel()) return;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Unit || !cell->GetEntityObject()) continue;
        // Unsubscribing before the event is raised keeps a unit generated in response from
        // starting the lesson again.
        Unsubscribe();
        SetTutorialElement(*cell->GetEntityObject(), UNIT_FIGHT_ELEMENT_ID);
        _globalEvents->Invoke(Brennic::GlobalEventType::TutorialFight);
        return;
    }
}

}  // namespace Gameplay::Tutorial
