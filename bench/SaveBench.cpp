// The snapshot of the busiest level: level 10 with every factory conquered, opened and working and 20 units beside
// its destroyables. `BM_SnapshotOfLevelTen` is the whole save of a pause (the snapshot, its encoding and both files
// replaced and synced); `BM_FileSyncsOfASnapshot` replaces two files of the same sizes and nothing else, so the
// snapshot's own cost is the difference. The target is at most 2 ms for the snapshot, plus the file syncs.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "combat/health/Health.h"
#include "data/enums/GridKinds.h"
#include "data/saves/RestorePoint.h"
#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/AtomicFile.h"
#include "field/buildings/PreopenMine.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "loop/level/LevelProgress.h"
#include "loop/saves/SaveLoadSystem.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/GameProbe.h"

namespace {

using Gameplay::LevelCell;
using Gameplay::ObjectType;

constexpr int LastLevel = 10;
constexpr int Units = 20;

class FullLevelTen {
public:
    FullLevelTen() {
        std::filesystem::remove_all(_dataFolder);
        _driver = std::make_unique<Testing::Driver>(
            Testing::Driver::Settings{.dataFolder = _dataFolder, .seed = 1, .unixSeconds = 1'800'000'000});
        Testing::FieldPointer(*_driver).WaitReady();
        auto& progress = *Probe().Find<Gameplay::LevelProgress>();
        while (progress.GetCurrentLevelIndex() < LastLevel) progress.OpenNextLevel();
        progress.LevelComplete();
        _driver->RunFrames(2);
        Testing::FieldPointer(*_driver).WaitReady();
        OpenEveryFactory();
        PlaceUnits();
        _driver->Wait(1);
    }
    ~FullLevelTen() {
        _driver.reset();
        std::filesystem::remove_all(_dataFolder);
    }

    [[nodiscard]] Gameplay::SaveLoadSystem& GetSaveLoadSystem() { return *Probe().Find<Gameplay::SaveLoadSystem>(); }
    [[nodiscard]] int CountObjects() {
        int objects = 0;
        for (LevelCell* cell : Grid().GetCellList()) objects += cell->GetType() != ObjectType::None ? 1 : 0;
        return objects;
    }
    [[nodiscard]] const std::filesystem::path& GetDataFolder() const { return _dataFolder; }

private:
    [[nodiscard]] Testing::GameProbe Probe() { return Testing::GameProbe(_driver->GetApplication()); }
    [[nodiscard]] Gameplay::LevelGrid& Grid() { return *Probe().Find<Gameplay::LevelGrid>(); }

    void OpenEveryFactory() {
        for (const auto& mine : Grid().GetLevel()->GetMines()) {
            if (!mine) continue;
            if (auto* health = mine->GetObject().GetComponent<Gameplay::Health>()) health->SetCurrentValue(0);
        }
        _driver->Wait(2);
        for (LevelCell* cell : Grid().GetCellList()) {
            Engine::SceneObject* object = cell->GetEntityObject();
            if (auto* preopen = object ? object->GetComponent<Gameplay::PreopenMine>() : nullptr)
                static_cast<void>(preopen->ActivateTask(true));
        }
        _driver->Wait(2);
    }

    void PlaceUnits() {
        auto& factory = *Probe().Find<Engine::Factory<Gameplay::Unit, Gameplay::UnitParams>>();
        auto& assets = _driver->GetApplication().GetStatic<Engine::Assets>();
        const char* kinds[] = {"MeleeWithSplash", "BeatsForward", "BeatsAround", "Supporter"};
        int placed = 0;
        for (LevelCell* cell : Grid().GetCellList()) {
            if (placed >= Units) break;
            if (cell->GetType() != ObjectType::None || Grid().IsReserved(*cell)) continue;
            auto source = assets.LoadNow<Engine::Template>(std::string("templates/field/units/") + kinds[placed % 4]);
            factory.Create(Gameplay::UnitParams{source, 1 + placed % 3, cell});
            ++placed;
        }
    }

    std::filesystem::path _dataFolder = std::filesystem::temp_directory_path() / "gridfront-save-bench";
    std::unique_ptr<Testing::Driver> _driver;
};

void BM_SnapshotOfLevelTen(benchmark::State& state) {
    FullLevelTen level;
    Gameplay::SaveLoadSystem& saves = level.GetSaveLoadSystem();
    for (auto _ : state) saves.AutoCreateRestorePoint();
    state.counters["objects"] = level.CountObjects();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(Gameplay::RestorePoint::GetFilePath()));
}
BENCHMARK(BM_SnapshotOfLevelTen)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_FileSyncsOfASnapshot(benchmark::State& state) {
    FullLevelTen level;
    level.GetSaveLoadSystem().AutoCreateRestorePoint();
    level.GetSaveLoadSystem().AutoCreateRestorePoint();
    std::string point(std::filesystem::file_size(Gameplay::RestorePoint::GetFilePath()), 'p');
    std::string backup(std::filesystem::file_size(Gameplay::RestorePointBackup::GetFilePath()), 'b');
    const std::filesystem::path target = level.GetDataFolder() / "sync-only.gd";
    for (auto _ : state) {
        Engine::AtomicFile::Write(target, point);
        Engine::AtomicFile::Write(target, backup);
    }
}
BENCHMARK(BM_FileSyncsOfASnapshot)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
