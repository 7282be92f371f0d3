/*
 * Records the level's grid with its date, unit count and head office position in two files, and
 * rebuilds the level from them. A snapshot first copies the last valid point into the backup, then
 * reads the cells; a restore checks a whole record before it changes the grid, then works cell by
 * cell, and turns to the backup when that fails. On a return to the running game only the time
 * away is played out. `_activeRestoreProcess` keeps snapshots out while a restore runs, and
 * `CheckRestorable` must come before `SynchronizeGridTask`, whose casts rely on its checks.
 */
#include "loop/saves/SaveLoadSystem.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "combat/health/Health.h"
#include "combat/objects/UnitCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "combat/postcombat/BuildingPostCombatController.h"
#include "combat/postcombat/MinePostCombatController.h"
#include "data/Constants.h"
#include "data/content/RewardTemplates.h"
#include "data/content/UnitTemplates.h"
#include "engine/app/Application.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"
#include "field/buildings/PreopenBorder.h"
#include "field/buildings/PreopenLevelFinish.h"
#include "field/buildings/PreopenMine.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/input/CameraScrollingSystem.h"
#include "field/input/RewardEntity.h"
#include "field/level/HeadOffice.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/records/FactoryParams.h"
#include "field/saves/ISaveable.h"
#include "field/spawning/ISpawner.h"
#include "field/spawning/SpawningSystem.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "field/units/UnitsController.h"
#include "framework/core/DebugSystem.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/numbers/BigInteger.h"
#include "framework/records/BinaryRecord.h"
#include "framework/records/RecordFile.h"
#include "loop/level/LevelProgress.h"
#include "loop/offline/AutomaticPlayingSystem.h"
#include "loop/state/GameStateController.h"
#include "utilities/app/AppState.h"
#include "utilities/assets/AssetLoader.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

namespace {

// A tick is 100 nanoseconds.
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1 January 1970 in ticks since the year 1
constexpr double LongestUnixSeconds = 2.5e11;                // far past the largest date a record holds

// The device's local date and time, as records hold it.
Brennic::DateTime GetLocalNow() {
    // The clamp keeps the tick arithmetic below inside 64 bits: 2.5e11 s is 2.5e18 ticks, and with
    // the epoch added about 3.1e18, where an `int64_t` reaches 9.2e18.
    double unixSeconds =
        std::clamp(Engine::Application::Get().GetClock().GetUnixSeconds(), -LongestUnixSeconds, LongestUnixSeconds);
    // Rounds down, not towards zero, so the fraction added below is never negative: -0.25 s
    // becomes second -1 plus 7,500,000 ticks.
    double wholeSeconds = std::floor(unixSeconds);
    auto seconds = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The zone's offset is added to the UTC seconds before they are scaled. With a clock at 0.25 s
    // and a zone one hour ahead this gives the epoch + 36,000,000,000 + 2,500,000 ticks.
    int64_t ticks = UnixEpochTicks + (static_cast<int64_t>(seconds) + local.tm_gmtoff) * TicksPerSecond +
                    static_cast<int64_t>((unixSeconds - wholeSeconds) * static_cast<double>(TicksPerSecond));
    return {std::clamp<int64_t>(ticks, 0, Brennic::DateTime::MAX_TICKS), Brennic::DateTimeKind::Local};
}

// An enum read from a file can hold a number that names no member, so the value is looked up among
// the listed ones.
template <class E>
bool IsMember(E value) {
    for (const auto& [member, name] : Engine::EnumNames<E>::members) {
        if (member == value) return true;
    }
    return false;
}

// Never returns, so a caller may go on to use what it has just tested, as `RequireData` does with
// its pointer.
[[noreturn]] void Reject(std::string_view reason) {
    throw Engine::FormatError(std::string(reason));
}

void CheckFraction(float value, std::string_view what, glm::ivec2 at) {
    // The test is written as a negated range because NaN fails both comparisons: `value < 0 ||
    // value > 1` would let it through.
    if (!(value >= 0.0f && value <= 1.0f)) Reject(fmt::format("{} {} on cell ({}, {})", what, value, at.x, at.y));
}

// The keeper's record as the class its kind needs; a missing record or one of another class rejects the save.
template <class T>
const T& RequireData(const SaveDataKeeper& keeper, glm::ivec2 at) {
    // A cast of a null pointer gives null again, so the one test below covers a missing record as
    // well as one of another class.
    const T* data = dynamic_cast<const T*>(keeper.Data.get());
    if (!data)
        Reject(fmt::format("the {} on cell ({}, {}) has no record of its kind", Brennic::DescribeMember(keeper.Type),
                           at.x, at.y));
    return *data;
}

// Whether the factory's timer has passed its cycle; a place the balance lists no time for is left to play to report.
bool CycleDone(const Mine& mine) {
    // A timer exactly at the duration is not done yet: 10.0 of 10.0 s gives false, 10.1 gives
    // true.
    try {
        return mine.GetTimer() > mine.GetMiningDuration();
    } catch (const std::exception&) {
        return false;
    }
}

// The record in its file; `damaged` tells a file that is there but cannot be read (set aside, and read as the empty
// record) from one that is missing or holds a record cleared on purpose.
template <class T>
T LoadRecord(bool& damaged) {
    // Three outcomes: no file gives an empty record with `damaged` false, a readable file gives
    // its record, and a file that throws gives `damaged` true and goes on to `LoadOrCreate`, which
    // is called outside the `try`.
    damaged = false;
    try {
        std::string bytes;
        if (!Brennic::RecordFile::TryRead(T::GetFilePath(), bytes)) return T();
        return Brennic::BinaryRecord::Read<T>(bytes);
    } catch (const std::exception&) {
        damaged = true;
    }
    return T::LoadOrCreate();  // logs the damage and sets the file aside
}

}  // namespace

