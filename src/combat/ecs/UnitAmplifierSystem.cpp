/*
 * Clears the amplifiers of the grid, then lets each resting supporter that has a cell and an
 * amplifier raise the cells around it. The clearing must come first, because the increases are
 * added to whatever a cell already holds.
 */
#include "combat/ecs/UnitAmplifierSystem.h"

#include "combat/patterns/IAmplifier.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/units/Unit.h"

namespace Gameplay {

void UnitAmplifierSystem::Run(Engine::EcsSystems&) {
    _levelGrid->ClearAmplifiers();
    for (Engine::EcsEntity entity : _activeUnits) {
        Unit* unit = _units->Get(entity).Unit.TryGet();
        if (!unit || unit->GetType() != UnitType::Supporter || !_cells->Has(entity)) continue;
        Entity* gridObject = _cells->Get(entity).Entity.TryGet();
        LevelCell* cell = gridObject ? gridObject->GetLevelCell() : nullptr;
        IAmplifier* amplifier = _amplifierTable->Get(&unit->GetObject()).TryGet();
        if (!cell || !amplifier) continue;
        const float increase = amplifier->GetIncrease();
        amplifier->CollectCellsForAmplifier(*cell, _around);
        // Supporters add up rather than multiply: two with an increase of 0.5 each bring a cell
        // from 1 to 2.
        for (LevelCell* around : _around) around->SetAmplifiers(around->GetAmplifiers() + increase);
    }
}

}  // namespace Gameplay
