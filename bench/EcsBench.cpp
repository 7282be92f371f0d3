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

void BM_FilterTwoIncludedOneExcluded(benchmark::State& state) {
    EcsWorld world;
    auto& positions = world.GetPool<Position>();
    auto& healths = world.GetPool<Health>();
    auto& dead = world.GetPool<Dead>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        EcsEntity entity = world.NewEntity();
        positions.Add(entity).x = static_cast<float>(i);
        if (i % 4 != 0) healths.Add(entity);
        if (i % 10 == 0) dead.Add(entity);
    }
    auto filter = world.Filter<Inc<Position, Health>, Exc<Dead>>();
    for (auto _ : state) {
        float total = 0;
        for (EcsEntity entity : filter) total += healths.Get(entity).value + positions.Get(entity).x;
        benchmark::DoNotOptimize(total);
    }
    state.counters["per entity"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FilterTwoIncludedOneExcluded)->Arg(10000);

// The walk alone, without reading the components.
void BM_FilterWalkOnly(benchmark::State& state) {
    EcsWorld world;
    auto& positions = world.GetPool<Position>();
    auto& healths = world.GetPool<Health>();
    auto& dead = world.GetPool<Dead>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        EcsEntity entity = world.NewEntity();
        positions.Add(entity);
        if (i % 4 != 0) healths.Add(entity);
        if (i % 10 == 0) dead.Add(entity);
    }
    auto filter = world.Filter<Inc<Position, Health>, Exc<Dead>>();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (EcsEntity entity : filter) sum += entity.index;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per entity"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FilterWalkOnly)->Arg(10000);

}  // namespace
