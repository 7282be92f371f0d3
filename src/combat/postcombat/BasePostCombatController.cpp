/*
 * Ties the end of an object's health to a flow that a subclass supplies. On start it finds the
 * object's `Health` and subscribes to its end; that event, or a direct call from elsewhere, goes
 * through one locked entry into `PostMiningProcessTask`. Subclasses read the kind of reward
 * through the getters here.
 */
#include "combat/postcombat/BasePostCombatController.h"

#include <fmt/format.h>

#include "combat/health/Health.h"
#include "combat/health/RewardContent.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void BasePostCombatController::OnStarted() {
    _health = _healthTable->Get(&GetObject());
    Health* health = _health.TryGet();
    if (!health)
        throw Engine::InvalidOperationError(
            fmt::format("'{}' has a {} but no Health to end", GetObject().GetName(), GetTypeName()));
    health->OnDispose.Subscribe(this, &BasePostCombatController::Unsubscribe);
    health->OnDispose.Subscribe(this, &BasePostCombatController::BeginOnDispose);
}

Engine::Task<> BasePostCombatController::PostMiningProcessBeginTask() {
    if (_lock) co_return;
    // Set before the flow is awaited, so a call that comes while it is suspended, say on a loading
    // template, already finds it taken. It is never cleared, even after an error.
    _lock = true;
    co_await PostMiningProcessTask();
}

void BasePostCombatController::Unsubscribe() {
    // The reference may no longer lead to a `Health`, hence the check before using it.
    if (Health* health = _health.TryGet()) health->OnDispose.Unsubscribe(this, &BasePostCombatController::Unsubscribe);
}

void BasePostCombatController::BeginOnDispose() {
    // Nobody waits for the flow in play: an error in it is logged when it ends.
    (void)PostMiningProcessBeginTask();
}

RewardForKillType BasePostCombatController::GetRewardType() const {
    return GetRewardContent().GetRewardType();
}

ChestType BasePostCombatController::GetRewardChestType() const {
    return GetRewardContent().GetRewardChestType();
}

RewardContent& BasePostCombatController::GetRewardContent() const {
    // Looked up on each call rather than on start, so a missing `RewardContent` is an error only
    // once a reward is asked for.
    Engine::Ref<RewardContent> content = _rewardContentTable->Get(&GetObject());
    if (!content)
        throw Engine::InvalidOperationError(
            fmt::format("'{}' has no RewardContent to say what its conquest yields", GetObject().GetName()));
    return *content;
}

}  // namespace Gameplay