// Each flag is written while its record is being initialised. Members are initialised in the order
// of their declaration, so the flags have to be declared ahead of the records, or a default value
// of theirs would wipe out what `LoadRecord` stored.
SaveLoadSystem::SaveLoadSystem()
    : _restorePoint(LoadRecord<RestorePoint>(_restorePointDamaged)),
      _restorePointBackup(LoadRecord<RestorePointBackup>(_restorePointBackupDamaged)) {}

void SaveLoadSystem::Initialize() {
    // A second call would subscribe the handlers again and start a second timer loop beside the
    // first.
    if (_initialized) return;
    _initialized = true;
    _appState->OnPause.Subscribe(this, &SaveLoadSystem::OnPause);
    _appState->OnResume.Subscribe(this, &SaveLoadSystem::OnResume);
    _appState->OnQuit.Subscribe(this, &SaveLoadSystem::AutoCreateRestorePoint);
    static_cast<void>(TimerForCreateRestorePointTask());
}

void SaveLoadSystem::OnPause() {
    // Set even when the snapshot below is refused, because the return has to be played out either
    // way, counted from the last point that was taken.
    _awaitingReturn = true;
    AutoCreateRestorePoint();
}

void SaveLoadSystem::OnResume() {
    // The host may report one return twice (focus, then unpause): only the first plays the time away out.
    if (!_awaitingReturn || _activeRestoreProcess) return;
    // Cleared before the task starts, so a second report of the same return finds nothing to do. A
    // return that comes during a restore leaves by the line above with the flag still set.
    _awaitingReturn = false;
    static_cast<void>(AutoLoadRestorePointTask());
}

Engine::Task<> SaveLoadSystem::TimerForCreateRestorePointTask() {
    while (true) {
        co_await Engine::Delay(_createSavePointTimer.count());
        // The state is read after the wait, since it may have changed meanwhile. In a state other
        // than these two, `SimulateTime` among them, the lap passes without a snapshot and the
        // next try comes a full interval later.
        GameplayStateType state = _gameStateController->GetCurrentState();
        if (state == GameplayStateType::Process || state == GameplayStateType::Tutorial) AutoCreateRestorePoint();
    }
}

// --- Snapshot ----------------------------------------------------------------------------------------------------

void SaveLoadSystem::AutoCreateRestorePoint() {
    // During a restore the grid is part level content and part saved cells. A snapshot then would
    // push the good point into the backup and put the mixture in its place.
    if (_activeRestoreProcess || _assetLoader->IsInProgress()) return;
    // A level still loading has an empty or half-built grid, which must never replace a real snapshot.
    if (!_gameStateController->IsLevelInitialized() || !_levelReference->GetValue()) return;
    try {
        TakeSnapshot();
    } catch (const std::exception& error) {
        // `TakeSnapshot` copies a valid point into the backup before it changes anything, so
        // copying it back undoes a half-made snapshot. With no valid backup there is nothing to
        // return to, and an empty point is better than a partial one.
        if (_restorePointBackup.Valid) {
            Brennic::DebugSystem::LogWarning(
                fmt::format("[SaveLoadSystem] - An error \"{}\" occurred during the recording of the level recovery "
                            "point. Restoring a record from a backup.",
                            error.what()));
            _restorePoint.CloneDataFromBackup(_restorePointBackup);
        } else {
            try {
                _restorePoint.ClearData();
            } catch (const std::exception&) {
                // Written again below, where a failure is reported.
            }
        }
    }
    // Runs after a failure too, so the files match the records in memory whichever branch was
    // taken.
    WriteRecords();
}

