#pragma once

#include "engine/di/Inject.h"
#include "utilities/tables/ComponentTable.h"

// Puts a new unit on a cell: makes the template in the game scene (so its components are injected), seats it on the
// cell at once, gives it its tier (which swaps in the model of that tier), starts loading the model of the next tier
// and raises `UnitGenerated`. A template that cannot stand on a cell as a unit (no `Unit` or no `Entity`) is an error
// of the content: the half-made object is destroyed and the cell keeps what it had.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Gameplay {

class AssetPreloadingSystem;
class Entity;
class Unit;
struct UnitParams;

class UnitCustomFactory final {
public:
    Unit& Create(const UnitParams& params);

private:
    Engine::Inject<Utilities::ComponentTable<Entity>> _entityTable;
    Engine::Inject<AssetPreloadingSystem> _assetPreloadingSystem;
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
};

}  // namespace Gameplay
