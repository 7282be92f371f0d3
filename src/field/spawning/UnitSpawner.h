#pragma once

#include "data/enums/GridKinds.h"
#include "engine/tasks/Task.h"
#include "field/spawning/BaseSpawner.h"
#include "field/spawning/UnitDelivery.h"

// A parcel with a unit inside: a tap makes a unit of its tier on its cell. The kind is the one the tutorial forces,
// when it does (which uses up the request), or one of the level's kinds at random. While the unit is being made
// further taps do nothing; should it fail, the spawner can be tapped again.
namespace Gameplay {

class UnitsController;
struct UnitSpawnerParams;

class UnitSpawner final : public BaseSpawner {
public:
    // Run by its factory.
    void Construct(const UnitSpawnerParams& params);

    void Click() override;
    [[nodiscard]] SpawnerSaveParam GetSaveParam() const override { return _tier; }
    [[nodiscard]] int GetTier() const { return _tier; }

private:
    Engine::Task<> CreateUnitTask(UnitType kind, bool forced);

    Engine::Inject<UnitsController> _unitsController;
    UnitDelivery _unitDelivery;

    int _tier = 1;
};

}  // namespace Gameplay
