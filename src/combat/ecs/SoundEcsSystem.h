#pragma once

#include "combat/ecs/CombatComponents.h"
#include "engine/ecs/EcsFilterRef.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/EcsShared.h"
#include "engine/ecs/IEcsSystem.h"

// The zombies' growl: each frame in which some living destroyable that can attack back has nothing of its own to
// attack, the combat sound player is asked for `ZombieIdle`, which it spaces out and keeps quiet at the start of play.
namespace Gameplay {

class SoundPlayer;

class SoundEcsSystem final : public Engine::IEcsSystem {
public:
    void Run(Engine::EcsSystems& systems) override;

private:
    Engine::EcsFilterRef<Engine::Inc<EnemyComponent>, Engine::Exc<DeathEvent>> _livingEnemies;
    Engine::EcsPoolRef<EnemyComponent> _enemies;
    Engine::EcsPoolRef<CombatTargetsComponent> _targets;
    Engine::EcsShared<SoundPlayer> _soundPlayer;
};

}  // namespace Gameplay
