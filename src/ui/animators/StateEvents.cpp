/*
 * Both event components register no content fields; their events are subscribed to in code.
 */
#include "engine/content/Fields.h"
#include "ui/animators/EnemyStateEvents.h"
#include "ui/animators/UnitStateEvents.h"

namespace Gameplay {

void UnitStateEvents::DescribeFields(Engine::Fields<UnitStateEvents>&) {}

void EnemyStateEvents::DescribeFields(Engine::Fields<EnemyStateEvents>&) {}

}  // namespace Gameplay
