#pragma once

#include "combat/postcombat/BasePostCombatController.h"
#include "engine/di/Factory.h"

// The flow of a conquered closed factory: it becomes the opened factory of its side, registered on the cells the
// closed one covered, at its position, keeping what it produces, its place on the level, the card it needs, the cards
// its opening hands out and its chest. The closed factory then goes. An object without the factory's components
// (`Mine`, `SpecialResource`, `MineRequiredCard`, `MineSideType`) is a mistake of its template:
// `InvalidOperationError`.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class BuildingOpeningCard;
class BuildingTemplates;
class LevelGrid;
class Mine;
class MineRequiredCard;
class MineSideType;
class PreopenMine;
class SpecialResource;
struct MineParams;

class MinePostCombatController final : public BasePostCombatController {
public:
    // In content: {"type": "MinePostCombatController"}
    static void DescribeFields(Engine::Fields<MinePostCombatController>&) {}

protected:
    Engine::Task<> PostMiningProcessTask() override;

private:
    template <class T>
    [[nodiscard]] T& Require(Utilities::ComponentTable<T>& table, const char* name) const;

    Engine::Inject<BuildingTemplates> _buildingTemplates;
    Engine::Inject<Engine::Factory<PreopenMine, MineParams>> _preopenMineFactory;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;
    Engine::Inject<Utilities::ComponentTable<BuildingOpeningCard>> _buildingOpeningCardTable;
    Engine::Inject<Utilities::ComponentTable<MineSideType>> _mineSideTypeTable;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
};

}  // namespace Gameplay
