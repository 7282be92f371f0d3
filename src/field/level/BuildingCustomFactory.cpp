/*
 * Instantiates a closed building from its template and fills its components from the params, after
 * fetching every one of them, so no value is written before the lookups are done.
 */
#include "field/level/BuildingCustomFactory.h"

#include "combat/health/RewardContent.h"
#include "data/cards/BuildingOpeningCard.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "field/level/Building.h"

namespace Gameplay {

Building& BuildingCustomFactory::Create(const ClosedBuildingParams& params) {
    Engine::SceneObject& object = InstantiateUnderGrid(params.Template);
    const Engine::Template& source = *params.Template;
    Building& building = Require<Building>(object, source, "Building");
    Entity& entity = Require(*_entitiesTable, object, source, "Entity");
    BuildingOpeningCard& cards = Require(*_buildingOpeningCardTable, object, source, "BuildingOpeningCard");
    RewardContent& reward = Require(*_rewardContentTable, object, source, "RewardContent");
    object.GetTransform().SetPosition(params.Position);
    entity.SetTier(params.Tier);
    cards.SetTypes(params.OpenedCardTypes);
    // The params bring a chest type but no kind of loot, so the kind is fixed to a chest here,
    // whatever the template holds.
    reward.SetRewardType(RewardForKillType::Chest);
    reward.SetRewardChestType(params.ChestType);
    return building;
}

}  // namespace Gameplay
