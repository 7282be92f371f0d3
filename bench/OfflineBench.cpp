// Time away played out on the busiest level: level 10 with 20 units beside its destroyables, every factory conquered,
// opened, working and automated, and the spawners free to fill the field. The target is at most 5 ms for one
// simulation of a minute and one of ten years, from the call until its task has ended ("real_time", measured by
// hand), frames in between included: the factories wait a tenth of a second of game time after the units, and the
// game runs its frames meanwhile. "unit pass us" is the part inside the call, where the fights are played out;
// "frames" how many frames the simulation took. Each iteration starts from a level made afresh, outside the timing,
// since the fights of one simulation change what the next would find.
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "combat/health/Health.h"
#include "data/enums/GridKinds.h"
#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "field/buildings/PreopenMine.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "loop/level/LevelProgress.h"
#include "loop/offline/AutomaticPlayingSystem.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/GameProbe.h"

namespace {

using Gameplay::LevelCell;
using Gameplay::ObjectType;
using Clock = std::chrono::steady_clock;

constexpr int LastLevel = 10;
constexpr int Fighters = 20;
constexpr int MaxFrames = 6000;
constexpr double Minute = 60;
constexpr double TenYears = 10 * 365 * 24 * 3600.0;

class AwayLevel {
public:
    AwayLevel() {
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
        PlaceFighters();
        _driver->Wait(2);
    }
    ~AwayLevel() {
        _driver.reset();
        std::filesystem::remove_all(_dataFolder);
    }
    AwayLevel(const AwayLevel&) = delete;
    AwayLevel& operator=(const AwayLevel&) = delete;

    struct Run {
        double seconds = 0;
        double unitPassSeconds = 0;
        double idleFrameSeconds = 0;  // a frame of play just before, without the simulation
        int frames = 0;
    };

    // One simulation of `away` seconds, as a return to the game starts it, until its task has ended.
    Run Simulate(double away) {
        auto& system = *Probe().Find<Gameplay::AutomaticPlayingSystem>();
        Run run;
        constexpr int IdleFrames = 6;
        Clock::time_point idle = Clock::now();
        _driver->RunFrames(IdleFrames);
        run.idleFrameSeconds = std::chrono::duration<double>(Clock::now() - idle).count() / IdleFrames;
        Clock::time_point start = Clock::now();
        Engine::Task<> task = system.SimulateTime(Gameplay::AutomaticPlayingSystem::Duration(away), true, false);
        run.unitPassSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        while (!task.IsDone() && run.frames < MaxFrames) {
            _driver->RunFrames(1);
            ++run.frames;
        }
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!task.IsDone()) throw std::runtime_error("the simulation did not end");
        return run;
    }

    [[nodiscard]] int CountWorkingFactories() {
        int working = 0;
        for (const auto& mine : Grid().GetLevel()->GetMines()) {
            if (mine && mine->GetState() && mine->GetState()->IsActive()) ++working;
        }
        return working;
    }
    [[nodiscard]] int GetFighterCount() const { return _fighters; }

private:
    [[nodiscard]] Testing::GameProbe Probe() { return Testing::GameProbe(_driver->GetApplication()); }
    [[nodiscard]] Gameplay::LevelGrid& Grid() { return *Probe().Find<Gameplay::LevelGrid>(); }

    // Conquers each closed factory and opens what it leaves as the restore would, then automates every working one.
    void OpenEveryFactory() {
        for (const auto& mine : Grid().GetLevel()->GetMines()) {
            if (!mine) continue;
            if (auto* health = mine->GetObject().GetComponent<Gameplay::Health>()) health->SetCurrentValue(0);
        }
        _driver->Wait(2);
        std::vector<Engine::Ref<Gameplay::PreopenMine>> opened;
        for (LevelCell* cell : Grid().GetCellList()) {
            Engine::SceneObject* object = cell->GetEntityObject();
            if (auto* preopen = object ? object->GetComponent<Gameplay::PreopenMine>() : nullptr)
                opened.emplace_back(preopen);
        }
        for (const auto& preopen : opened) {
            if (preopen) static_cast<void>(preopen->ActivateTask(true));
        }
        _driver->Wait(2);
        for (const auto& mine : Grid().GetLevel()->GetMines()) {
            Gameplay::MineState* state = mine ? mine->GetState() : nullptr;
            if (state && state->IsActive()) state->SetAutomated(true);
        }
    }

    // Units of every kind on free cells beside the destroyables, from the bottom of the level up.
    void PlaceFighters() {
        auto& factory = *Probe().Find<Engine::Factory<Gameplay::Unit, Gameplay::UnitParams>>();
        auto& assets = _driver->GetApplication().GetStatic<Engine::Assets>();
        const char* kinds[] = {"MeleeWithSplash", "BeatsForward", "BeatsAround", "Supporter"};
        const glm::ivec2 sides[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        Gameplay::LevelGrid& grid = Grid();
        for (LevelCell* target : grid.GetCellList()) {
            if (_fighters >= Fighters) break;
            if (target->GetType() != ObjectType::CombatTarget) continue;
            for (glm::ivec2 side : sides) {
                LevelCell* post = grid.TryGetCell(target->GetCoordinate() + side);
                if (!post || post->GetType() != ObjectType::None || grid.IsReserved(*post)) continue;
                const char* kind = kinds[_fighters % 4];
                auto source = assets.LoadNow<Engine::Template>(std::string("templates/field/units/") + kind);
                factory.Create(Gameplay::UnitParams{source, 1 + _fighters % 3, post});
                ++_fighters;
                break;
            }
        }
    }

    std::filesystem::path _dataFolder = std::filesystem::temp_directory_path() / "gridfront-offline-bench";
    std::unique_ptr<Testing::Driver> _driver;
    int _fighters = 0;
};

void MeasureSimulation(benchmark::State& state, double away) {
    double unitPass = 0;
    double idleFrame = 0;
    double frames = 0;
    int working = 0;
    int fighters = 0;
    for (auto _ : state) {
        AwayLevel level;
        working = level.CountWorkingFactories();
        fighters = level.GetFighterCount();
        AwayLevel::Run run = level.Simulate(away);
        state.SetIterationTime(run.seconds);
        unitPass += run.unitPassSeconds;
        idleFrame += run.idleFrameSeconds;
        frames += run.frames;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["unit pass us"] = unitPass / iterations * 1e6;
    state.counters["frames"] = frames / iterations;
    state.counters["idle frame us"] = idleFrame / iterations * 1e6;
    state.counters["units"] = fighters;
    state.counters["working factories"] = working;
}

void BM_OfflineMinuteOnLevelTen(benchmark::State& state) {
    MeasureSimulation(state, Minute);
}
BENCHMARK(BM_OfflineMinuteOnLevelTen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_OfflineTenYearsOnLevelTen(benchmark::State& state) {
    MeasureSimulation(state, TenYears);
}
BENCHMARK(BM_OfflineTenYearsOnLevelTen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
