#pragma once

#include "field/level/LevelObjectFactory.h"

// Makes the closed factories the level file lists, under the level's grid parent, at their position, with their
// tier, the resource and card of the factory they open into, the cards their opening hands out and the chest their
// conquest gives. The tier of the required card and the kind of loot stay as the template has them.
namespace Gameplay {

class BuildingOpeningCard;
class ClosedMine;
class Entity;
class MineRequiredCard;
class RewardContent;
class SpecialResource;
struct ClosedMineParams;

class ClosedMineCustomFactory final : public LevelObjectFactory {
public:
    ClosedMine& Create(const ClosedMineParams& params);

private:
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;
    Engine::Inject<Utilities::ComponentTable<BuildingOpeningCard>> _buildingOpeningCardTable;
    Engine::Inject<Utilities::ComponentTable<RewardContent>> _rewardContentTable;
};

}  // namespace Gameplay