void SaveLoadSystem::TakeSnapshot() {
    // This has to come first: the fields below overwrite the point one by one. A point that is not
    // valid is not copied, so a cleared record cannot replace a usable backup.
    if (_restorePoint.Valid) _restorePointBackup.CloneDataFromRestorePoint(_restorePoint);

    const int columns = Constants::GRID_COLUMNS;
    const int rows = _levelGrid->GetRows();
    // Filled apart from the record, so a cell that throws leaves the point's old grid whole. A
    // coordinate without a cell keeps a default keeper, and the array still has the full columns
    // by rows that `CheckRestorable` asks for.
    Keepers saveData(columns, rows);
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (LevelCell* cell = _levelGrid->TryGetCell({x, y})) saveData(x, y) = GetCellSaveData(*cell);
        }
    }
    _restorePoint.SaveData = std::move(saveData);
    // `LoadRestorePointTask` measures the time away from this moment.
    _restorePoint.DateTime = GetLocalNow();
    _restorePoint.UnitsCount = _unitsController->GetUnitsCount();
    HeadOffice* headOffice = _levelReference->GetValue()->GetHeadOffice();
    // By now the grid and the date are already replaced; the catch in `AutoCreateRestorePoint`
    // puts the older ones back.
    if (!headOffice) throw Engine::InvalidOperationError("The level has no head office");
    const glm::vec3 position = headOffice->GetTransform().GetPosition();
    _restorePoint.HeadOfficePosition.x = position.x;
    _restorePoint.HeadOfficePosition.y = position.y;
    _restorePoint.HeadOfficePosition.z = position.z;
    _restorePoint.AvailableUnitTypes = _unitsController->GetAvailableUnitsTypes();
    // Comes last, so a point that was not valid becomes so only once all its fields are filled.
    _restorePoint.Valid = true;
}

SaveDataKeeper SaveLoadSystem::GetCellSaveData(LevelCell& cell) const {
    Entity* entity = cell.GetEntity();
    if (!entity && _levelGrid->IsReserved(cell)) {
        // A unit being dragged has left its cell but not the field: it stays a child of its home cell, which keeps
        // its place, so it is saved there.
        for (const std::shared_ptr<Engine::SceneObject>& child : cell.GetObject().GetChildren()) {
            Entity* dragged = child->GetComponent<Entity>();
            // The cell's object may have other children, so a child counts only if it carries an
            // `Entity`, is not about to be destroyed and still names this cell as its own.
            if (dragged && !child->IsDestroyQueued() && dragged->GetLevelCell() == &cell) {
                entity = dragged;
                break;
            }
        }
    }
    // An entity on its way out is saved as an empty cell; otherwise the restore would bring back
    // something already destroyed.
    if (!entity || entity->IsDestroyed() || entity->GetObject().IsDestroyQueued()) return {};
    ISaveable* creator = entity->GetSaveDataCreator();
    // Stops the whole snapshot instead of saving the cell as empty, which would lose the entity
    // without notice on the next load.
    if (!creator)
        throw Engine::InvalidOperationError(
            fmt::format("'{}' stands on a cell but has no save-record creator", entity->GetObject().GetName()));
    return creator->GetSaveData();
}

void SaveLoadSystem::WriteRecords() {
    // Each file is replaced whole or not at all, so a failure leaves the older snapshot readable.
    try {
        _restorePoint.SaveToFile();
    } catch (const std::exception& error) {
        Brennic::DebugSystem::LogError(
            fmt::format("[SaveLoadSystem] - The level recovery point could not be written: {}", error.what()));
    }
    // A `try` of its own, so a point that cannot be written does not keep the backup from its
    // file.
    try {
        _restorePointBackup.SaveToFile();
    } catch (const std::exception& error) {
        Brennic::DebugSystem::LogError(fmt::format(
            "[SaveLoadSystem] - The backup of the level recovery point could not be written: {}", error.what()));
    }
}

bool SaveLoadSystem::ClearData() {
    // Both records are always attempted. The result is true only if neither threw, so false can
    // still mean that one of them was cleared.
    bool written = true;
    try {
        _restorePoint.ClearData();
    } catch (const std::exception& error) {
        written = false;
        Brennic::DebugSystem::LogError(
            fmt::format("[SaveLoadSystem] - The level recovery point could not be cleared: {}", error.what()));
    }
    try {
        _restorePointBackup.ClearData();
    } catch (const std::exception& error) {
        written = false;
        Brennic::DebugSystem::LogError(fmt::format(
            "[SaveLoadSystem] - The backup of the level recovery point could not be cleared: {}", error.what()));
    }
    return written;
}

// --- Restore -----------------------------------------------------------------------------------------------------

Engine::Task<> SaveLoadSystem::AutoLoadRestorePointTask() {
    // With `firstLoading` false the grid, camera and unit counts stay as they are and only the
    // absence is simulated.
    if (_restorePoint.Valid) co_await LoadRestorePointTask(false);
}

