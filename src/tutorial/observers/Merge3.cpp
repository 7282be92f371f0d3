/*
 * After a merge, looks for the first tier-2 unit and tags it, then collects the enemies a unit
 * could be placed beside and tags the first of them by depth. The event is raised once both ends
 * of the gesture are tagged. The grid is walked twice, for the unit and then for the enemies.
 */
#include "tutorial/observers/Merge3.h"

#include <algorithm>
#include <vector>

#include "combat/health/DeathMark.h"
#include "data/content/InputSettings.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/observers/Fight.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

void Merge3::Subscribe() {
    _globalEvents->Subscribe(Brennic::GlobalEventType::MergeCompleted, this, &Merge3::Checking);
}

void Merge3::Unsubscribe() {
    _globalEvents->Unsubscribe(Brennic::GlobalEventType::MergeCompleted, this, &Merge3::Checking);
}

void Merge3::Checking() {
    if (!_levelGrid->GetLevel()) return;
    Engine::SceneObject* merged = nullptr;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Unit) continue;
        Engine::Ref<Entity> entity = _entitiesTable->Get(cell->GetEntityObject());
        // Merges that made only higher tiers do not count: a tier-3 unit is passed over and the
        // lesson keeps listening.
        if (entity && entity->GetTier() == 2) {
            merged = cell->GetEntityObject();
            break;
        }
    }
    if (!merged) return;
    Unsubscribe();
    // The id is shared with the Fight lesson, so a change to that constant affects both.
    SetTutorialElement(*merged, Fight::UNIT_FIGHT_ELEMENT_ID);

    std::vector<Engine::SceneObject*> enemies;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::CombatTarget) continue;
        Engine::SceneObject* object = cell->GetEntityObject();
        if (!object || _deathMarkTable->Has(object)) continue;
        LevelCell* beside = nullptr;
        // Only the answer matters here; the cell found is not used. An enemy cell with no suitable
        // cell near it is left out, though another cell of the same enemy may still bring it in.
        if (!_levelGrid->TryToGetNearestCellWithTypes(
                cell, _inputSettings->AvailableForPlacementNextToDestructibleTypes, beside))
            continue;
        // An enemy may be met in several cells, so one found in four of them is still listed once.
        if (std::find(enemies.begin(), enemies.end(), object) == enemies.end()) enemies.push_back(object);
    }
    if (enemies.empty()) return;
    SortByDepth(enemies);
    SetTutorialElement(*enemies.front(), "EnemyFight2");
    _globalEvents->Invoke(Brennic::GlobalEventType::TutorialMerge3);
}

}  // namespace Gameplay::Tutorial
