/*
 * Turns a conquered object into a pick-up in the same cell. The kind of loot chooses the template
 * to load and then how the amount is counted; the pick-up is created from both, and only then is
 * the object destroyed.
 */
#include "combat/postcombat/EnemyPostCombatController.h"

#include <fmt/format.h>

#include "combat/postcombat/LootDraw.h"
#include "data/content/RewardTemplates.h"
#include "data/formulas/RewardForKillCalculator.h"
#include "engine/app/Application.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/input/RewardEntity.h"
#include "field/records/FactoryParams.h"
#include "loop/level/LevelProgress.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

Engine::Task<> EnemyPostCombatController::PostMiningProcessTask() {
    // Both are read before the load and kept in the coroutine, so the template and the amount
    // follow the same kind. An object without `RewardContent` fails here, before anything is
    // loaded.
    RewardForKillType type = GetRewardType();
    ChestType chest = GetRewardChestType();
    const TemplateRef& key = type == RewardForKillType::Chest ? _rewardTemplates->GetChestTemplate(chest)
                                                              : _rewardTemplates->GetTemplate(type);
    TemplatePtr loaded = co_await _assetLoader->GetTemplate(key);
    // The level went while the pick-up loaded: nothing is left to replace.
    if (IsDestroyed()) co_return;
    if (!loaded)
        throw Engine::InvalidOperationError(
            fmt::format("RewardTemplates names no template for the loot of '{}'", GetObject().GetName()));
    // Looked up after the wait, so the cell and tier used below are those the entity has once the
    // template is loaded.
    Engine::Ref<Entity> entity = _entitiesTable->Get(&GetObject());
    if (!entity)
        throw Engine::InvalidOperationError(
            fmt::format("'{}' has no Entity to leave its loot from", GetObject().GetName()));

    RewardEntityParams params;
    params.Template = loaded;
    params.Cell = entity->GetLevelCell();
    params.RewardType = type;
    params.RewardChestType = chest;
    // May throw for a kind that cannot be counted; as it runs before the factory, no pick-up is
    // left behind in that case.
    SetAmount(params, entity->GetTier());
    (void)_rewardEntityFactory->Create(params);
    GetObject().Destroy();
}

void EnemyPostCombatController::SetAmount(RewardEntityParams& params, int tier) const {
    switch (params.RewardType) {
        case RewardForKillType::SoftCurrency:
            // Coins go into the big integer count and depend on the enemy's tier, not on the
            // level.
            params.BigIntegerCount = _rewardForKillCalculator->GetReward(tier);
            return;
        case RewardForKillType::Chest: return;
        default:
            // Depends on the level, not on the tier: at a level index of 2, `SmallUpgradeCurrency`
            // draws from 3 * 2 to 5 * 2, so 6 to 10. Kinds `LootDraw` does not know also land here
            // and make it throw.
            params.IntCount = LootDraw::DrawIntCount(params.RewardType, _levelProgress->GetCurrentLevelIndex(),
                                                     Engine::Application::Get().GetRandom());
    }
}

}  // namespace Gameplay
