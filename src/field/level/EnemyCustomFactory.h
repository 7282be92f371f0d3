#pragma once

#include "field/level/LevelObjectFactory.h"

// Makes the enemies and containers the level file lists, under the level's grid parent, at their position, with
// their tier and their loot.
namespace Gameplay {

class Enemy;
class Entity;
class RewardContent;
struct EnemyParams;

class EnemyCustomFactory final : public LevelObjectFactory {
public:
    Enemy& Create(const EnemyParams& params);

private:
    Engine::Inject<Utilities::ComponentTable<Enemy>> _enemyTable;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<RewardContent>> _rewardContentTable;
};

}  // namespace Gameplay
