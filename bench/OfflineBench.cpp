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

#include "BusyLevelTen.h"
#include "engine/tasks/Task.h"
#include "loop/offline/AutomaticPlayingSystem.h"
#include "support/driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MaxFrames = 6000;
constexpr double Minute = 60;
constexpr double TenYears = 10 * 365 * 24 * 3600.0;

class AwayLevel {
public:
    AwayLevel() : _level("gridfront-offline-bench", true) {}

    struct Run {
        double seconds = 0;
        double unitPassSeconds = 0;
        double idleFrameSeconds = 0;  // a frame of play just before, without the simulation
        int frames = 0;
    };

    // One simulation of `away` seconds, as a return to the game starts it, until its task has ended.
    Run Simulate(double away) {
        auto& system = *_level.Probe().Find<Gameplay::AutomaticPlayingSystem>();
        Testing::Driver& driver = _level.GetDriver();
        Run run;
        constexpr int IdleFrames = 6;
        Clock::time_point idle = Clock::now();
        driver.RunFrames(IdleFrames);
        run.idleFrameSeconds = std::chrono::duration<double>(Clock::now() - idle).count() / IdleFrames;
        Clock::time_point start = Clock::now();
        Engine::Task<> task = system.SimulateTime(Gameplay::AutomaticPlayingSystem::Duration(away), true, false);
        run.unitPassSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        while (!task.IsDone() && run.frames < MaxFrames) {
            driver.RunFrames(1);
            ++run.frames;
        }
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!task.IsDone()) throw std::runtime_error("the simulation did not end");
        return run;
    }

    [[nodiscard]] int CountWorkingFactories() { return _level.CountWorkingFactories(); }
    [[nodiscard]] int GetFighterCount() const { return _level.GetFighterCount(); }

private:
    Benchmarks::BusyLevelTen _level;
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
