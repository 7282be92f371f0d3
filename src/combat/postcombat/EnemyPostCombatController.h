#pragma once

#include "combat/postcombat/BasePostCombatController.h"
#include "engine/di/Factory.h"

// The flow of a conquered enemy or container: it leaves its loot in its cell, then goes. Coins are the kill reward
// for its tier; banknotes and Pills are drawn for the level being played (see `LootDraw`); a chest is the one its
// `RewardContent` names and counts nothing. Any other kind of loot is an `ArgumentOutOfRangeError`.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class Entity;
class LevelProgress;
class RewardEntity;
class RewardForKillCalculator;
class RewardTemplates;
struct RewardEntityParams;

class EnemyPostCombatController final : public BasePostCombatController {
public:
    // In content: {"type": "EnemyPostCombatController"}
    static void DescribeFields(Engine::Fields<EnemyPostCombatController>&) {}

protected:
    Engine::Task<> PostMiningProcessTask() override;

private:
    void SetAmount(RewardEntityParams& params, int tier) const;

    Engine::Inject<Engine::Factory<RewardEntity, RewardEntityParams>> _rewardEntityFactory;
    Engine::Inject<RewardTemplates> _rewardTemplates;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<RewardForKillCalculator> _rewardForKillCalculator;
};

}  // namespace Gameplay
