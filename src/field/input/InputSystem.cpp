/*
 * Each `Tick` casts one ray and keeps the result in `_hit` and `_hasHit`; the press, hold and
 * release steps, run in that order, all read it from there. The drag flag follows `OnDrag` and
 * `OnDrop` through this class's own subscriptions, so `Initialize` must come before the first
 * `Tick`.
 */
#include "field/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "data/content/InputSettings.h"
#include "data/content/LayerMaskes.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/screen/UiHelper.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

using Utilities::SideType;

namespace {

bool Contains(const std::vector<ObjectType>& types, ObjectType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

void InputSystem::Initialize() {
    OnDrag.Subscribe([this] { _dragAndDrop = true; }, this);
    OnDrop.Subscribe([this] { _dragAndDrop = false; }, this);
    _globalEventsSystem->Subscribe(Brennic::GlobalEventType::InteractiveTutorialStart, this, &InputSystem::Reset);
}

void InputSystem::Reset() {
    // Only the flags change: no `OnDrop` is raised, so subscribers hear nothing of a drag that
    // ends this way.
    _isOnUi = false;
    _dragAndDrop = false;
}

void InputSystem::Tick() {
    bool outside = OutsideScreenCheck();
    _ray = _camera->ScreenPointToRay(Engine::Input::Get().GetPointerPosition());
    _hasHit = Engine::Physics::Get().Raycast(_ray, RayLength, _layerMaskes->Cell, _hit);
    if (_hasHit) {
        TouchDown();
        Touch();
    }
    // Stands outside the hit test because a drag must also end when the pointer is released over
    // no cell or has left the screen.
    TouchUp(outside);
}

bool InputSystem::OutsideScreenCheck() {
    // Once an excursion is reported, this stays false until `TouchDown` clears the flag, so
    // leaving the screen causes one drop and not one per frame.
    if (_wasOutsideScreen) return false;
    glm::vec3 viewport = _camera->ScreenToViewportPoint(glm::vec3(Engine::Input::Get().GetPointerPosition(), 0));
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) {
        _wasOutsideScreen = true;
        return true;
    }
    return false;
}

void InputSystem::TouchDown() {
    if (!Engine::Input::Get().WasPressedThisFrame()) return;
    bool dragWasFlagged = _dragAndDrop;
    _wasOutsideScreen = false;
    // A drag whose release was never seen ends before the new press begins.
    if (dragWasFlagged) OnDrop.Invoke();
    // A press over the interface leaves the origin point and cell as they were and raises neither
    // click nor drag.
    if (Brennic::UiHelper::IsOnUI()) {
        _isOnUi = true;
        return;
    }
    // The origin is stored before any event is raised, since handlers such as
    // `CellClickSystem::Click` read it.
    _screenToWorldPointOrigin = GetHitPoint();
    _cellCoordinateOrigin = GetCellCoordinate();
    LevelCell* cell = _levelGrid->TryGetCell(_cellCoordinateOrigin);
    if (!cell) return;
    // The occupant is asked again for the drag: a click may have changed it (a pick-up removes itself).
    if (Contains(_inputSettings->ClickableTypes, cell->GetType())) {
        // The tutorial is told first, while the occupant still stands there; the click may remove
        // it.
        if (Engine::SceneObject* occupant = cell->GetEntityObject())
            Tutorial::InteractiveTutorialElement::NotifyClick(*occupant, *_globalEventsSystem);
        OnClick.Invoke();
    }
    if (Contains(_inputSettings->MovableTypes, cell->GetType())) OnDrag.Invoke();
}

void InputSystem::Touch() {
    if (!Engine::Input::Get().IsPointerDown() || _isOnUi) return;
    _screenToWorldPointCurrent = GetHitPoint();
    _cellCoordinateNew = GetCellCoordinate();
    _cellCoordinateCurrent = _cellCoordinateNew;
    _cellCurrentSideType = GetSideType();
}

void InputSystem::TouchUp(bool outside) {
    if (!Engine::Input::Get().WasReleasedThisFrame() && !outside) return;
    // Refreshed before `OnDrop`, so handlers read the side at the moment of release. If the ray
    // hit no cell, the side is `Center`, while the current coordinate keeps its last value.
    _cellCurrentSideType = GetSideType();
    if (_dragAndDrop) OnDrop.Invoke();
    _isOnUi = false;
}

glm::vec3 InputSystem::GetHitPoint() const {
    glm::vec3 point = _hit.point;
    if (const Level* level = _levelReference->GetValue()) {
        float down = level->GetDownEdge().GetPosition().z;
        float up = level->GetUpEdge().GetPosition().z;
        // Only z is limited: with edges at 0 and 30, a hit at 31.2 counts as 30.
        point.z = std::max(down, std::min(point.z, up));
    }
    return point;
}

LevelCell* InputSystem::GetHitCell() const {
    // `_hit` describes this frame only if the ray struck something.
    if (!_hasHit) return nullptr;
    return _levelCellTable->Get(_hit.object).TryGet();
}

glm::ivec2 InputSystem::GetCellCoordinate() const {
    const LevelCell* cell = GetHitCell();
    // When the object hit is no cell, the cell pressed last stands in, so a held pointer then
    // reports its own starting cell.
    return cell ? cell->GetCoordinate() : _cellCoordinateOrigin;
}

SideType InputSystem::GetSideType() const {
    const LevelCell* cell = GetHitCell();
    if (!cell) return SideType::Center;
    glm::vec3 point = GetHitPoint();
    glm::vec3 centre = cell->GetTransform().GetPosition();
    // Offsets of dx 0.2 and dz -0.4 give `Down`, equal offsets of 0.3 give `Right`, and the exact
    // centre passes every test and gives `Center`.
    float dz = point.z - centre.z;
    float dx = point.x - centre.x;
    // On a diagonal the horizontal side wins; up is a higher row.
    if (dz < 0 && std::abs(dz) > std::abs(dx)) return SideType::Down;
    if (dx < 0 && std::abs(dx) >= std::abs(dz)) return SideType::Left;
    if (dz > 0 && std::abs(dz) > std::abs(dx)) return SideType::Up;
    if (dx > 0 && std::abs(dx) >= std::abs(dz)) return SideType::Right;
    return SideType::Center;
}

}  // namespace Gameplay
