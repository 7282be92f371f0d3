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

#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "data/enums/GridKinds.h"
#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "field/buildings/PreopenMine.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/Level.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/Driver.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/GameProbe.h"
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

constexpr int LastLevel = 10;
constexpr int Fighters = 20;
constexpr int FramesBetweenHeals = 240;

class BusyLevel {
public:
    BusyLevel() {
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
    ~BusyLevel() {
        _driver.reset();
        std::filesystem::remove_all(_dataFolder);
    }

    Testing::Driver& GetDriver() { return *_driver; }

    // Takes the world-space widgets (bars, labels, controls) out of the frame, to see what the rest costs.
    void HideWorldWidgets() { Probe().Find<Gameplay::GameCanvas>()->GetObject().SetActive(false); }

    // Every destroyable back to full health; the fight goes on as before.
    void Heal() {
        for (Engine::SceneObject* object : Destroyables()) object->GetComponent<Gameplay::Health>()->SetCurrentValue(1);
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

    [[nodiscard]] std::vector<Engine::SceneObject*> Destroyables() {
        std::vector<Engine::SceneObject*> found;
        for (LevelCell* cell : Grid().GetCellList()) {
            Engine::SceneObject* object = cell->GetEntityObject();
            if (cell->GetType() != ObjectType::CombatTarget || !object) continue;
            if (object->GetComponent<Gameplay::DeathMark>() || !object->GetComponent<Gameplay::Health>()) continue;
            bool listed = false;
            for (Engine::SceneObject* seen : found) listed = listed || seen == object;
            if (!listed) found.push_back(object);
        }
        return found;
    }

    // Conquers each closed factory, then opens what it leaves as the restore would, so that no view waits.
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
                // Supporters fight nothing; one in four stands beside the others.
                const char* kind = kinds[_fighters % 4];
                auto source = assets.LoadNow<Engine::Template>(std::string("templates/field/units/") + kind);
                factory.Create(Gameplay::UnitParams{source, 1 + _fighters % 3, post});
                ++_fighters;
                break;
            }
        }
    }

    std::filesystem::path _dataFolder = std::filesystem::temp_directory_path() / "gridfront-fight-bench";
    std::unique_ptr<Testing::Driver> _driver;
    int _fighters = 0;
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
