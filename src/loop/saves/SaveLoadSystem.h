#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "data/saves/RestorePoint.h"
#include "engine/core/Object.h"
#include "engine/di/Factory.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

// Keeps the level in play recoverable. A snapshot of every grid cell, the unit counter, the head office's position
// and the level's unit kinds is written as the restore point every 30 seconds of game time in play or in a lesson,
// and whenever the application pauses or quits; the snapshot before it is kept as the backup. A level that is not
// initialized yet (the next one loading) is never saved, nor is one while a restore runs or a template loads. Files are
// replaced whole, so after a crash each holds the old snapshot or the new one; a file that cannot be written is
// logged and its older contents stay.
//
// The first load of a run rebuilds the grid from the restore point, from the backup when the point cannot be read
// or rebuilt, or else starts the level afresh (once); the shelter, the unit count and the kinds then come from the
// record actually rebuilt, and the time away since that record is played out. Every return to the application plays
// out the time away once, even when the host reports it twice. A record is checked whole before any cell is
// touched: a grid of the wrong size, a tier below 1, a health outside 0 to 1, an unknown kind or a target off the
// grid rejects it. A level change clears both records, so the next level starts from its own content.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Utilities {
class AppState;
class AssetLoader;
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class AutomaticPlayingSystem;
class CameraScrollingSystem;
class GameStateController;
class Health;
class LevelCell;
class LevelGrid;
class LevelProgress;
class LevelReference;
class Mine;
class RewardEntity;
class RewardTemplates;
class SpawningSystem;
class Unit;
class UnitCombatController;
class UnitKnockdownController;
class UnitTemplates;
class UnitsController;
struct RewardEntityParams;
struct UnitParams;

class SaveLoadSystem final : public Engine::Object {
public:
    using Duration = std::chrono::duration<double>;

    // Reads both records from their files (an unreadable one is set aside and read as empty).
    SaveLoadSystem();

    // The first level load's: snapshots on pause and quit, the warm restore on resume, and the save timer.
    void Initialize();
    // Takes a snapshot and writes both records.
    void AutoCreateRestorePoint();
    // Rebuilds the grid (on the first load) and plays out the time away.
    Engine::Task<> LoadRestorePointTask(bool firstLoading);
    // The restore of a return to the application, when there is a snapshot to return to.
    Engine::Task<> AutoLoadRestorePointTask();
    // Both records cleared and written; false, with the failure logged, when a file could not be written.
    bool ClearData();

    // The time away found by the last restore.
    [[nodiscard]] Duration GetAbsenceTime() const { return _absenceTime; }
    [[nodiscard]] bool IsRestoreActive() const { return _activeRestoreProcess; }

private:
    using Keepers = Brennic::Array2D<SaveDataKeeper>;

    Engine::Task<> TimerForCreateRestorePointTask();
    void TakeSnapshot();
    [[nodiscard]] SaveDataKeeper GetCellSaveData(LevelCell& cell) const;
    void WriteRecords();
    void OnPause();
    void OnResume();
    // Logs both failures and loads the level in play again from its content (a level change).
    void StartLevelWithoutSaves(std::string_view pointError, std::string_view backupError);

    // The grid from one record; throws when the record cannot be rebuilt.
    Engine::Task<> GridSynchronizationTask();
    Engine::Task<> GridSynchronizationFromBackupTask();
    Engine::Task<> SynchronizeGridTask(Keepers saveData, SavedVector3 headOfficePosition);
    Engine::Task<> SynchronizationByType(Engine::Ref<LevelCell> cell, ObjectType type, std::shared_ptr<SaveData> data);
    Engine::Task<> LoadUnitTask(Engine::Ref<LevelCell> cell, UnitSaveData data);
    void LoadCombatTarget(LevelCell& cell, const CombatTargetSaveData& data);
    Engine::Task<> LoadMineTask(Engine::Ref<LevelCell> cell, MineSaveData data);
    Engine::Task<> LoadBuildingTask(Engine::Ref<LevelCell> cell, BuildingSaveData data);
    Engine::Task<> LoadRewardTask(Engine::Ref<LevelCell> cell, RewardSaveData data);
    void ClearCell(LevelCell& cell);
    void MarkObjectCells(LevelCell& cell);
    // Throws `FormatError` naming what makes `record` impossible for the level in play.
    template <class T>
    void CheckRestorable(const RestorePointRecord<T>& record) const;
    void CheckKeeper(const SaveDataKeeper& keeper, glm::ivec2 at) const;

    Engine::Inject<AutomaticPlayingSystem> _automaticPlayingSystem;
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<Utilities::AppState> _appState;
    Engine::Inject<GameStateController> _gameStateController;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Engine::Factory<Unit, UnitParams>> _unitFactory;
    Engine::Inject<UnitsController> _unitsController;
    Engine::Inject<UnitTemplates> _unitTemplates;
    Engine::Inject<RewardTemplates> _rewardTemplates;
    Engine::Inject<Engine::Factory<RewardEntity, RewardEntityParams>> _rewardEntityFactory;
    Engine::Inject<SpawningSystem> _spawningSystem;
    Engine::Inject<CameraScrollingSystem> _cameraScrollingSystem;
    Engine::Inject<Utilities::ComponentTable<Health>> _healthTable;
    Engine::Inject<Utilities::ComponentTable<UnitKnockdownController>> _unitKnockdownControllerTable;
    Engine::Inject<Utilities::ComponentTable<UnitCombatController>> _unitCombatControllerTable;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    Engine::Inject<LevelProgress> _levelProgress;

    Duration _absenceTime{0};
    // The files were there at the start but could not be read (before the records: their loading sets them).
    bool _restorePointDamaged = false;
    bool _restorePointBackupDamaged = false;
    RestorePoint _restorePoint;
    RestorePointBackup _restorePointBackup;
    std::vector<glm::ivec2> _coordinatesForSkipping;
    Duration _createSavePointTimer{30};
    bool _activeRestoreProcess = false;
    bool _initialized = false;
    // A pause has been saved and its return not yet played out: one return, one restore.
    bool _awaitingReturn = false;
};

}  // namespace Gameplay
