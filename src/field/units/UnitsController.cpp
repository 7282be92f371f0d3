/*
 * Keeps the unit count and the level's list of kinds, and answers questions about the units
 * standing on the grid. The list is made lazily: the first reader draws it unless a reset or a
 * restore has already set it, and `_kindsMade` records that. Resets, restores and first reads fill
 * a short list through `FillUp`. The highest tier is not stored but read from the grid's cells at
 * each call.
 */
#include "field/units/UnitsController.h"

#include <algorithm>

#include "data/Constants.h"
#include "data/formulas/MaximumUnitsCountCalculator.h"
#include "engine/app/Application.h"
#include "engine/content/EnumNames.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/units/Unit.h"
#include "loop/level/LevelProgress.h"

namespace Gameplay {

namespace {
constexpr size_t KindsInLevel = Constants::UNIT_TYPES_INTO_LEVEL;

bool Holds(const std::vector<UnitType>& kinds, UnitType kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
}  // namespace

void UnitsController::SetUnitsCount(int count) {
    // Stored before the event is raised, so a listener that calls `GetUnitsCount()` reads the new
    // count.
    _unitsCount = count;
    OnCountChange.Invoke(count);
}

int UnitsController::GetMaximumUnitsCount() const {
    return _maximumUnitsCountCalculator->GetUnitLimit();
}

int UnitsController::GetMaximumUnitsTier() const {
    bool found = false;
    int highest = 1;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Unit) continue;
        int tier = cell->GetEntity()->GetTier();
        // The first unit's tier replaces the starting 1 instead of competing with it; tiers 2, 5,
        // 3 give 2, 5, 5.
        highest = found ? std::max(highest, tier) : tier;
        found = true;
    }
    return highest;
}

const std::vector<UnitType>& UnitsController::GetAvailableUnitsTypes() {
    if (!_kindsMade) MakeNewKinds();
    return _availableUnitsTypes;
}

UnitType UnitsController::GetRandomUnitType() {
    if (!_kindsMade || _availableUnitsTypes.empty()) MakeNewKinds();
    int index = Engine::Application::Get().GetRandom().Range(0, static_cast<int>(_availableUnitsTypes.size()));
    return _availableUnitsTypes[static_cast<size_t>(index)];
}

void UnitsController::LoadAvailableUnitTypes(const std::vector<UnitType>& unitTypes) {
    // Set on both paths, or the next `GetAvailableUnitsTypes()` would draw over the restored list.
    _kindsMade = true;
    if (!unitTypes.empty()) {
        _availableUnitsTypes = unitTypes;
        return;
    }
    _availableUnitsTypes.clear();
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (_availableUnitsTypes.size() >= KindsInLevel) break;
        if (cell->GetType() != ObjectType::Unit) continue;
        Engine::Ref<Unit> unit = _unitTable->Get(cell->GetEntityObject());
        if (unit && !Holds(_availableUnitsTypes, unit->GetType())) _availableUnitsTypes.push_back(unit->GetType());
    }
    FillUp();
}

void UnitsController::Reset() {
    SetUnitsCount(0);
    MakeNewKinds();
}

// On level 0 `assign` already gives the full length, so `FillUp` draws nothing and the repeats
// stay.
void UnitsController::MakeNewKinds() {
    _kindsMade = true;
    _availableUnitsTypes.clear();
    // The first level teaches one kind: the brawler.
    if (_levelProgress->GetCurrentLevel() == 0) _availableUnitsTypes.assign(KindsInLevel, UnitType::MeleeWithSplash);
    FillUp();
}

void UnitsController::FillUp() {
    const auto& members = Engine::EnumNames<UnitType>::members;
    constexpr int memberCount = static_cast<int>(std::size(members));
    Engine::Random& random = Engine::Application::Get().GetRandom();
    // Draws again on a repeat, so the enumeration must have at least `KindsInLevel` different
    // members for the loop to end.
    while (_availableUnitsTypes.size() < KindsInLevel) {
        UnitType kind = members[static_cast<size_t>(random.Range(0, memberCount))].first;
        if (!Holds(_availableUnitsTypes, kind)) _availableUnitsTypes.push_back(kind);
    }
}

}  // namespace Gameplay
