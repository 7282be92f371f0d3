#pragma once

#include <memory>

#include "data/enums/GridKinds.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Factory.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "field/spawning/ISpawner.h"
#include "utilities/tables/ComponentTable.h"

// Puts spawners on the grid, on two clocks of game time. The free clock (kept in the preferences, so it survives a
// restart) places a free unit spawner near the head office each time it reaches the spawning duration, while the unit
// limit allows; it restarts whether or not one could be placed. The special clock counts toward a target drawn at
// random, but stands still while the special spawner is on the field; at the target it rolls what the level may give
// (a better unit for an advertisement, a tool, coins or Pills) and places it. Free units are one tier below the
// purchase tier. Time spent away is replayed as the free spawns it would have made.
//
// A spawn chooses its cell before its template has loaded: the cell is reserved on the grid at once, so that two
// spawns on their way never choose one cell, and released when the spawner stands on it or the spawn comes to
// nothing. Nothing is placed on a cell that is taken by the time the template arrives: the spawner takes the next
// free cell instead, or none. A spawn still on its way when the level changes places nothing.
namespace Brennic {
class ResourcesSystem;
}  // namespace Brennic

namespace Engine {
class Template;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class BaseSpawner;
class LevelCell;
class LevelGrid;
class LevelProgress;
class SoftCurrencyAdsSpawner;
class SoftCurrencySpawner;
class SoftCurrencySystem;
class SpawnerContent;
class SpawnerTemplates;
class SpawningSettings;
class SpawningTimerCalculator;
class ToolSpawner;
class UnitAdsSpawner;
class UnitsController;
class UnitSpawner;
class UpgradeCurrencyAdsSpawner;
class UpgradeCurrencySpawner;
struct SoftCurrencySpawnerParams;
struct ToolSpawnerParams;
struct UnitSpawnerParams;
struct UpgradeCurrencySpawnerParams;

class SpawningSystem final : public Engine::Object, public Engine::IInitializable {
public:
    void Initialize() override;
    // Once a frame of play.
    void Tick();

    // Makes the spawner of `contentType` on `levelCell` (another free cell when that one is taken), holding
    // `contentParams`: a tier or a number of Pills as an int, coins as decimal text. A unit spawner counts as a unit.
    // Null when none could be made. An unknown content type, or a parameter of the wrong kind, raises
    // `ArgumentOutOfRangeError` naming "contentType" or "contentParams"; coins that are not decimal text a
    // `FormatError`; both before anything is reserved.
    Engine::Task<Engine::Ref<BaseSpawner>> SpawnTask(SpawnerContentType contentType, LevelCell* levelCell,
                                                     SpawnerSaveParam contentParams);
    // A unit spawner of `tier` on the first free cell of the serpentine walk from the spawn cell; null when there
    // is none.
    Engine::Task<Engine::Ref<BaseSpawner>> TrySpawnUnitTask(int tier);
    // The free units follow the purchase tier, one below it and never under 1.
    void UpdateUnitTier(int tier);
    // Replays `seconds` away: the free spawns the clock would have made, each seeing the limit and the cells the
    // ones before it took; the free clock keeps the whole seconds left over.
    Engine::Task<> SimulateTimeTask(double seconds, bool firstLoading);
    // A new level: free units of tier 1, both clocks at 0, no special spawner; spawns on their way come to nothing.
    void Reset();
    // A spawner that goes tells it here; the special one frees the special clock.
    void UnregisterSpawner(const ISpawner* spawner);
    // Takes a spawner off the field as if it never came: it empties its cell and goes, and a unit spawner gives its
    // place in the unit count back.
    void RemoveSpawner(BaseSpawner& spawner);

    // The free clock, in seconds, and its duration.
    [[nodiscard]] float GetTimer() const;
    void SetTimer(float seconds);
    [[nodiscard]] float GetTargetTimer() const;
    // The special clock, in seconds, and the target it counts to.
    [[nodiscard]] float GetSpecialTimer() const { return _specialTimer; }
    [[nodiscard]] float GetSpecialTargetTimer() const { return _specialTargetTimer; }
    // The special spawner on the field; null when none stands.
    [[nodiscard]] BaseSpawner* GetSpecialSpawner() const { return _specialSpawner.TryGet(); }

    [[nodiscard]] int GetUnitTier() const { return _unitTier; }
    void SetUnitTier(int tier);
    Engine::Event<> OnUnitTierChange;

    // The tutorial's request that the next unit spawner tapped make this kind.
    [[nodiscard]] bool GetNeedForceUnitType() const { return _needForceUnitType; }
    void SetNeedForceUnitType(bool need) { _needForceUnitType = need; }
    [[nodiscard]] UnitType GetForceUnitType() const { return _forceUnitType; }
    void SetForceUnitType(UnitType type) { _forceUnitType = type; }

private:
    // True when it placed a unit spawner.
    Engine::Task<bool> FreeSpawnTask();
    void RollSpecialSpawner(LevelCell& cell);
    [[nodiscard]] float DrawSpecialTarget() const;
    // `levelCell` reserved, or the next free cell when it is taken; null when there is none.
    [[nodiscard]] LevelCell* Claim(LevelCell* levelCell);
    Engine::Ref<BaseSpawner> Create(SpawnerContentType contentType, const std::shared_ptr<const Engine::Template>& made,
                                    LevelCell& cell, const SpawnerSaveParam& contentParams);
    void FindSpecialSpawner();

    Engine::Inject<Brennic::ResourcesSystem> _resourcesSystem;
    Engine::Inject<SpawnerTemplates> _spawnerTemplates;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<SpawningSettings> _spawningSettings;
    Engine::Inject<SpawningTimerCalculator> _spawningTimerCalculator;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Inject<UnitsController> _unitsController;
    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Inject<Engine::Factory<UnitSpawner, UnitSpawnerParams>> _unitSpawnerFactory;
    Engine::Inject<Engine::Factory<UnitAdsSpawner, UnitSpawnerParams>> _unitAdsSpawnerFactory;
    Engine::Inject<Engine::Factory<ToolSpawner, ToolSpawnerParams>> _toolSpawnerFactory;
    Engine::Inject<Engine::Factory<SoftCurrencySpawner, SoftCurrencySpawnerParams>> _softCurrencySpawnerFactory;
    Engine::Inject<Engine::Factory<SoftCurrencyAdsSpawner, SoftCurrencySpawnerParams>> _softCurrencyAdsSpawnerFactory;
    Engine::Inject<Engine::Factory<UpgradeCurrencySpawner, UpgradeCurrencySpawnerParams>>
        _upgradeCurrencySpawnerFactory;
    Engine::Inject<Engine::Factory<UpgradeCurrencyAdsSpawner, UpgradeCurrencySpawnerParams>>
        _upgradeCurrencyAdsSpawnerFactory;
    Engine::Inject<Utilities::ComponentTable<SpawnerContent>> _spawnerContentTable;

    int _unitTier = 0;
    bool _needForceUnitType = false;
    UnitType _forceUnitType{};
    float _specialTimer = 0;
    float _specialTargetTimer = 0;
    Engine::Ref<BaseSpawner> _specialSpawner;
    int _levelGeneration = 0;  // counts the resets, so a spawn knows when its level has gone
};

}  // namespace Gameplay
