// The frame of play on the busiest level, undrawn: level 10 with 20 units fighting beside its destroyables and every
// factory conquered, opened and working. The target is at most 100 us a frame ("real_time" of one iteration, which
// is one frame), and no allocation in a frame in which nothing but health and timers changes ("allocations" per
// frame). The destroyables are healed between batches, outside the timing, so that nothing dies while it is measured
// and every measured frame is such a frame.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BusyLevelTen.h"
#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "data/enums/GridKinds.h"
#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "support/driver/Driver.h"
#include "ui/world/GameCanvas.h"

namespace {

std::atomic<bool> countAllocations = false;
std::atomic<long long> allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using Gameplay::LevelCell;
using Gameplay::ObjectType;

constexpr int FramesBetweenHeals = 240;

class BusyLevel {
public:
    BusyLevel() : _level("gridfront-fight-bench", false) {}

    Testing::Driver& GetDriver() { return _level.GetDriver(); }

    // Takes the world-space widgets (bars, labels, controls) out of the frame, to see what the rest costs.
    void HideWorldWidgets() { _level.Probe().Find<Gameplay::GameCanvas>()->GetObject().SetActive(false); }

    // Every destroyable back to full health; the fight goes on as before.
    void Heal() {
        for (Engine::SceneObject* object : Destroyables()) object->GetComponent<Gameplay::Health>()->SetCurrentValue(1);
    }

    [[nodiscard]] int CountWorkingFactories() { return _level.CountWorkingFactories(); }
    [[nodiscard]] int GetFighterCount() const { return _level.GetFighterCount(); }

private:
    [[nodiscard]] std::vector<Engine::SceneObject*> Destroyables() {
        std::vector<Engine::SceneObject*> found;
        for (LevelCell* cell : _level.Grid().GetCellList()) {
            Engine::SceneObject* object = cell->GetEntityObject();
            if (cell->GetType() != ObjectType::CombatTarget || !object) continue;
            if (object->GetComponent<Gameplay::DeathMark>() || !object->GetComponent<Gameplay::Health>()) continue;
            bool listed = false;
            for (Engine::SceneObject* seen : found) listed = listed || seen == object;
            if (!listed) found.push_back(object);
        }
        return found;
    }

    Benchmarks::BusyLevelTen _level;
};

void MeasureFrames(benchmark::State& state, bool withWorldWidgets) {
    BusyLevel level;
    if (!withWorldWidgets) level.HideWorldWidgets();
    long long counted = 0;
    long long frames = 0;
    int sinceHeal = 0;
    for (auto _ : state) {
        if (++sinceHeal == FramesBetweenHeals) {
            state.PauseTiming();
            level.Heal();
            // The frame after a heal redraws every bar; it is not a quiet frame.
            level.GetDriver().RunFrames(1);
            sinceHeal = 0;
            state.ResumeTiming();
        }
        allocations = 0;
        countAllocations = true;
        level.GetDriver().RunFrames(1);
        countAllocations = false;
        counted += allocations;
        ++frames;
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(counted) / static_cast<double>(frames));
    state.counters["units"] = level.GetFighterCount();
    state.counters["working factories"] = level.CountWorkingFactories();
}
void BM_FightFrameOfLevelTen(benchmark::State& state) {
    MeasureFrames(state, true);
}
BENCHMARK(BM_FightFrameOfLevelTen)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The same frame without the world canvas: the fight, the factories, the models' animations and the rest.
void BM_FightFrameOfLevelTenWithoutWorldWidgets(benchmark::State& state) {
    MeasureFrames(state, false);
}
BENCHMARK(BM_FightFrameOfLevelTenWithoutWorldWidgets)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
