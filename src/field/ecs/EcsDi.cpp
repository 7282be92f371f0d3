/*
 * Passes the game's shared objects to the entity systems in one call, which
 * `EcsController::Initialize` makes between registering the systems and initializing them.
 */
#include "field/ecs/EcsDi.h"

#include "combat/health/DeathMark.h"
#include "combat/objects/EnemyCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "combat/patterns/IAmplifier.h"
#include "data/content/GameSoundSettings.h"
#include "data/content/InputSettings.h"
#include "data/formulas/EnemyDamageCalculator.h"
#include "data/formulas/UnitDamageCalculator.h"
#include "engine/ecs/EcsSystems.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelGrid.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/sound/SoundSystem.h"
#include "loop/sound/SoundPlayer.h"
#include "ui/animators/UnitStateEvents.h"

namespace Gameplay {

void EcsDi::Injection(Engine::EcsSystems& systems) {
    // The injected handles are unwrapped here, so the systems receive the objects and tables
    // themselves. Sharing a further object takes an injected field in this class and an argument
    // in this call.
    systems.Inject(_globalEventsSystem.Get(), _levelGrid.Get(), _inputSettings.Get(), _unitDamageCalculator.Get(),
                   _enemyDamageCalculator.Get(), _entitiesTable.Get(), _unitStateEventsTable.Get(),
                   _unitKnockdownControllerTable.Get(), _enemyCombatControllerTable.Get(), _deathMarkTable.Get(),
                   _amplifierTable.Get(), _gameSoundSettings.Get(), _soundSystem.Get(), _soundPlayer.Get());
}

}  // namespace Gameplay
