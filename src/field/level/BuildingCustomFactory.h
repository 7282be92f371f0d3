#pragma once

#include "field/level/LevelObjectFactory.h"

// Makes the closed buildings the level file lists (borders, the exit), under the level's grid parent, at their
// position, with their tier, the cards their opening hands out and the chest their conquest gives.
namespace Gameplay {

class Building;
class BuildingOpeningCard;
class Entity;
class RewardContent;
struct ClosedBuildingParams;

class BuildingCustomFactory final : public LevelObjectFactory {
public:
    Building& Create(const ClosedBuildingParams& params);

private:
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<BuildingOpeningCard>> _buildingOpeningCardTable;
    Engine::Inject<Utilities::ComponentTable<RewardContent>> _rewardContentTable;
};

}  // namespace Gameplay
