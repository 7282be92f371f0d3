#pragma once

#include "data/enums/GridKinds.h"
#include "engine/tasks/Task.h"
#include "field/spawning/BaseAdsSpawner.h"
#include "field/spawning/UnitDelivery.h"

// A parcel with a stronger unit, offered for an advertisement: once it is watched, a unit of its tier and of one of
// the level's kinds at random (never the tutorial's) takes its cell. Declining gives the unit up, and the unit count
// loses the place the spawner held.
namespace Gameplay {

class UnitsController;
struct UnitSpawnerParams;

class UnitAdsSpawner final : public BaseAdsSpawner {
public:
    // Run by its factory.
    void Construct(const UnitSpawnerParams& params);

    [[nodiscard]] SpawnerSaveParam GetSaveParam() const override { return _tier; }
    [[nodiscard]] Brennic::BigInteger GetValueParam() const override { return _tier; }
    // Delivers once, however often it is called.
    void OnSuccess() override;
    void OnFailure() override;
    [[nodiscard]] int GetTier() const { return _tier; }

private:
    Engine::Task<> CreateUnitTask(UnitType kind);

    Engine::Inject<UnitsController> _unitsController;
    UnitDelivery _unitDelivery;

    int _tier = 1;
};

}  // namespace Gameplay
