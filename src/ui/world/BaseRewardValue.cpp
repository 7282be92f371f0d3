/*
 * Fills a pick-up's label by going from the widget to its widget set, from there to the followed
 * entity, and on to the reward parameters, which the subclass turns into text.
 */
#include "ui/world/BaseRewardValue.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "field/entities/Entity.h"
#include "field/input/RewardEntity.h"
#include "ui/world/UiLayerBridge.h"
#include "ui/world/WidgetSet.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void BaseRewardValue::OnStarted() {
    Entity* entity = FindWidgetSet(*_uiLayerBridgeTable, *this).GetEntity();
    // The pick-up went before its set started; the set goes with it.
    if (!entity) return;
    // The reward is looked up only after the entity is known to exist; a missing entity is a
    // normal end, a missing RewardEntity an error.
    auto* reward = entity->GetObject().GetComponent<RewardEntity>();
    if (!reward)
        throw Engine::InvalidOperationError(fmt::format("The {} on '{}' follows '{}', which is not a pick-up",
                                                        GetTypeName(), GetObject().GetName(),
                                                        entity->GetObject().GetName()));
    _rewardValueText->SetText(DescribeAmount(reward->GetRewardEntityParams()));
}

}  // namespace Gameplay