// Works in two ways. On the first load it rebuilds the grid from the point, else from the backup,
// else loads the level anew, and then plays out the time away. On a return the grid is still in
// memory, so only the last step runs.
Engine::Task<> SaveLoadSystem::LoadRestorePointTask(bool firstLoading) {
    // Both flags are taken and dropped at once, so the fresh start below can happen on one call
    // only; later calls see two records that are merely empty.
    const bool damaged = _restorePointDamaged || _restorePointBackupDamaged;
    _restorePointDamaged = _restorePointBackupDamaged = false;
    // One damaged file is enough if the other holds no snapshot. When both are simply missing, as
    // on a first start, `damaged` is false and the task ends below without loading the level
    // again.
    if (firstLoading && damaged && !_restorePoint.Valid && !_restorePointBackup.Valid) {
        // Both files were there but neither can be read: the level's grid is lost, so it starts afresh, once.
        StartLevelWithoutSaves("the recovery point cannot be read", "the backup cannot be read");
        co_return;
    }
    // A point that could not be read leaves the backup to restore from, on the first load.
    if (!_restorePoint.Valid && !(firstLoading && _restorePointBackup.Valid)) co_return;
    // Raised before the first wait: from here the snapshot timer, a pause and a second return can
    // all come in between, and each of them checks this flag. Every way out below has to lower it,
    // or no snapshot would be taken again.
    _activeRestoreProcess = true;
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::RestoreProcessBegun);
    try {
        if (firstLoading) {
            // A `catch` block cannot contain `co_await`, so the error's text is carried out of it
            // and the backup is tried afterwards. Empty text means success, which is why an error
            // without a message is named "unknown".
            std::string pointError;
            try {
                co_await GridSynchronizationTask();
            } catch (const std::exception& error) {
                pointError = error.what();
                if (pointError.empty()) pointError = "unknown";
            }
            if (!pointError.empty()) {
                Brennic::DebugSystem::LogWarning(fmt::format(
                    "[SaveLoadSystem] - \"{}\" error occurred while trying to recover data from a recovery point.",
                    pointError));
                // The backup is laid over whatever the first attempt left behind, so the loaders
                // have to accept cells that are already restored, such as a factory already
                // conquered. A point that is not valid fails in `CheckRestorable`, before a cell
                // is touched.
                std::string backupError;
                try {
                    co_await GridSynchronizationFromBackupTask();
                } catch (const std::exception& error) {
                    backupError = error.what();
                    if (backupError.empty()) backupError = "unknown";
                }
                if (!backupError.empty()) {
                    Brennic::DebugSystem::LogError(
                        fmt::format("[SaveLoadSystem] - Failed to load the level from the backup. Error: {}. Starting "
                                    "the level without saves.",
                                    backupError));
                    // This exit skips the end of the function, so it lowers the flag and sends the
                    // event itself. The level starts anew, and the time away is not played out.
                    _activeRestoreProcess = false;
                    _globalEventsSystem->Invoke(Brennic::GlobalEventType::RestoreProcessFinished);
                    _levelProgress->LoadLevel(_levelProgress->GetCurrentLevel());
                    co_return;
                }
                // The backup is what the level now is: the point takes it, so that the next snapshot backs up a
                // record that can be rebuilt.
                _restorePoint.CloneDataFromBackup(_restorePointBackup);
                WriteRecords();
            }
            // From here `_restorePoint` holds the record that rebuilt the grid, be it the point or
            // the backup, so the count, the unit kinds and the date below belong to that grid.
            _cameraScrollingSystem->ReturnToHeadOffice();
            _unitsController->SetUnitsCount(_restorePoint.UnitsCount);
            _unitsController->LoadAvailableUnitTypes(
                _restorePoint.AvailableUnitTypes.value_or(std::vector<UnitType>{}));
        }
        // Both moments are local ticks: 36,000,000,000 apart gives 3600 s. The span is negative
        // when the clock was set back, and it is passed on as it is.
        _absenceTime = Duration(static_cast<double>(GetLocalNow().ticks - _restorePoint.DateTime.ticks) /
                                static_cast<double>(TicksPerSecond));
        // The second argument is `autoreward`: a return pays the production at once, while a first
        // load leaves it to be held and announced, unless a reward is already waiting. The awaited
        // simulation still runs under `_activeRestoreProcess`.
        co_await _automaticPlayingSystem->SimulateTime(_absenceTime, !firstLoading, firstLoading);
    } catch (const std::exception& error) {
        Brennic::DebugSystem::LogError(
            fmt::format("[SaveLoadSystem] - The restore of the level ended with an error: {}", error.what()));
    }
    // Reached after an error as well, so listeners that saw the restore begin are also told that
    // it ended.
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::RestoreProcessFinished);
    _activeRestoreProcess = false;
}

// Logs the same pair of messages as a failed restore but sends neither restore event, because no
// restore was begun.
void SaveLoadSystem::StartLevelWithoutSaves(std::string_view pointError, std::string_view backupError) {
    Brennic::DebugSystem::LogWarning(fmt::format(
        "[SaveLoadSystem] - \"{}\" error occurred while trying to recover data from a recovery point.", pointError));
    Brennic::DebugSystem::LogError(fmt::format(
        "[SaveLoadSystem] - Failed to load the level from the backup. Error: {}. Starting the level without saves.",
        backupError));
    _levelProgress->LoadLevel(_levelProgress->GetCurrentLevel());
}

Engine::Task<> SaveLoadSystem::GridSynchronizationTask() {
    // Checks the whole record before the first change, so a bad cell near the end of the grid
    // cannot leave the level half rebuilt. It also proves that `SaveData` is there to be
    // dereferenced.
    CheckRestorable(_restorePoint);
    co_await SynchronizeGridTask(*_restorePoint.SaveData, _restorePoint.HeadOfficePosition);
}

Engine::Task<> SaveLoadSystem::GridSynchronizationFromBackupTask() {
    CheckRestorable(_restorePointBackup);
    co_await SynchronizeGridTask(*_restorePointBackup.SaveData, _restorePointBackup.HeadOfficePosition);
}

