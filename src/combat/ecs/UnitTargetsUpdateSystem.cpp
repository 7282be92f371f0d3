/*
 * Chooses what each unit attacks and stores the choice in its `CombatTargetsComponent`, with the
 * attacked cell's coordinate kept on the unit as its saved target. `Init` and the steps of `Run`
 * differ only in which units they pick and which side they prefer; apart from a drag, which just
 * empties the targets, they go through `ChangeTargets`. That clears the old choice and offers
 * cells to `TryAttack` until one is accepted. `_world` must be set before any of this, as
 * `ChangeTargets` does nothing without it.
 */
#include "combat/ecs/UnitTargetsUpdateSystem.h"

#include <algorithm>

#include "combat/ecs/CombatHandles.h"
#include "combat/ecs/TargetCandidates.h"
#include "combat/patterns/IUnitCombatParams.h"
#include "data/content/InputSettings.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"

namespace Gameplay {

using Engine::EcsEntity;
using Utilities::SideType;

namespace {

// The order matters: candidates are added in it, and the stable sort leaves full ties as they were
// added.
constexpr SideType SideNeighbours[] = {SideType::Up, SideType::Right, SideType::Down, SideType::Left};

}  // namespace

void UnitTargetsUpdateSystem::Init(Engine::EcsSystems& systems) {
    _world = &systems.GetWorld();
    // Restored units attack toward the target they were saved with; the rest choose in the first run.
    for (EcsEntity unit : _activeUnits) {
        // Read into a local first, because `ChangeTargets` wipes the saved target before it
        // searches.
        std::optional<glm::ivec2> saved = _units->Get(unit).GetBaseCombatTarget();
        if (!saved) continue;
        LevelCell* cell = GetCell(unit);
        // A saved cell that is not on this grid only says nothing.
        const LevelCell* target = _levelGrid->TryGetCell(*saved);
        SideType side = cell && target ? LevelGrid::GetPositionOfSecondCellRelativeToFirst(*cell, *target, false)
                                       : SideType::Center;
        ChangeTargets(unit, side, false);
    }
}

void UnitTargetsUpdateSystem::Run(Engine::EcsSystems& systems) {
    _world = &systems.GetWorld();
    // Events go first, as they carry a preferred side; the general check comes last and searches
    // without one for units still lacking a valid choice.
    OnDrag();
    OnDrop();
    OnTierChange();
    OnOtherCases();
}

void UnitTargetsUpdateSystem::OnDrag() {
    for (EcsEntity unit : _dragged) {
        if (!_targets->Has(unit)) continue;
        CombatTargetsComponent& targets = _targets->Get(unit);
        if (!targets.InCombat()) continue;
        // `MainTarget` is left as it is, so a later tier change can still aim at it if it lives.
        targets.Targets.clear();
        targets.CurrentSideType = SideType::Center;
    }
}

void UnitTargetsUpdateSystem::OnDrop() {
    for (EcsEntity unit : _dropped) ChangeTargets(unit, _drops->Get(unit).SideType, false);
}

void UnitTargetsUpdateSystem::OnTierChange() {
    for (EcsEntity unit : _tierChanged) {
        // `Center` is only a fallback here: the side of the main target replaces it if that target
        // lives and both cells are known.
        ChangeTargets(unit, SideType::Center, true);
        // Removed once handled, or the unit would choose anew every frame.
        _tierChanges->Del(unit);
    }
}

void UnitTargetsUpdateSystem::OnOtherCases() {
    for (EcsEntity unit : _activeUnits) {
        if (!_targets->Has(unit)) continue;
        const CombatTargetsComponent& targets = _targets->Get(unit);
        // Only the handles' life counts here: targets that died but are still in the world hold the unit, as an
        // archer's do, whose main target is the object it shoots over.
        bool keeps =
            IsLiving(targets.MainTarget) && targets.InCombat() && CombatHandles::HasAliveTarget(*_world, targets);
        if (!keeps) ChangeTargets(unit, SideType::Center, false);
    }
}

// Tries the preferred side first, whatever its tier or health, and the sorted side neighbours only
// if that fails. When nothing is accepted, the unit is left with no targets, side `Center` and no
// saved target.
void UnitTargetsUpdateSystem::ChangeTargets(EcsEntity unit, SideType sideType, bool needSaveMainTarget) {
    if (!_world || !_targets->Has(unit) || !_units->Has(unit)) return;
    CombatTargetsComponent& targets = _targets->Get(unit);
    targets.Targets.clear();
    targets.CurrentSideType = SideType::Center;

    LevelCell* cell = GetCell(unit);
    if (needSaveMainTarget && IsLiving(targets.MainTarget)) {
        if (const LevelCell* mainCell = GetCell(targets.MainTarget); cell && mainCell)
            sideType = LevelGrid::GetPositionOfSecondCellRelativeToFirst(*cell, *mainCell, true);
    }
    // Cleared before the cell check, so a unit that is on no cell keeps no outdated saved target.
    // `TryAttack` writes a new one on success.
    _units->Get(unit).SetBaseCombatTarget(std::nullopt);
    if (!cell) return;

    LevelCell* preferred = nullptr;
    if (_levelGrid->TryToGetNeighboringCell(sideType, cell, preferred) && TryAttack(unit, *preferred, sideType)) return;

    TargetCandidates candidates;
    for (SideType side : SideNeighbours) {
        LevelCell* neighbour = nullptr;
        EcsEntity entity;
        if (!_levelGrid->TryToGetNeighboringCell(side, cell, neighbour) || !IsDestroyableNeighbour(*neighbour, entity))
            continue;
        // What is left of it is its health, read from the entity's own record.
        const float progressLeft = _healths->Has(entity) ? _healths->Get(entity).GetValue() : 1.0f;
        candidates.Add(*neighbour, neighbour->GetEntity()->GetTier(), progressLeft);
    }
    // For example, neighbours of tier 2 with 0.1 left, tier 1 with 0.9 and tier 1 with 0.4 are
    // tried as tier 1 with 0.4, tier 1 with 0.9, then tier 2.
    candidates.Sort();
    for (const TargetCandidates::Candidate& candidate : candidates) {
        if (TryAttack(unit, *candidate.cell,
                      LevelGrid::GetPositionOfSecondCellRelativeToFirst(*cell, *candidate.cell, false)))
            return;
    }
    // Nothing to attack: the old main target's handle stays, and is searched past again next frame.
}

// Expects `Targets` to be empty, since it appends to the list and judges success by whether
// anything is in it. A failed attempt adds nothing, so the next candidate starts from an empty
// list too.
bool UnitTargetsUpdateSystem::TryAttack(EcsEntity unit, LevelCell& cell, SideType sideType) {
    EcsEntity main;
    if (!IsDestroyableNeighbour(cell, main)) return false;
    IUnitCombatParams* params = _units->Get(unit).CombatParams.TryGet();
    if (!params) return false;
    params->CollectEnemyCells(cell, sideType, _enemyCells);

    CombatTargetsComponent& targets = _targets->Get(unit);
    for (const LevelCell* enemyCell : _enemyCells) {
        EcsEntity target;
        // The kind of object is checked only for the attacked cell; other cells of the pattern
        // just need an entity that is not marked dead.
        if (CombatHandles::TryGetEntity(*_world, *enemyCell, target) && !_deaths->Has(target))
            targets.Targets.push_back(target);
    }
    // The main target need not be in the list itself: one living entity reached by the pattern is
    // enough.
    if (targets.Targets.empty()) return false;
    targets.MainTarget = main;
    targets.CurrentSideType = sideType;
    _units->Get(unit).SetBaseCombatTarget(cell.GetCoordinate());
    return true;
}

// `entity` is meaningful only when this returns true; it may already be filled in when the death
// check fails.
bool UnitTargetsUpdateSystem::IsDestroyableNeighbour(const LevelCell& cell, EcsEntity& entity) const {
    const std::vector<ObjectType>& attacked = _inputSettings->DestroingTypes;
    if (std::find(attacked.begin(), attacked.end(), cell.GetType()) == attacked.end()) return false;
    return CombatHandles::TryGetEntity(*_world, cell, entity) && !_deaths->Has(entity);
}

// Null when the entity has no cell component, its grid object is gone or that object stands on no
// cell.
LevelCell* UnitTargetsUpdateSystem::GetCell(EcsEntity entity) const {
    if (!_cells->Has(entity)) return nullptr;
    Entity* gridObject = _cells->Get(entity).Entity.TryGet();
    return gridObject ? gridObject->GetLevelCell() : nullptr;
}

bool UnitTargetsUpdateSystem::IsLiving(EcsEntity entity) const {
    return _world && CombatHandles::IsLiving(*_world, *_deaths, entity);
}

}  // namespace Gameplay
