/*
 * Turns the animation's "OnHitEvent" operation into a `HitEvent` on the unit's entity, reached
 * through a converter that is looked up on the first call and kept.
 */
#include "combat/feedback/AnimationHitEvents.h"

#include "combat/ecs/CombatComponents.h"
#include "engine/content/Fields.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Gameplay {

void AnimationHitEvents::DescribeFields(Engine::Fields<AnimationHitEvents>&) {}

void AnimationHitEvents::DescribeOperations(Engine::Operations<AnimationHitEvents>& operations) {
    operations.Add("OnHitEvent", &AnimationHitEvents::OnHitEvent);
}

void AnimationHitEvents::OnHitEvent() {
    // The flag records the search, not its success: a converter that was missing at the first hit
    // is not looked for again.
    if (!_converterLookedUp) {
        _converterLookedUp = true;
        _converter = GetObject().GetComponentInParent<Engine::ConvertToEntity>();
    }
    Engine::ConvertToEntity* converter = _converter.TryGet();
    Engine::EcsEntity entity;
    if (!converter || !converter->TryGetEntity(entity)) return;
    Engine::EcsPool<HitEvent>& hits = converter->GetWorld()->GetPool<HitEvent>();
    if (!hits.Has(entity)) hits.Add(entity);
}

}  // namespace Gameplay
