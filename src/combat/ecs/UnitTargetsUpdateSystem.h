#pragma once

#include <vector>

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsEntity.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/EcsShared.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"
#include "utilities/sides/SideType.h"

// Keeps every unit's targets current, before anything in the frame reads them: the destroyable it attacks (its main
// target), every entity its pattern reaches from there (its targets) and the side it attacks toward.
//
// A choice prefers the neighbour toward a given side; failing that it takes the side neighbours of the kinds units
// attack, the lowest tier first, then the one with the least health left, ties in the order up, right, down, left,
// and the first whose pattern reaches something living wins. A unit chooses when the world starts (toward its saved
// target), when it is dropped (toward the side it was dropped on), after a merge (toward its old main target) and
// whenever its main target is dead or gone or it has nothing to attack, which is every frame while it stands beside
// nothing. A dragged unit lets go of its targets. A main target that dies is replaced at the start of the next frame,
// before that frame's damage, so no frame of damage is lost.
namespace Gameplay {

class LevelCell;
class LevelGrid;
struct InputSettings;

class UnitTargetsUpdateSystem final : public Engine::IEcsSystem {
public:
    void Init(Engine::EcsSystems& systems) override;
    void Run(Engine::EcsSystems& systems) override;

    // Chooses the targets of `unit`, preferring `sideType`; with `needSaveMainTarget`, toward its living main target.
    void ChangeTargets(Engine::EcsEntity unit, Utilities::SideType sideType, bool needSaveMainTarget);

private:
    void OnDrag();
    void OnDrop();
    void OnTierChange();
    void OnOtherCases();

    // Whether `cell` holds a living destroyable of a kind units attack; its entity in `entity`.
    bool IsDestroyableNeighbour(const LevelCell& cell, Engine::EcsEntity& entity) const;
    // Attacks `cell` toward `sideType` when the pattern reaches something living from there.
    bool TryAttack(Engine::EcsEntity unit, LevelCell& cell, Utilities::SideType sideType);
    [[nodiscard]] LevelCell* GetCell(Engine::EcsEntity entity) const;
    [[nodiscard]] bool IsLiving(Engine::EcsEntity entity) const;

    Engine::EcsWorld* _world = nullptr;

    Engine::EcsFilterRef<Engine::Inc<DragEvent, UnitComponent>> _dragged;
    Engine::EcsFilterRef<Engine::Inc<DropEvent, UnitComponent>> _dropped;
    Engine::EcsFilterRef<Engine::Inc<UnitComponent>, Engine::Exc<MovingEvent>> _activeUnits;
    Engine::EcsFilterRef<Engine::Inc<UnitComponent, TierChangeEvent>> _tierChanged;
    Engine::EcsPoolRef<UnitComponent> _units;
    Engine::EcsPoolRef<CombatTargetsComponent> _targets;
    Engine::EcsPoolRef<LevelCellComponent> _cells;
    Engine::EcsPoolRef<DropEvent> _drops;
    Engine::EcsPoolRef<TierChangeEvent> _tierChanges;
    Engine::EcsPoolRef<DeathEvent> _deaths;
    Engine::EcsPoolRef<HealthComponent> _healths;
    Engine::EcsShared<LevelGrid> _levelGrid;
    Engine::EcsShared<InputSettings> _inputSettings;

    std::vector<LevelCell*> _enemyCells;  // kept between searches, so that a search allocates nothing
};

}  // namespace Gameplay
