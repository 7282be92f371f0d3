/*
 * Moves a field object with the player's finger and settles it in a cell on release. `Drag`
 * empties and reserves the start cell and launches a task that calls `FollowPointer` frame by
 * frame; this moves the object, has the rules choose targets and asks a swap partner to step
 * aside. `Drop` ends the task, and `ResolveDrop` places, activates, merges, swaps or sends the
 * object home. The partner's side of a swap is `FakeDrag` followed by `FakeDrop`. Reservations in
 * the grid hold the start cell and the partner's new cell meanwhile, and are released on drop or
 * destruction.
 */
#include "field/movement/BaseMovementController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <glm/geometric.hpp>

#include "combat/vfx/VfxController.h"
#include "data/content/InputSettings.h"
#include "data/content/LayerMaskes.h"
#include "data/content/MovementAnimationSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tweens.h"
#include "field/entities/Entity.h"
#include "field/entities/IClickable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/highlight/LevelGridLightningController.h"
#include "field/input/InputSystem.h"
#include "field/level/Level.h"
#include "field/units/Unit.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "ui/rewards/GradeAnimationController.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

using Utilities::SideType;

namespace {

constexpr float CellProbeLength = 100.0f;
// The ray starts this far below the object, so a cell level with it still lies ahead.
constexpr float CellProbeDrop = 1.0f;
// Positions closer than this count as one, because normalizing a zero vector gives NaN.
constexpr float SameCellDistance = 1e-5f;

float Distance(glm::ivec2 a, glm::ivec2 b) {
    // Straight-line distance in cell coordinates: a diagonal neighbour is about 1.41 away and
    // loses to a direct one at 1.
    float dx = static_cast<float>(a.x - b.x);
    float dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// --- Dragging ----------------------------------------------------------------------------------------------------

LevelCell* BaseMovementController::GetTargetCombatCell() const {
    return _targetCombatCell.TryGet();
}

void BaseMovementController::SetTargetCombatCell(LevelCell* cell) {
    _targetCombatCell = Engine::Ref<LevelCell>(cell);
}

LevelCell* BaseMovementController::GetTargetMovementCell() const {
    return _targetMovementCell.TryGet();
}

void BaseMovementController::SetTargetMovementCell(LevelCell* cell) {
    _targetMovementCell = Engine::Ref<LevelCell>(cell);
}

Entity* BaseMovementController::GetEntity() const {
    return _entity.TryGet();
}

Unit* BaseMovementController::GetUnit() const {
    return _unit.TryGet();
}

void BaseMovementController::OnCreated() {
    // Both are looked up once and may stay empty, so code that uses `GetEntity` or `GetUnit`
    // checks for null.
    _entity = _entitiesTable->Get(&GetObject());
    _unit = _unitTable->Get(&GetObject());
}

void BaseMovementController::OnDestroyed() {
    // An object destroyed before its dependencies were injected has no table to leave.
    if (_movableTable.IsInjected()) _movableTable->Del(&GetObject());
    if (_fakeMovableTable.IsInjected()) _fakeMovableTable->Del(&GetObject());
    // Keeps the follow task from resuming on an object that is gone.
    if (_cts) _cts->Cancel();
    _movemented = false;
    // Without the grid no drag can have begun, so there is nothing to give back.
    if (!_levelGrid.IsInjected()) return;
    // Gone in the middle of a drag: a partner that stays goes home (one that goes too, with its level, is left
    // alone), and the reservations end.
    const Engine::SceneObject* partner = _castlingObject.TryGet();
    if (partner && partner->IsDestroyQueued()) {
        _castlingEntity = {};
        _castlingObject = {};
    }
    SettleCastlingPartner();
    ReleaseStartCell();
    // This object may itself be a partner that stepped aside and holds a reserved cell.
    ReleaseFakeTargetCell();
}

void BaseMovementController::Drag() {
    if (_movemented) return;
    Entity* entity = GetEntity();
    LevelCell* startCell = _levelGrid->TryGetCell(_inputSystem->GetCellCoordinateOrigin());
    // The press must have begun on the cell that holds this very object.
    if (!entity || !startCell || startCell->GetEntityObject() != &GetObject()) return;

    _onDrag.Invoke();
    // Emptied, so that a swap partner may step into it, and reserved, so that it does not count as
    // free for other objects while the drag lasts.
    startCell->ClearCell();
    _startCell = Engine::Ref<LevelCell>(startCell);
    _levelGrid->Reserve(*startCell);
    // A running move would pull against the finger and spoil the start position read next.
    Engine::Tweens::Kill(GetObject());
    _startPosition = GetTransform().GetPosition();
    // `Drop` leaves the targets and the previous cell as they were, so a new drag has to clear
    // them or it could act on the last one's choice.
    _castlingEntity = {};
    _castlingObject = {};
    _newCell = {};
    _previousCell = {};
    _previousSide = SideType::Center;
    _targetMovementCell = {};
    _targetCombatCell = {};
    _targetSideType = SideType::Center;
    // Must be set before the task starts, whose loop runs only while it is.
    _movemented = true;
    _cts = std::make_unique<Engine::CancellationSource>();
    (void)MovementTask(_cts->GetToken());
}

Engine::Task<> BaseMovementController::MovementTask(Engine::CancellationToken token) {
    while (_movemented) {
        // The wait takes the token because the loop tests its condition only after
        // `FollowPointer`; a drag that ends meanwhile has to stop here.
        co_await Engine::NextFrame(token);
        FollowPointer();
    }
}

void BaseMovementController::FollowPointer() {
    // An object at x 5 with the finger gone from 2 to 4 lands at 5 - (2 - 4) = 7.
    const glm::vec3& origin = _inputSystem->GetScreenToWorldPointOrigin();
    const glm::vec3& current = _inputSystem->GetScreenToWorldPointCurrent();
    // By the finger's displacement, at the object's own height: the object does not jump under the finger.
    GetTransform().SetPosition(
        {_startPosition.x - (origin.x - current.x), _startPosition.y, _startPosition.z - (origin.z - current.z)});

    LevelCell* startCell = _startCell.TryGet();
    LevelCell* newCell = _levelGrid->TryGetCell(_inputSystem->GetCellCoordinateCurrent());
    _newCell = Engine::Ref<LevelCell>(newCell);
    // With the finger off the grid, the targets, highlights and partner of the last cell stay in
    // force, and a drop there still uses them.
    if (!startCell || !newCell) return;
    SideType side = _inputSystem->GetCellCurrentSideType();
    bool cellChanged = _previousCell.TryGet() != newCell;
    // A new side within the same cell runs the rules again, but the partner is changed only on a
    // new cell.
    if (cellChanged || side != _previousSide) {
        _previousSide = side;
        _levelGridLightningController->Clear();
        // Comes before the highlights, which read the target movement cell.
        DefiningBehavior(*startCell, *newCell, side);
        LightningCellsForAmplifier(GetTargetMovementCell());
        LightningCellsForMerge();
    }
    if (cellChanged) {
        _previousCell = Engine::Ref<LevelCell>(newCell);
        FakeMovement(*startCell);
    }
}

void BaseMovementController::FakeMovement(LevelCell& startCell) {
    // The former partner is handed a cell that is not its own, which `FakeDrop` answers by going
    // home.
    if (IFakeMovable* previous = _castlingEntity.TryGet()) previous->FakeDrop(_newCell.TryGet());
    _castlingEntity = {};
    _castlingObject = {};

    LevelCell* cell = _newCell.TryGet();
    if (!cell || !Contains(_inputSettings->CastlingTypes, cell->GetType())) return;
    Entity* occupant = cell->GetEntity();
    Entity* own = GetEntity();
    if (!occupant || !own) return;
    Unit* occupantUnit = _unitTable->Get(cell->GetEntityObject()).TryGet();
    Unit* ownUnit = GetUnit();
    bool otherUnitKind = occupantUnit && ownUnit && occupantUnit->GetType() != ownUnit->GetType();
    // Tier 3 and tier 4 of one type swap; two of tier 3 do not, unless both are units of different
    // kinds.
    bool swapPartner = occupant->GetType() != own->GetType() || occupant->GetTier() != own->GetTier() || otherUnitKind;
    // An equal occupant is a merge partner and stays where it is.
    if (!swapPartner) return;

    Engine::SceneObject* object = cell->GetEntityObject();
    Engine::Ref<IFakeMovable> partner = _fakeMovableTable->Get(object);
    // An occupant that cannot step aside is not recorded, so `CastlingEntities` will refuse the
    // swap.
    if (!partner) return;
    // Recorded together with its object, by which the drop checks that the partner stands in the
    // cell dropped on, and before the step aside, so that a partner whose step fails is still sent
    // home.
    _castlingEntity = partner;
    _castlingObject = Engine::Ref<Engine::SceneObject>(object);
    partner->FakeDrag(&startCell);
}

void BaseMovementController::LightningCellsForMerge() {
    std::vector<LevelCell*> cells;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (IsAvailableForMerge(*cell)) cells.push_back(cell);
    }
    if (!cells.empty()) _levelGridLightningController->Merge(cells);
}

// --- Dropping ----------------------------------------------------------------------------------------------------

void BaseMovementController::Drop() {
    LevelCell* startCell = _startCell.TryGet();
    // A drop without a drag, or a second one, does nothing.
    if (!_movemented) return;
    // The drag is over before the drop is resolved, so neither the follow task nor a nested drop
    // can interfere with the placing.
    _movemented = false;
    if (_cts) _cts->Cancel();
    _cts.reset();
    _levelGridLightningController->Clear();
    try {
        if (startCell) {
            ResolveDrop(*startCell);
        } else {
            CancelMovement();
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("The drop of '{}' failed and the object stays on the field: {}", GetObject().GetName(),
                           error.what());
        // `Drag` took the object out of its cell, so a failure halfway may leave it registered
        // nowhere.
        ReturnToSomeCell();
    }
    // A swap that was carried out has already forgotten its partner, so this sends home only one
    // that stepped aside for nothing.
    SettleCastlingPartner();
    // Comes last, so the start cell stays held until the partner has settled too.
    ReleaseStartCell();
}

void BaseMovementController::ResolveDrop(LevelCell& startCell) {
    LevelCell* endCell = GetTargetMovementCell();
    // Without a target, or back over the start cell, the object goes home.
    if (!endCell || endCell == &startCell) {
        CancelMovement();
        return;
    }
    ObjectType type = endCell->GetType();
    // Cells that fail this test, and placeable types that none of the lists inside covers, fall
    // through to `TryPlaceForOtherCases`.
    if (IsBelowBorder(*endCell) && Contains(_inputSettings->AvailableForPlacingTypes, type)) {
        if (type == ObjectType::None) {
            // The type `None` alone is not enough: the cell may be reserved for a partner that
            // steps aside.
            if (IsFreeCell(*endCell)) {
                MovementEntity(*endCell, SideType::Center);
            } else {
                CancelMovement();
            }
            return;
        }
        // Tested before swapping, so a type on both lists is activated.
        if (Contains(_inputSettings->AutoActivationTypes, type)) {
            if (!MovementEntityAndActivatePreviousCellObject(*endCell)) CancelMovement();
            return;
        }
        if (Contains(_inputSettings->CastlingTypes, type)) {
            // Merging goes before swapping, and a merge that fails sends the object home rather
            // than trying a swap.
            if (IsAvailableForMerge(*endCell)) {
                if (MergeEntities(*endCell)) {
                    AdditionalLogicForMerge(*endCell);
                } else {
                    CancelMovement();
                }
            } else if (!CastlingEntities(*endCell)) {
                CancelMovement();
            }
            return;
        }
    }
    if (TryPlaceForOtherCases(*endCell)) return;
    CancelMovement();
}

void BaseMovementController::MovementEntity(LevelCell& cell, SideType sideType) {
    cell.PlaceObject(&GetObject(), true, false);
    // `Center` means that the caller names no side, so the one chosen during the drag is reported.
    _onDrop.Invoke(sideType == SideType::Center ? _targetSideType : sideType);
}

void BaseMovementController::CancelMovement() {
    // Relies on the entity still naming its cell after `Drag` has emptied it. Without an entity or
    // a cell nothing is placed and no drop is reported.
    Entity* entity = GetEntity();
    LevelCell* home = entity ? entity->GetLevelCell() : nullptr;
    if (home) MovementEntity(*home, SideType::Center);
}

bool BaseMovementController::MovementEntityAndActivatePreviousCellObject(LevelCell& cell) {
    if (IClickable* clickable = _clickableTable->Get(cell.GetEntityObject()).TryGet()) clickable->Click();
    // A paid pick-up has emptied its cell, or at least is on its way out.
    const Engine::SceneObject* occupant = cell.GetEntityObject();
    // An occupant that outlasts its click keeps the cell, and the caller sends the dragged object
    // home.
    if (occupant && occupant != &GetObject() && !occupant->IsDestroyQueued()) return false;
    MovementEntity(cell, SideType::Center);
    return true;
}

bool BaseMovementController::MergeEntities(LevelCell& endCell) {
    Entity* target = endCell.GetEntity();
    // Checked before anything is destroyed, so a refused merge loses nothing.
    if (!target) return false;
    // The dragged object goes first, so that whatever reacts to the new tier cannot bring it back.
    GetObject().Destroy();
    // Two objects of tier 3 leave one of tier 4. The dragged one is only queued for removal, so
    // its members still serve the lines below.
    target->SetTier(target->GetTier() + 1);
    _gradeAnimationController->Invoke(GradeAnimationType::Unit, target->GetTransform().GetPosition());
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::MergeCompleted);
    _soundSystem->PlaySoundUnscaled(Brennic::Sound::UnitMerge);
    _vfxController->StartEffect(VfxType::UnitsMerge, target->GetTransform().GetPosition());
    return true;
}

bool BaseMovementController::CastlingEntities(LevelCell& endCell) {
    Engine::SceneObject* occupant = endCell.GetEntityObject();
    IFakeMovable* partner = _castlingEntity.TryGet();
    // A partner recorded for another cell, or none at all (the cell was reached through another rule), is no swap.
    if (!partner || !occupant || _castlingObject.TryGet() != occupant) return false;
    // Forgotten before the call, so that `SettleCastlingPartner` does not send the partner home
    // again after the swap.
    _castlingEntity = {};
    _castlingObject = {};
    // Given its own cell, the partner settles for good in the one it stepped to.
    partner->FakeDrop(&endCell);
    Entity* partnerEntity = _entitiesTable->Get(occupant).TryGet();
    // A partner still registered here has gone home instead, so the swap is refused before the
    // dragged object is placed over it.
    if (!partnerEntity || partnerEntity->GetLevelCell() == &endCell) return false;
    MovementEntity(endCell, SideType::Center);
    return true;
}

void BaseMovementController::SettleCastlingPartner() {
    IFakeMovable* partner = _castlingEntity.TryGet();
    _castlingEntity = {};
    _castlingObject = {};
    // Null matches no cell, so the partner goes home.
    if (partner) partner->FakeDrop(nullptr);
}

void BaseMovementController::ReturnToSomeCell() {
    // An object already merged away must not return to the field.
    if (GetObject().IsDestroyQueued()) return;
    Entity* entity = GetEntity();
    LevelCell* home = entity ? entity->GetLevelCell() : nullptr;
    if (!home || home->GetEntityObject() == &GetObject()) return;
    // A home taken by another object is replaced by the nearest empty cell, and the start cell
    // qualifies despite its reservation.
    LevelCell* cell = home->GetEntityObject() ? FindStepAsideCell(*home, _startCell.TryGet()) : home;
    if (cell) MovementEntity(*cell, SideType::Center);
}

void BaseMovementController::ReleaseStartCell() {
    if (LevelCell* startCell = _startCell.TryGet()) _levelGrid->Release(*startCell);
    // Emptied, so that a second call, as from `OnDestroyed` after a drop, does not release the
    // cell again.
    _startCell = {};
}

// --- Stepping aside ----------------------------------------------------------------------------------------------

void BaseMovementController::FakeDrag(LevelCell* startCell) {
    // Raised before the checks, so listeners hear of the drag even when there is no cell to step
    // to.
    _onDrag.Invoke();
    Entity* entity = GetEntity();
    LevelCell* ownCell = entity ? entity->GetLevelCell() : nullptr;
    if (!startCell || !ownCell) return;

    glm::vec3 toStart = startCell->GetTransform().GetPosition() - ownCell->GetTransform().GetPosition();
    // One unit long whatever the distance: a start cell three units away along negative x gives
    // (-1, 0, 0).
    glm::vec3 direction = glm::length(toStart) <= SameCellDistance ? glm::vec3(0) : glm::normalize(toStart);
    // One cell toward the start cell, found by a ray up through the cell layer.
    Engine::Ray ray{GetTransform().GetPosition() + direction - glm::vec3(0, CellProbeDrop, 0), glm::vec3(0, 1, 0)};
    Engine::RaycastHit hit;
    if (!Engine::Physics::Get().Raycast(ray, CellProbeLength, _layerMaskes->Cell, hit)) return;
    LevelCell* baseCell = _levelCellTable->Get(hit.object).TryGet();
    // What the ray hit may not be in the cell table; the search then begins at the object's own
    // cell.
    if (!baseCell) baseCell = ownCell;

    ReleaseFakeTargetCell();
    LevelCell* target = FindStepAsideCell(*baseCell, startCell);
    _fakeTargetCell = Engine::Ref<LevelCell>(target);
    if (!target) return;
    // The target may be the start cell, which the dragged object has already reserved. The flag
    // marks a reservation made here, so that only this one is released later.
    if (!_levelGrid->IsReserved(*target)) {
        _levelGrid->Reserve(*target);
        _fakeTargetReserved = true;
    }
    Engine::Tweens::Kill(GetObject());
    // Only the position moves. The entity stays registered in its own cell until `FakeDrop`, which
    // is what makes the way home possible.
    Engine::Tweens::Move(GetObject(), target->GetTransform().GetPosition(),
                         _movementAnimationSettings->UnitMovementDuration);
}

void BaseMovementController::FakeDrop(LevelCell* endCell) {
    Entity* entity = GetEntity();
    LevelCell* ownCell = entity ? entity->GetLevelCell() : nullptr;
    // Read before the release, which empties the reference.
    LevelCell* target = _fakeTargetCell.TryGet();
    ReleaseFakeTargetCell();
    // The step becomes final only when the drag ended on this object's own cell and the target is
    // still empty; in other cases the object goes home.
    if (!ownCell || endCell != ownCell || !target || target->GetEntityObject()) {
        CancelMovement();
        return;
    }
    MovementEntity(*target, SideType::Center);
}

void BaseMovementController::ReleaseFakeTargetCell() {
    LevelCell* target = _fakeTargetCell.TryGet();
    // A start cell reserved by the dragged object is left to that object to release.
    if (target && _fakeTargetReserved) _levelGrid->Release(*target);
    _fakeTargetReserved = false;
    _fakeTargetCell = {};
}

LevelCell* BaseMovementController::FindStepAsideCell(LevelCell& baseCell, const LevelCell* startCell) const {
    glm::ivec2 from = baseCell.GetCoordinate();
    LevelCell* nearest = nullptr;
    float best = 0;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetEntityObject() || !IsBelowBorder(*cell)) continue;
        // The start cell is let through although reserved, since a swap leaves it to the partner.
        if (cell != startCell && _levelGrid->IsReserved(*cell)) continue;
        // A strict comparison keeps the earliest of equals, as the grid breaks every tie.
        float distance = Distance(cell->GetCoordinate(), from);
        if (!nearest || distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    // Null when no cell qualifies, and the callers then move nothing.
    return nearest;
}

// --- Rules' ground -----------------------------------------------------------------------------------------------

bool BaseMovementController::IsBelowBorder(const LevelCell& cell) const {
    const Level* level = _levelReference->GetValue();
    // Without a level there is no border, and the cell counts as below it.
    return !level || level->IsBelowBorder(cell.GetTransform().GetPosition());
}

bool BaseMovementController::IsFreeCell(const LevelCell& cell) const {
    // A reserved cell holds no object yet but is spoken for, by a running drag or a partner's
    // step.
    return !cell.GetEntityObject() && !_levelGrid->IsReserved(cell);
}

bool BaseMovementController::Contains(const std::vector<ObjectType>& types, ObjectType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace Gameplay
