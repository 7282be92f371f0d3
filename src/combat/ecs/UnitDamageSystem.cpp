/*
 * Applies one frame of damage for each fighting unit. The unit's tier and its cell's multiplier
 * are worked out once, then each target's health is lowered in turn through its `HealthComponent`.
 * A dead main target stops the whole unit for the frame, even if its other targets live.
 */
#include "combat/ecs/UnitDamageSystem.h"

#include "combat/ecs/CombatHandles.h"
#include "data/Constants.h"
#include "data/formulas/UnitDamageCalculator.h"
#include "engine/app/Application.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "framework/events/GlobalEventsSystem.h"
#include "loop/sound/SoundPlayer.h"

namespace Gameplay {

void UnitDamageSystem::Run(Engine::EcsSystems& systems) {
    const Engine::EcsWorld& world = systems.GetWorld();
    const float deltaTime = Engine::Application::Get().GetTime().GetDeltaTime();
    for (Engine::EcsEntity unit : _activeUnits) {
        if (!_targets->Has(unit)) continue;
        const CombatTargetsComponent& targets = _targets->Get(unit);
        if (!targets.InCombat() || !CombatHandles::IsLiving(world, *_deaths, targets.MainTarget)) continue;
        // The flag is set before the event goes out, so a handler that led back here could not
        // raise it twice.
        if (!_firstCombatRaised) {
            _firstCombatRaised = true;
            _globalEventsSystem->Invoke(Brennic::GlobalEventType::BeginFirstCombat);
        }

        const int unitTier = _tiers->Has(unit) ? _tiers->Get(unit).GetValue() : Constants::MINIMAL_UNIT_TIER;
        Entity* gridObject = _cells->Has(unit) ? _cells->Get(unit).Entity.TryGet() : nullptr;
        const LevelCell* cell = gridObject ? gridObject->GetLevelCell() : nullptr;
        const float amplifier = cell ? cell->GetAmplifiers() : 1.0f;
        // By place: a target's end may run code that touches the world, which must not leave a reference dangling.
        for (size_t i = 0; i < _targets->Get(unit).Targets.size(); ++i) {
            const Engine::EcsEntity target = _targets->Get(unit).Targets[i];
            // Life is checked anew for each target, since damage dealt earlier in this pass may
            // have ended it.
            if (!CombatHandles::IsLiving(world, *_deaths, target) || !_enemies->Has(target) || !_tiers->Has(target) ||
                !_healths->Has(target))
                continue;
            const float rate = _unitDamageCalculator->GetDamageValue(unitTier, _tiers->Get(target).GetValue(),
                                                                     _enemies->Get(target).GetType());
            // Held as a copy, because writing the value can end the target and run code that
            // disturbs the pool. With a rate of 0.5, a multiplier of 1.5 and a frame of 0.02
            // seconds, a health of 1 becomes 0.985.
            const HealthComponent health = _healths->Get(target);
            health.SetValue(health.GetValue() - deltaTime * (amplifier * rate));
            _soundPlayer->TryPlaySound(Brennic::Sound::ZombieDamage);
        }
    }
}

}  // namespace Gameplay