// Takes the grid and the position by value: a coroutine keeps its own copies across waits, whereas
// a reference into the record would depend on nobody changing it meanwhile.
Engine::Task<> SaveLoadSystem::SynchronizeGridTask(Keepers saveData, SavedVector3 headOfficePosition) {
    // The backup attempt comes here after a broken one and must visit each cell again, so the
    // marks of the first pass have to go.
    _coordinatesForSkipping.clear();
    Level* level = _levelReference->GetValue();
    HeadOffice* headOffice = level ? level->GetHeadOffice() : nullptr;
    if (!headOffice) throw Engine::InvalidOperationError("The level has no head office to place");
    glm::vec3 position{headOfficePosition.x, headOfficePosition.y, headOfficePosition.z};
    // `denorm_min` is the smallest positive float, so this asks whether the two depths differ at
    // all. Equal depths give 0 and the office is not moved.
    if (std::abs(position.z - headOffice->GetTransform().GetPosition().z) >= std::numeric_limits<float>::denorm_min())
        headOffice->AutoTransfer(position);

    const int columns = Constants::GRID_COLUMNS;
    const int rows = _levelGrid->GetRows();
    // Goes column by column and waits for each cell before the next, because restoring one decides
    // which later ones are skipped. If an object on (3, 4) also covers (3, 5) and (4, 4), it is
    // restored at (3, 4) and the other two are passed over; otherwise it would be conquered again
    // for each of its cells.
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            glm::ivec2 coordinate{x, y};
            if (std::ranges::find(_coordinatesForSkipping, coordinate) != _coordinatesForSkipping.end()) continue;
            LevelCell* cell = _levelGrid->TryGetCell(coordinate);
            if (!cell) throw Engine::InvalidOperationError(fmt::format("The grid has no cell ({}, {})", x, y));
            const SaveDataKeeper& keeper = saveData(x, y);
            co_await SynchronizationByType(Engine::Ref<LevelCell>(cell), keeper.Type, keeper.Data);
        }
    }
}

// The casts below are unchecked: `CheckKeeper` has already shown that `data` is of the class its
// kind needs. The shared pointer is held by value, which keeps the record alive through the waits.
Engine::Task<> SaveLoadSystem::SynchronizationByType(Engine::Ref<LevelCell> cell, ObjectType type,
                                                     std::shared_ptr<SaveData> data) {
    if (!cell) throw Engine::InvalidOperationError("A cell went while the level was being restored");
    switch (type) {
        case ObjectType::None:
            // The level's own content may stand where the save has nothing, and it has to go.
            if (cell->GetType() != ObjectType::None) ClearCell(*cell);
            co_return;
        case ObjectType::Spawner: {
            const auto& spawner = static_cast<const SpawnerSaveData&>(*data);
            ClearCell(*cell);
            Gameplay::SpawnerSaveParam parameter;
            // The content is either a number or text: 3 for a spawner of units is passed as an
            // int, "1500" for one of coins as a string. `get_if` gives null when the variant holds
            // the other kind.
            if (const int32_t* number = std::get_if<int32_t>(&spawner.ContentParams))
                parameter = static_cast<int>(*number);
            else
                parameter = std::get<std::string>(spawner.ContentParams);
            static_cast<void>(co_await _spawningSystem->SpawnTask(spawner.ContentType, cell.Get(), parameter));
            co_return;
        }
        case ObjectType::Unit: co_await LoadUnitTask(cell, static_cast<const UnitSaveData&>(*data)); co_return;
        case ObjectType::CombatTarget:
            LoadCombatTarget(*cell, static_cast<const CombatTargetSaveData&>(*data));
            co_return;
        case ObjectType::Mine: co_await LoadMineTask(cell, static_cast<const MineSaveData&>(*data)); co_return;
        case ObjectType::Building:
            co_await LoadBuildingTask(cell, static_cast<const BuildingSaveData&>(*data));
            co_return;
        case ObjectType::Reward: co_await LoadRewardTask(cell, static_cast<const RewardSaveData&>(*data)); co_return;
        default: co_return;  // decorations and tools stand as the level made them
    }
}

void SaveLoadSystem::ClearCell(LevelCell& cell) {
    // The object is fetched while the cell still holds it; emptying the cell first would leave
    // nothing to destroy.
    if (Engine::SceneObject* object = cell.GetEntityObject()) object->Destroy();
    cell.PlaceObject(nullptr, true, false);
}

// Has to run while the object still stands on its cells, so the loaders call it before a conquest
// that may put another object there.
void SaveLoadSystem::MarkObjectCells(LevelCell& cell) {
    for (LevelCell* covered : _levelGrid->GetCellsWhereObjectIsLocated(cell.GetEntityObject()))
        _coordinatesForSkipping.push_back(covered->GetCoordinate());
}

