#pragma once

#include <memory>
#include <vector>

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsEntity.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/tasks/Task.h"
#include "field/ecs/CommonComponents.h"

// The flash of a hit: when a resting unit's attack reaches its hit frame (`HitEvent`) while its main target lives,
// every living target it holds that has materials and is not flashing already outlines itself for 0.2 seconds of game
// time (a time scale of 0 holds the outline), so a target flashes once however many units hit it at once. A hit whose
// main target is dead waits on the unit for the next frame in which it attacks a living one.
//
// A flash keeps its materials alive by itself and outlives the systems: once they are destroyed (the level changes) it
// no longer touches the world, and a flash that would start then does nothing. The lists of materials that flashes
// hold are reused once their flashes have ended, so that a fight allocates nothing for its flashes.
namespace Engine {
class EcsWorld;
class Material;
}  // namespace Engine

namespace Gameplay {

class EnemyHitVisualizationSystem final : public Engine::IEcsSystem {
public:
    static constexpr float OutlineWidth = 35.0f;  // tenths of a pixel
    static constexpr double FlashSeconds = 0.2;

    void Run(Engine::EcsSystems& systems) override;
    void Destroy(Engine::EcsSystems& systems) override;

    // Outlines `materials` for the flash's time, then takes the entity's `OutlineEvent` away; nothing when `active`
    // is false.
    using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;
    static Engine::Task<> SetMaterialColorTask(std::shared_ptr<bool> active, Engine::EcsWorld* world,
                                               std::shared_ptr<const MaterialList> materials, Engine::EcsEntity entity);

private:
    // A copy of `materials` in a list that no flash holds any more, or in a new one.
    [[nodiscard]] std::shared_ptr<const MaterialList> CopyMaterials(const MaterialList& materials);

    std::shared_ptr<bool> _active = std::make_shared<bool>(true);
    std::vector<std::shared_ptr<MaterialList>> _materialLists;

    Engine::EcsFilterRef<Engine::Inc<UnitComponent, HitEvent>, Engine::Exc<MovingEvent>> _hitUnits;
    Engine::EcsPoolRef<CombatTargetsComponent> _targets;
    Engine::EcsPoolRef<HitEvent> _hits;
    Engine::EcsPoolRef<OutlineEvent> _outlines;
    Engine::EcsPoolRef<MaterialsComponent> _materials;
    Engine::EcsPoolRef<DeathEvent> _deaths;
};

}  // namespace Gameplay
