/*
 * Instantiates an enemy or container and gives it its place, tier and loot, once all the
 * components involved have been found. Unlike for the closed buildings, the kind of loot comes
 * from the params.
 */
#include "field/level/EnemyCustomFactory.h"

#include "combat/health/RewardContent.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "field/level/Enemy.h"
#include "tutorial/elements/InteractiveTutorialElement.h"

namespace Gameplay {

Enemy& EnemyCustomFactory::Create(const EnemyParams& params) {
    Engine::SceneObject& object = InstantiateUnderGrid(params.Template);
    const Engine::Template& source = *params.Template;
    Enemy& enemy = Require(*_enemyTable, object, source, "Enemy");
    Entity& entity = Require(*_entitiesTable, object, source, "Entity");
    RewardContent& reward = Require(*_rewardContentTable, object, source, "RewardContent");
    object.GetTransform().SetPosition(params.Position);
    entity.SetTier(params.Tier);
    reward.SetRewardType(params.RewardType);
    reward.SetRewardChestType(params.ChestType);
    // The tutorial id is optional: an empty one leaves the object untagged.
    if (!params.TutorialId.empty()) Tutorial::InteractiveTutorialElement::Tag(object, params.TutorialId);
    return enemy;
}

}  // namespace Gameplay
