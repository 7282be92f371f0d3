#pragma once

#include "field/level/LevelObjectFactory.h"

// Makes a working factory where an opened one stood: a copy of the template, registered on the given cells without
// being moved, placed under the level object at the given position, with the resource, the required card (its tier
// stays the template's), the cards its opening handed out and its place on the level. The factory joins the level's
// list when it starts.
namespace Gameplay {

class BuildingOpeningCard;
class Mine;
class MineRequiredCard;
class SpecialResource;
struct MineParams;

class MineCustomFactory final : public LevelObjectFactory {
public:
    Mine& Create(const MineParams& params);

private:
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;
    Engine::Inject<Utilities::ComponentTable<BuildingOpeningCard>> _buildingOpeningCardTable;
};

}  // namespace Gameplay
