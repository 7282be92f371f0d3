#pragma once

#include "data/enums/GridKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Factory.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

// What a unit spawner does when it opens: loads the unit template of the kind, puts a unit of the spawner's tier on
// the spawner's cell and destroys the spawner (which counted as a unit already, so the count stays). A kind whose
// template is missing or does not load, or a unit that cannot be made, is one error line naming the kind, and the
// spawner stays as it was. Held by each unit spawner: the spawner's own task awaits it, which keeps both alive.
namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class BaseSpawner;
class Unit;
class UnitTemplates;
struct UnitParams;

class UnitDelivery final {
public:
    // True once the unit stands in the spawner's place.
    Engine::Task<bool> DeliverTask(Engine::Ref<BaseSpawner> spawner, UnitType kind, int tier);

private:
    Engine::Inject<Engine::Factory<Unit, UnitParams>> _unitFactory;
    Engine::Inject<UnitTemplates> _unitTemplates;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
};

}  // namespace Gameplay
