#pragma once

#include <vector>

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/EcsShared.h"
#include "engine/ecs/IEcsSystem.h"
#include "field/ecs/CommonComponents.h"
#include "utilities/tables/ComponentTable.h"

// Rebuilds every cell's damage multiplier each frame, before targets are chosen: back to 1 everywhere, then each
// resting supporter adds its increase to the up to eight cells around it. A supporter does not raise its own cell, and
// one being dragged raises nothing.
namespace Gameplay {

class IAmplifier;
class LevelCell;
class LevelGrid;

class UnitAmplifierSystem final : public Engine::IEcsSystem {
public:
    void Run(Engine::EcsSystems& systems) override;

private:
    Engine::EcsFilterRef<Engine::Inc<UnitComponent>, Engine::Exc<MovingEvent>> _activeUnits;
    Engine::EcsPoolRef<UnitComponent> _units;
    Engine::EcsPoolRef<LevelCellComponent> _cells;
    Engine::EcsShared<LevelGrid> _levelGrid;
    Engine::EcsShared<Utilities::ComponentTable<IAmplifier>> _amplifierTable;

    std::vector<LevelCell*> _around;  // kept between frames, so that the pass allocates nothing
};

}  // namespace Gameplay