Engine::Task<> SaveLoadSystem::LoadUnitTask(Engine::Ref<LevelCell> cell, UnitSaveData data) {
    ClearCell(*cell);
    TemplatePtr unitTemplate = co_await _assetLoader->GetTemplate(_unitTemplates->GetTemplate(data.UnitType));
    if (!unitTemplate)
        throw Engine::InvalidOperationError(
            fmt::format("UnitTemplates names no template for {}", Brennic::DescribeMember(data.UnitType)));
    // The cell was there before the template loaded, but the wait gave the level time to change,
    // so the reference is tested again before use.
    if (!cell) throw Engine::InvalidOperationError("A cell went while its unit loaded");
    Engine::Ref<Unit> unit = _unitFactory->Create(UnitParams{unitTemplate, data.Tier, cell.Get()});
    if (!unit) throw Engine::InvalidOperationError("The unit factory made no unit");
    Engine::SceneObject* object = &unit->GetObject();
    Health* health = _healthTable->Get(object).TryGet();
    UnitKnockdownController* knockdown = _unitKnockdownControllerTable->Get(object).TryGet();
    UnitCombatController* combat = _unitCombatControllerTable->Get(object).TryGet();
    // All three are checked before the first is set, so a unit is not left with only part of its
    // saved state.
    if (!health || !knockdown || !combat)
        throw Engine::InvalidOperationError(
            fmt::format("The unit '{}' lacks its health, knockdown or combat", object->GetName()));
    health->SetCurrentValue(data.Health);
    knockdown->SetIsKnockdown(data.KnockdownState);
    knockdown->SetRecoveryProgress(data.KnockdownRecoveryProgress);
    // The fight starts last, with the saved health and knockdown already in place. Only a
    // coordinate is handed over: a unit on (1, 2) may attack (2, 2), whose enemy is restored later
    // in the pass.
    if (!data.CombatTargetIsNull) combat->ManualStart({data.CombatTargetCoordinate.x, data.CombatTargetCoordinate.y});
}

// The enemy comes from the level's content, so it is looked up and given its health, not created.
// Nothing here waits, so a plain reference to the cell is enough.
void SaveLoadSystem::LoadCombatTarget(LevelCell& cell, const CombatTargetSaveData& data) {
    Engine::SceneObject* object = cell.GetEntityObject();
    if (!object)
        throw Engine::InvalidOperationError(
            fmt::format("No enemy stands on cell ({}, {})", cell.GetCoordinate().x, cell.GetCoordinate().y));
    MarkObjectCells(cell);
    Health* health = _healthTable->Get(object).TryGet();
    if (!health) throw Engine::InvalidOperationError(fmt::format("'{}' has no Health to restore", object->GetName()));
    health->SetCurrentValue(data.HealthValue);
}

Engine::Task<> SaveLoadSystem::LoadMineTask(Engine::Ref<LevelCell> cell, MineSaveData data) {
    Engine::SceneObject* object = cell->GetEntityObject();
    if (!object)
        throw Engine::InvalidOperationError(
            fmt::format("No factory stands on cell ({}, {})", cell->GetCoordinate().x, cell->GetCoordinate().y));
    // Done before the conquest, after which another object may stand on the cell.
    MarkObjectCells(*cell);
    if (!data.IsHeadOffice) {
        // The level's content holds the closed factory: it is conquered, then opened when the save says it was.
        if (auto* conquest = object->GetComponent<MinePostCombatController>()) {
            co_await conquest->PostMiningProcessBeginTask();
        } else if (!object->GetComponent<PreopenMine>() && !_mineTable->Has(object)) {
            // A factory that has `PreopenMine` or is already in the mine table was conquered
            // before, for instance by a first attempt that failed later on, so it passes. Anything
            // else does not match the save.
            throw Engine::InvalidOperationError(
                fmt::format("'{}' is no factory that can be conquered", object->GetName()));
        }
        if (!cell) throw Engine::InvalidOperationError("A cell went while its factory was restored");
        if (data.IsActive) {
            // Read from the cell again, since the conquest may have replaced `object`. A factory
            // that is already open has no `PreopenMine` and skips the activation.
            Engine::SceneObject* opened = cell->GetEntityObject();
            if (auto* preopen = opened ? opened->GetComponent<PreopenMine>() : nullptr)
                static_cast<void>(co_await preopen->ActivateTask(true));
        }
    }
    if (!cell) throw Engine::InvalidOperationError("A cell went while its factory was restored");
    if (data.IsActive) {
        Mine* mine = _mineTable->Get(cell->GetEntityObject()).TryGet();
        if (!mine)
            throw Engine::InvalidOperationError(fmt::format("No working factory stands on cell ({}, {})",
                                                            cell->GetCoordinate().x, cell->GetCoordinate().y));
        // The timer goes in before `CycleDone` reads it below.
        mine->SetTimer(data.CurrentTimer);
        MineState* state = mine->GetState();
        // Automation is only ever switched on here, and only if it is off.
        if (data.IsAutomated && state && !state->GetAutomated()) state->SetAutomated(true);
        // A manual factory saved with its cycle done comes back waiting to be collected, its button shown, as it was.
        if (state && !state->GetAutomated() && !mine->GetNeedManualGettingReward() && CycleDone(*mine)) {
            mine->SetNeedManualGettingReward(true);
            mine->OnIncome.Invoke();
        }
    }
    Entity* entity = cell->GetEntity();
    if (!entity) throw Engine::InvalidOperationError("The restored factory stands on no cell");
    // Applies to closed factories and the head office too. The entity is fetched again because it
    // may not be the one found at the start.
    entity->SetTier(data.Tier);
}

