// The snapshot of the busiest level: level 10 with every factory conquered, opened and working and 20 units beside
// its destroyables. `BM_SnapshotOfLevelTen` is the whole save of a pause (the snapshot, its encoding and both files
// replaced and synced); `BM_FileSyncsOfASnapshot` replaces two files of the same sizes and nothing else, so the
// snapshot's own cost is the difference. The target is at most 2 ms for the snapshot, plus the file syncs.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BusyLevelTen.h"
#include "data/enums/GridKinds.h"
#include "data/saves/RestorePoint.h"
#include "engine/storage/AtomicFile.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "loop/saves/SaveLoadSystem.h"
#include "support/driver/GameProbe.h"

namespace {

using Gameplay::LevelCell;
using Gameplay::ObjectType;

class FullLevelTen {
public:
    FullLevelTen() : _level("gridfront-save-bench", false) {}

    [[nodiscard]] Gameplay::SaveLoadSystem& GetSaveLoadSystem() {
        return *_level.Probe().Find<Gameplay::SaveLoadSystem>();
    }
    [[nodiscard]] int CountObjects() {
        int objects = 0;
        for (LevelCell* cell : _level.Grid().GetCellList()) objects += cell->GetType() != ObjectType::None ? 1 : 0;
        return objects;
    }
    [[nodiscard]] const std::filesystem::path& GetDataFolder() const { return _level.GetDataFolder(); }

private:
    Benchmarks::BusyLevelTen _level;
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
