// The cost of walking a filter: two included components and one exclusion, the combat systems' common shape.
// The target is at most 4 ns an entity, reported as the time per entity ("per entity" counter).
#include <benchmark/benchmark.h>

#include "engine/ecs/EcsWorld.h"

using namespace Engine;

namespace {

struct Position {
    float x = 0, y = 0;
};
struct Health {
    float value = 1;
};
struct Dead {};

// A world where three in four entities have health and one in ten is dead.
struct World {
    EcsWorld world;
    EcsPool<Position>& positions = world.GetPool<Position>();
    EcsPool<Health>& healths = world.GetPool<Health>();
    EcsPool<Dead>& dead = world.GetPool<Dead>();

    explicit World(int count) {
        for (int i = 0; i < count; ++i) {
            EcsEntity entity = world.NewEntity();
            positions.Add(entity).x = static_cast<float>(i);
            if (i % 4 != 0) healths.Add(entity);
            if (i % 10 == 0) dead.Add(entity);
        }
    }
};

void ReportPerEntity(benchmark::State& state) {
    state.counters["per entity"] = benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FilterTwoIncludedOneExcluded(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    auto filter = world.world.Filter<Inc<Position, Health>, Exc<Dead>>();
    for (auto _ : state) {
        float total = 0;
        for (EcsEntity entity : filter) total += world.healths.Get(entity).value + world.positions.Get(entity).x;
        benchmark::DoNotOptimize(total);
    }
    ReportPerEntity(state);
}
BENCHMARK(BM_FilterTwoIncludedOneExcluded)->Arg(10000);

// The walk alone, without reading the components.
void BM_FilterWalkOnly(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    auto filter = world.world.Filter<Inc<Position, Health>, Exc<Dead>>();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (EcsEntity entity : filter) sum += entity.index;
        benchmark::DoNotOptimize(sum);
    }
    ReportPerEntity(state);
}
BENCHMARK(BM_FilterWalkOnly)->Arg(10000);

}  // namespace