Engine::Task<> SaveLoadSystem::LoadBuildingTask(Engine::Ref<LevelCell> cell, BuildingSaveData data) {
    Engine::SceneObject* object = cell->GetEntityObject();
    if (!object)
        throw Engine::InvalidOperationError(
            fmt::format("No building stands on cell ({}, {})", cell->GetCoordinate().x, cell->GetCoordinate().y));
    MarkObjectCells(*cell);
    // A shared base pointer lets both kinds of building use the one conquest below.
    BasePostCombatController* conquest = nullptr;
    bool opened = false;
    switch (data.Type) {
        case BuildingType::Border:
            conquest = object->GetComponent<BorderPostCombatController>();
            opened = object->GetComponent<PreopenBorder>() != nullptr;
            break;
        case BuildingType::LevelFinish:
            conquest = object->GetComponent<LevelFinishPostCombatController>();
            opened = object->GetComponent<PreopenLevelFinish>() != nullptr;
            break;
        // `CheckKeeper` lets every known `BuildingType` through, so a kind that cannot be
        // conquered is stopped here.
        default:
            throw Engine::ArgumentOutOfRangeError(
                fmt::format("type: no building is {}", Brennic::DescribeMember(data.Type)));
    }
    // As with factories, a building already opened by an earlier attempt is accepted as it stands;
    // one that is neither conquerable nor opened fails the restore.
    if (conquest) {
        co_await conquest->PostMiningProcessBeginTask();
    } else if (!opened) {
        throw Engine::InvalidOperationError(
            fmt::format("'{}' is no {} that can be conquered", object->GetName(), Brennic::DescribeMember(data.Type)));
    }
}

Engine::Task<> SaveLoadSystem::LoadRewardTask(Engine::Ref<LevelCell> cell, RewardSaveData data) {
    ClearCell(*cell);
    // Chests share one `RewardForKillType`, so their template is chosen by chest type; other
    // pick-ups are told apart by `Type` alone.
    const TemplateRef& key = data.Type == RewardForKillType::Chest ? _rewardTemplates->GetChestTemplate(data.ChestType)
                                                                   : _rewardTemplates->GetTemplate(data.Type);
    TemplatePtr rewardTemplate = co_await _assetLoader->GetTemplate(key);
    if (!rewardTemplate)
        throw Engine::InvalidOperationError(
            fmt::format("RewardTemplates names no template for {}", Brennic::DescribeMember(data.Type)));
    if (!cell) throw Engine::InvalidOperationError("A cell went while its pick-up loaded");
    RewardEntityParams params;
    params.Template = rewardTemplate;
    params.Cell = cell.Get();
    params.RewardType = data.Type;
    params.RewardChestType = data.ChestType;
    params.IntCount = data.IntCount;
    // The text was already parsed once as a check; this time the amount is stored in the
    // parameters.
    if (!Brennic::TryParseDecimal(data.BigIntegerCount, params.BigIntegerCount))
        throw Engine::FormatError(fmt::format("\"{}\" is no amount", data.BigIntegerCount));
    static_cast<void>(_rewardEntityFactory->Create(params));
}

// --- Checks ------------------------------------------------------------------------------------------------------

template <class T>
void SaveLoadSystem::CheckRestorable(const RestorePointRecord<T>& record) const {
    // Reads only, and throws at the first mismatch. The order matters: the grid is dereferenced
    // only after it is known to be there.
    if (!record.Valid) Reject("the record holds no snapshot");
    if (!record.SaveData) Reject("the record holds no grid");
    const Keepers& saveData = *record.SaveData;
    const int rows = _levelGrid->GetRows();
    // The restore indexes the saved grid by the level's own size, so a save of 18 rows for a level
    // of 20 would be read out of range.
    if (saveData.GetLength(0) != Constants::GRID_COLUMNS || saveData.GetLength(1) != rows)
        Reject(fmt::format("the saved grid is {} by {} cells where the level's is {} by {}", saveData.GetLength(0),
                           saveData.GetLength(1), Constants::GRID_COLUMNS, rows));
    // With both moments inside this range, the subtraction that gives the absence cannot overflow.
    if (record.DateTime.ticks < 0 || record.DateTime.ticks > Brennic::DateTime::MAX_TICKS)
        Reject("the moment of the snapshot is no date");
    if (record.UnitsCount < 0) Reject(fmt::format("a unit count of {}", record.UnitsCount));
    const SavedVector3& position = record.HeadOfficePosition;
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        Reject("the head office stands nowhere");
    // A record without the list is accepted, and the restore then uses an empty one.
    if (record.AvailableUnitTypes) {
        for (UnitType type : *record.AvailableUnitTypes)
            if (!IsMember(type)) Reject(fmt::format("an unknown unit kind {}", static_cast<int32_t>(type)));
    }
    for (int x = 0; x < saveData.GetLength(0); ++x)
        for (int y = 0; y < saveData.GetLength(1); ++y) CheckKeeper(saveData(x, y), {x, y});
}

