#pragma once

#include "engine/di/Factory.h"
#include "engine/di/Inject.h"
#include "field/buildings/BasePreopenBuilding.h"
#include "field/buildings/IActivatable.h"

// A conquered factory, cleared and waiting to be opened; there is no condition on what lies below it. Opening it puts
// the working factory of its side in its place: on its cells, at its position, producing what it produced, at its
// place on the level, needing its card, with the cards its opening hands out and its chest. Then it hands those out
// (not when the level's restore reopens it) and removes itself. It opens once: from the first request on, every
// request answers true at once, so a second tap while the working factory's template loads makes nothing more. An
// object without the factory's components (`SpecialResource`, `MineRequiredCard`, `MineSideType`) is a mistake of
// its template: `InvalidOperationError`.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class BuildingTemplates;
class LevelGrid;
class Mine;
class MineRequiredCard;
class MineSideType;
class SpecialResource;
struct MineParams;

class PreopenMine final : public BasePreopenBuilding, public IActivatable {
public:
    // In content: {"type": "PreopenMine"}
    static void DescribeFields(Engine::Fields<PreopenMine>&) {}

    Engine::Task<bool> ActivateTask(bool autoActivation) override;

    // The factory's place on the level, from the lowest up, which the working factory keeps.
    [[nodiscard]] int GetNumberOnLevel() const { return _numberOnLevel; }
    void SetNumberOnLevel(int number) { _numberOnLevel = number; }

private:
    Engine::Task<> CreateMineTask(bool autoActivation);
    template <class T>
    [[nodiscard]] T& Require(Utilities::ComponentTable<T>& table, const char* name) const;

    Engine::Inject<BuildingTemplates> _buildingTemplates;
    Engine::Inject<Engine::Factory<Mine, MineParams>> _mineFactory;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;
    Engine::Inject<Utilities::ComponentTable<MineSideType>> _mineSideTypeTable;

    int _numberOnLevel = 0;
    bool _lock = false;
};

}  // namespace Gameplay
