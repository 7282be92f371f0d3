#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "data/enums/GridKinds.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "field/entities/IFakeMovable.h"
#include "field/entities/IMovable.h"
#include "utilities/sides/SideType.h"

// What every draggable grid object does while the player drags it. A drag empties the object's cell (its `Entity`
// keeps the cell as its home, which is reserved on the grid until the drop settles, so nothing else arrives there)
// and the object follows the finger by the finger's displacement. Whenever the hovered cell or the pointer's side in
// it changes, the kind-specific rule previews where a drop would take it and the grid frames that cell and every
// merge partner; an occupant that a drop would swap with steps aside toward the home cell meanwhile.
//
// The drop takes the last preview, not the cell under the finger: an empty cell takes the object, an occupant of an
// auto-activated kind (a pick-up) is clicked and its cell taken, an equal partner of a castling kind merges (the
// partner's tier rises and the dragged object goes), and any other occupant of a castling kind swaps places with it.
// Everything else is the kind's rule for other targets, and what no rule takes goes home. A drop never leaves two
// objects on a cell or one object on none: a swap whose partner could not step aside, a cell reserved for an arrival
// and a pick-up that would not leave all send the object home instead.
namespace Brennic {
class GlobalEventsSystem;
class SoundSystem;
}  // namespace Brennic

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Gameplay {

class Entity;
class GradeAnimationController;
class IClickable;
class InputSystem;
class LevelCell;
class LevelGrid;
class LevelGridLightningController;
class LevelReference;
class Unit;
class VfxController;
struct InputSettings;
struct LayerMaskes;
struct MovementAnimationSettings;

class BaseMovementController : public Engine::Component, public IMovable, public IFakeMovable {
public:
    // Dragging
    [[nodiscard]] LevelCell* GetTargetCombatCell() const override;
    void SetTargetCombatCell(LevelCell* cell) override;
    [[nodiscard]] Utilities::SideType GetTargetSideType() const override { return _targetSideType; }
    [[nodiscard]] Engine::Event<>& GetOnDrag() override { return _onDrag; }
    [[nodiscard]] Engine::Event<Utilities::SideType>& GetOnDrop() override { return _onDrop; }
    // Starts following the pointer; nothing when the object is not on the pressed cell or is dragged already.
    void Drag() override;
    // Settles the drag by the drop rules; nothing when the object is not dragged.
    void Drop() override;

    // Stepping aside for a swap
    void FakeDrag(LevelCell* startCell) override;
    void FakeDrop(LevelCell* endCell) override;

    // The cell a drop would take the object to now; null before the first preview of a drag.
    [[nodiscard]] LevelCell* GetTargetMovementCell() const;

protected:
    BaseMovementController() = default;
    void OnCreated() override;
    void OnDestroyed() override;

    // The kind's rules
    // Sets the preview for the pointer over `endCell`, in its `sideType` part.
    virtual void DefiningBehavior(LevelCell& startCell, LevelCell& endCell, Utilities::SideType sideType) = 0;
    [[nodiscard]] virtual bool IsAvailableForMerge(LevelCell& endCell) = 0;
    virtual void AdditionalLogicForMerge(LevelCell& endCell) { (void)endCell; }
    // Places the object by the kind's rule for a target that is no plain cell; false when the rule does not apply.
    [[nodiscard]] virtual bool TryPlaceForOtherCases(LevelCell& endCell) = 0;
    virtual void LightningCellsForAmplifier(LevelCell* endCell) { (void)endCell; }

    // What the rules build on
    void SetTargetMovementCell(LevelCell* cell);
    void SetTargetSideType(Utilities::SideType sideType) { _targetSideType = sideType; }
    // Puts the object on `cell` (it glides there) and raises `OnDrop` with `sideType`, or the previewed attack side
    // for `Center`.
    void MovementEntity(LevelCell& cell, Utilities::SideType sideType);
    // Clicks the occupant of `cell`, then takes the cell; false, moving nothing, when the occupant stays.
    bool MovementEntityAndActivatePreviousCellObject(LevelCell& cell);
    // Back to the object's own cell.
    void CancelMovement();
    [[nodiscard]] bool IsBelowBorder(const LevelCell& cell) const;
    // Empty and not reserved for something on its way.
    [[nodiscard]] bool IsFreeCell(const LevelCell& cell) const;
    [[nodiscard]] static bool Contains(const std::vector<ObjectType>& types, ObjectType type);
    [[nodiscard]] Entity* GetEntity() const;
    [[nodiscard]] Unit* GetUnit() const;

    Engine::Inject<InputSettings> _inputSettings;
    Engine::Inject<LayerMaskes> _layerMaskes;
    Engine::Inject<MovementAnimationSettings> _movementAnimationSettings;
    Engine::Inject<InputSystem> _inputSystem;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<LevelGridLightningController> _levelGridLightningController;
    Engine::Inject<Utilities::ComponentTable<Unit>> _unitTable;
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<LevelCell>> _levelCellTable;
    Engine::Inject<Utilities::ComponentTable<IMovable>> _movableTable;
    Engine::Inject<Utilities::ComponentTable<IClickable>> _clickableTable;
    Engine::Inject<Utilities::ComponentTable<IFakeMovable>> _fakeMovableTable;
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
    Engine::Inject<VfxController> _vfxController;
    Engine::Inject<GradeAnimationController> _gradeAnimationController;

private:
    Engine::Task<> MovementTask(Engine::CancellationToken token);
    // One frame of the drag: follow the finger and, when the hovered cell or side changed, preview anew.
    void FollowPointer();
    // The castling preview for the newly hovered cell.
    void FakeMovement(LevelCell& startCell);
    void LightningCellsForMerge();

    void ResolveDrop(LevelCell& startCell);
    // Raises the partner's tier and removes this object; false when `endCell` holds nobody to merge with.
    bool MergeEntities(LevelCell& endCell);
    // Swaps with the partner that stepped aside from `endCell`; false, moving nothing of this object, otherwise.
    bool CastlingEntities(LevelCell& endCell);
    // Sends a partner still stepping aside back home.
    void SettleCastlingPartner();
    // After a rule failed half way: onto the home cell when it is free, else the nearest free cell.
    void ReturnToSomeCell();
    void ReleaseStartCell();
    void ReleaseFakeTargetCell();
    // The empty cell nearest `baseCell` below the borders (`baseCell` included) that no arrival has reserved, the
    // drag's `startCell` excepted, as the step-aside of a swap may go there.
    [[nodiscard]] LevelCell* FindStepAsideCell(LevelCell& baseCell, const LevelCell* startCell) const;

    Engine::Ref<LevelCell> _targetCombatCell;
    Utilities::SideType _targetSideType = Utilities::SideType::Center;
    Engine::Event<> _onDrag;
    Engine::Event<Utilities::SideType> _onDrop;
    Engine::Ref<LevelCell> _targetMovementCell;
    Engine::Ref<Entity> _entity;
    Engine::Ref<Unit> _unit;

    Engine::Ref<IFakeMovable> _castlingEntity;
    Engine::Ref<Engine::SceneObject> _castlingObject;  // the object `_castlingEntity` is on
    std::unique_ptr<Engine::CancellationSource> _cts;
    Engine::Ref<LevelCell> _startCell;  // the home cell of the drag, reserved until the drop settles
    Engine::Ref<LevelCell> _newCell;
    Engine::Ref<LevelCell> _previousCell;
    Utilities::SideType _previousSide = Utilities::SideType::Center;
    Engine::Ref<LevelCell> _fakeTargetCell;
    bool _fakeTargetReserved = false;  // this object reserved `_fakeTargetCell` itself
    bool _movemented = false;
    glm::vec3 _startPosition{0};
};

}  // namespace Gameplay
