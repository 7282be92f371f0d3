#pragma once

#include "engine/di/Inject.h"
#include "utilities/tables/ComponentTable.h"

// The objects of the game that the entity systems share, handed to every system that declares them
// (`EcsShared<LevelGrid>`), in a fixed order.
namespace Brennic {
class GlobalEventsSystem;
class SoundSystem;
}  // namespace Brennic

namespace Engine {
class EcsSystems;
}  // namespace Engine

namespace Gameplay {

class DeathMark;
class EnemyCombatController;
class EnemyDamageCalculator;
class Entity;
class GameSoundSettings;
class IAmplifier;
class LevelGrid;
class SoundPlayer;
class UnitDamageCalculator;
class UnitKnockdownController;
class UnitStateEvents;
struct InputSettings;

class EcsDi final {
public:
    // The world's own pools and filters, then the shared objects.
    void Injection(Engine::EcsSystems& systems);

private:
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<InputSettings> _inputSettings;
    Engine::Inject<UnitDamageCalculator> _unitDamageCalculator;
    Engine::Inject<EnemyDamageCalculator> _enemyDamageCalculator;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<UnitStateEvents>> _unitStateEventsTable;
    Engine::Inject<Utilities::ComponentTable<UnitKnockdownController>> _unitKnockdownControllerTable;
    Engine::Inject<Utilities::ComponentTable<EnemyCombatController>> _enemyCombatControllerTable;
    Engine::Inject<Utilities::ComponentTable<DeathMark>> _deathMarkTable;
    Engine::Inject<Utilities::ComponentTable<IAmplifier>> _amplifierTable;
    Engine::Inject<GameSoundSettings> _gameSoundSettings;
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
    Engine::Inject<SoundPlayer> _soundPlayer;
};

}  // namespace Gameplay
