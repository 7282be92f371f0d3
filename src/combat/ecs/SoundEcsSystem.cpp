/*
 * Scans the living enemies and stops at the first idle one that can attack back, so a frame makes
 * at most one sound request.
 */
#include "combat/ecs/SoundEcsSystem.h"

#include "engine/ecs/EcsSystems.h"
#include "loop/sound/SoundPlayer.h"

namespace Gameplay {

void SoundEcsSystem::Run(Engine::EcsSystems&) {
    for (Engine::EcsEntity enemy : _livingEnemies) {
        if (!_enemies->Get(enemy).GetCanAttackBack()) continue;
        if (_targets->Has(enemy) && _targets->Get(enemy).InCombat()) continue;
        _soundPlayer->TryPlaySound(Brennic::Sound::ZombieIdle);
        return;
    }
}

}  // namespace Gameplay