// Establishes for each kind what the loaders take for granted: the class of the record, known enum
// values, and numbers within range.
void SaveLoadSystem::CheckKeeper(const SaveDataKeeper& keeper, glm::ivec2 at) const {
    if (!IsMember(keeper.Type))
        Reject(fmt::format("an unknown kind {} on cell ({}, {})", static_cast<int32_t>(keeper.Type), at.x, at.y));
    switch (keeper.Type) {
        case ObjectType::Unit: {
            const auto& unit = RequireData<UnitSaveData>(keeper, at);
            if (unit.Tier < Constants::MINIMAL_UNIT_TIER)
                Reject(fmt::format("a unit of tier {} on cell ({}, {})", unit.Tier, at.x, at.y));
            if (!IsMember(unit.UnitType))
                Reject(fmt::format("an unknown unit kind {} on cell ({}, {})", static_cast<int32_t>(unit.UnitType),
                                   at.x, at.y));
            CheckFraction(unit.Health, "a unit's health", at);
            // Negated like `CheckFraction`, so NaN is rejected here too.
            if (!(unit.KnockdownRecoveryProgress >= 0.0 && unit.KnockdownRecoveryProgress <= 1.0))
                Reject(fmt::format("a knockdown recovery of {} on cell ({}, {})", unit.KnockdownRecoveryProgress, at.x,
                                   at.y));
            glm::ivec2 target{unit.CombatTargetCoordinate.x, unit.CombatTargetCoordinate.y};
            // The coordinate counts only when the unit has a target; without one its value is
            // ignored, here and in `LoadUnitTask`.
            if (!unit.CombatTargetIsNull && !_levelGrid->TryGetCell(target))
                Reject(fmt::format("the unit on cell ({}, {}) attacks ({}, {}), off the grid", at.x, at.y, target.x,
                                   target.y));
            return;
        }
        case ObjectType::CombatTarget:
            CheckFraction(RequireData<CombatTargetSaveData>(keeper, at).HealthValue, "an enemy's health", at);
            return;
        case ObjectType::Mine: {
            const auto& mine = RequireData<MineSaveData>(keeper, at);
            if (mine.Tier < 1) Reject(fmt::format("a factory of tier {} on cell ({}, {})", mine.Tier, at.x, at.y));
            // The first half rejects negative values and NaN, the second infinity.
            if (!(mine.CurrentTimer >= 0.0f) || !std::isfinite(mine.CurrentTimer))
                Reject(fmt::format("a factory's cycle at {} s on cell ({}, {})", mine.CurrentTimer, at.x, at.y));
            return;
        }
        case ObjectType::Building: {
            BuildingType type = RequireData<BuildingSaveData>(keeper, at).Type;
            if (!IsMember(type))
                Reject(fmt::format("an unknown building {} on cell ({}, {})", static_cast<int32_t>(type), at.x, at.y));
            return;
        }
        case ObjectType::Reward: {
            const auto& reward = RequireData<RewardSaveData>(keeper, at);
            // A chest needs a real chest type, since its template is chosen by it. For other
            // pick-ups `ChestType::None` is accepted.
            if (!IsMember(reward.Type) || !IsMember(reward.ChestType) ||
                (reward.Type == RewardForKillType::Chest && reward.ChestType == ChestType::None))
                Reject(fmt::format("an unknown pick-up on cell ({}, {})", at.x, at.y));
            Brennic::BigInteger amount;
            // The amount is compared only after it has parsed, so "-5" parses and is then
            // rejected, while "abc" stops one step earlier.
            if (reward.IntCount < 0 || !Brennic::TryParseDecimal(reward.BigIntegerCount, amount) || amount < 0)
                Reject(fmt::format("a pick-up of no amount on cell ({}, {})", at.x, at.y));
            return;
        }
        case ObjectType::Spawner: {
            const auto& spawner = RequireData<SpawnerSaveData>(keeper, at);
            const int32_t* number = std::get_if<int32_t>(&spawner.ContentParams);
            const std::string* text = std::get_if<std::string>(&spawner.ContentParams);
            Brennic::BigInteger coins;
            // False until a case proves otherwise, so a content kind not listed below is rejected.
            // A value of the wrong type fails too: for coins stored as a number, `text` is null.
            bool sound = false;
            switch (spawner.ContentType) {
                case SpawnerContentType::Unit:
                case SpawnerContentType::UnitAds:
                case SpawnerContentType::UnitSpecial:
                case SpawnerContentType::Tool: sound = number && *number >= Constants::MINIMAL_UNIT_TIER; break;
                case SpawnerContentType::UpgradeCurrency:
                case SpawnerContentType::UpgradeCurrencyAds: sound = number && *number >= 0; break;
                case SpawnerContentType::SoftCurrency:
                case SpawnerContentType::SoftCurrencyAds:
                    sound = text && Brennic::TryParseDecimal(*text, coins) && coins >= 0;
                    break;
                default: break;
            }
            if (!sound) Reject(fmt::format("an impossible spawner on cell ({}, {})", at.x, at.y));
            return;
        }
        // Kinds that end up here may have no record at all; `SynchronizationByType` does not touch
        // `data` for them.
        default: return;
    }
}

}  // namespace Gameplay
