// The entity systems run every frame over every unit and destroyable, so a steady fight must not touch the heap.
#include <atomic>
#include <cstddef>

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRIDFRONT_COUNTS_ALLOCATIONS 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace Gameplay::Testing {
namespace {

#ifdef GRIDFRONT_COUNTS_ALLOCATIONS
// Only this thread's: the sound device has threads of its own.
thread_local bool counting = false;
std::atomic<size_t> allocations{0};

void OnAllocation(const volatile void*, size_t) {
    if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}

// Counts what this thread allocates while it lives. The allocator takes a few hooks per process, so they are put in
// once.
class AllocationCount {
public:
    AllocationCount() {
        static const bool installed = [] {
            __sanitizer_install_malloc_and_free_hooks(&OnAllocation, &OnFree);
            return true;
        }();
        static_cast<void>(installed);
        allocations = 0;
        counting = true;
    }
    ~AllocationCount() { counting = false; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    [[nodiscard]] size_t Get() const { return allocations.load(); }
};
#endif

class CombatSystemsAllocationTests : public CombatFixture {
protected:
    void SetUp() override {
        // One damage sound in the whole test: playing a sound is the sound system's business, not the systems'.
        gameSoundSettings =
            ReadSettings<GameSoundSettings>(R"({"_delays": [{"Sound": "ZombieDamage", "Delay": 1000}]})");
        StartCombat(10);
    }
};

TEST_F(CombatSystemsAllocationTests, ASteadyFightAllocatesNothingFromFrameToFrame) {
#ifndef GRIDFRONT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted in the sanitized build";
#else
    // Every pattern in a fight with strong destroyables, medics raising cells, a unit searching beside nothing, and
    // an archer whose first candidate gives it nothing to shoot at.
    PutFighter("BeatsForward", {1, 1}, 3);
    PutTarget("zombie", {{1, 2}}, 4);
    PutTarget("zombie", {{1, 3}}, 4);
    PutFighter("MeleeWithSplash", {4, 1}, 6);
    PutTarget("hut", {{4, 2}, {5, 2}}, 4);
    PutTarget("box", {{3, 3}}, 4);
    PutFighter("Supporter", {3, 1}, 3);
    PutFighter("Supporter", {5, 0}, 1);
    PutFighter("BeatsAround", {7, 5}, 7);
    PutTarget("zombie", {{7, 6}}, 4);
    PutTarget("box", {{8, 5}}, 4);
    PutFighter("Archer", {2, 6}, 6);
    PutTarget("zombie", {{2, 7}}, 4);
    Put("wall", {{2, 8}});
    PutTarget("zombie", {{1, 6}}, 4);
    PutTarget("zombie", {{0, 6}}, 4);
    PutFighter("BeatsForward", {6, 8});
    PutTarget("ghost", {{8, 8}}, 4);
    _app.RunFrames(30);

    EcsController& systems = Get<EcsController>();
    AllocationCount count;
    for (int run = 0; run < 60; ++run) systems.Run();
    EXPECT_EQ(count.Get(), 0u);
#endif
}

}  // namespace
}  // namespace Gameplay::Testing
