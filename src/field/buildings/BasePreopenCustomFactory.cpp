/*
 * Sets up the copy that stands in for a conquered building, in a fixed order. The components are
 * checked while the copy holds no cell, and only then does `Place` register it and write its cards
 * and chest, relying on that check.
 */
#include "field/buildings/BasePreopenCustomFactory.h"

#include "combat/health/RewardContent.h"
#include "data/cards/BuildingOpeningCard.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/grid/LevelCell.h"
#include "field/level/Level.h"

namespace Gameplay {

Engine::SceneObject& BasePreopenCustomFactory::InstantiateUnderLevel(const TemplatePtr& source) const {
    return Instantiate(source, GetLevel().GetObject());
}

// The found components are dropped: the calls are made for the failure they raise when one is
// missing.
void BasePreopenCustomFactory::RequireOpeningContent(Engine::SceneObject& object, const Engine::Template& source) {
    (void)Require(*_buildingOpeningCardTable, object, source, "BuildingOpeningCard");
    (void)Require(*_rewardContentTable, object, source, "RewardContent");
}

void BasePreopenCustomFactory::Place(Engine::SceneObject& object, const std::vector<LevelCell*>& cells,
                                     const glm::vec3& position, const std::vector<CardType>& openedCards,
                                     ChestType chest) {
    for (LevelCell* cell : cells) {
        // Null entries are skipped, so cells {A, null, B} register the copy on A and B.
        if (cell) cell->PlaceObject(&object, false, false);
    }
    object.GetTransform().SetPosition(position);
    // Dereferenced without a test, so `Place` must only get an object that passed
    // `RequireOpeningContent`, as those from `Make` have.
    _buildingOpeningCardTable->Get(&object)->SetTypes(openedCards);
    RewardContent& reward = *_rewardContentTable->Get(&object);
    reward.SetRewardType(RewardForKillType::Chest);
    reward.SetRewardChestType(chest);
}

}  // namespace Gameplay
