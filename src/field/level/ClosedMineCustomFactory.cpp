/*
 * Instantiates a closed factory and copies the level file's values onto it. The component lookups
 * come first and the writes after them, so a template that fails a lookup has had none of these
 * values written to its copy. The marker component is returned, while the values go to the
 * components beside it.
 */
#include "field/level/ClosedMineCustomFactory.h"

#include "combat/health/RewardContent.h"
#include "data/cards/BuildingOpeningCard.h"
#include "data/cards/MineRequiredCard.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/entities/Entity.h"
#include "field/level/ClosedMine.h"
#include "field/mines/SpecialResource.h"

namespace Gameplay {

ClosedMine& ClosedMineCustomFactory::Create(const ClosedMineParams& params) {
    Engine::SceneObject& object = InstantiateUnderGrid(params.Template);
    const Engine::Template& source = *params.Template;
    ClosedMine& closedMine = Require<ClosedMine>(object, source, "ClosedMine");
    Entity& entity = Require(*_entitiesTable, object, source, "Entity");
    SpecialResource& resource = Require(*_specialResourceTable, object, source, "SpecialResource");
    MineRequiredCard& requiredCard = Require(*_mineRequiredCardTable, object, source, "MineRequiredCard");
    BuildingOpeningCard& openedCards = Require(*_buildingOpeningCardTable, object, source, "BuildingOpeningCard");
    RewardContent& reward = Require(*_rewardContentTable, object, source, "RewardContent");
    object.GetTransform().SetPosition(params.Position);
    entity.SetTier(params.Tier);
    resource.SetType(params.ResourceType);
    requiredCard.SetType(params.NeededCardType);
    openedCards.SetTypes(params.OpenedCardTypes);
    // Only the chest type is written; BuildingCustomFactory sets the kind of loot as well, but
    // here the template's own kind stands.
    reward.SetRewardChestType(params.ChestType);
    return closedMine;
}

}  // namespace Gameplay
