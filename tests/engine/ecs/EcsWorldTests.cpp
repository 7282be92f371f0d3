/*
 * Follows entity handles, component pools and teardown of an EcsWorld through its public calls. A
 * handle pairs a slot index with a generation, so the tests delete an entity, create another that
 * takes over its slot, and then ask through the old handle. Pools are fetched from the world by
 * component type, and component lifetime is watched through the use count of a shared_ptr stored
 * in a component.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ecs/EcsWorld.h"

namespace Engine {
namespace {

struct Health {
    int points = 0;
};
struct Stunned {};
// The token's use count tells a test from outside whether the world still holds a copy.
struct Payload {
    std::shared_ptr<int> token;
};

TEST(EcsWorld, DeletedHandleStaysDeadWhenItsSlotIsReused) {
    EcsWorld world;
    const EcsEntity first = world.NewEntity();
    const EcsEntity second = world.NewEntity();
    EXPECT_NE(first, second);
    EXPECT_FALSE(world.IsAlive(EcsEntity{}));

    world.DelEntity(first);
    const EcsEntity reused = world.NewEntity();

    // The freed slot is taken again at once, so only the generation tells the two handles apart.
    EXPECT_EQ(reused.index, first.index);
    EXPECT_NE(reused.generation, first.generation);
    EXPECT_FALSE(world.IsAlive(first));
    EXPECT_TRUE(world.IsAlive(reused));
    EXPECT_TRUE(world.IsAlive(second));
    EXPECT_EQ(world.GetEntityCount(), 2u);
    EXPECT_FALSE(world.IsAlive(EcsEntity{}));
}

TEST(EcsWorld, DeletingADeadHandleAgainFreesNoSlotTwice) {
    EcsWorld world;
    const EcsEntity unit = world.NewEntity();
    world.DelEntity(unit);
    // If this put the slot on the free list again, the two entities created next would share one
    // index.
    world.DelEntity(unit);

    const EcsEntity a = world.NewEntity();
    const EcsEntity b = world.NewEntity();

    EXPECT_NE(a.index, b.index);
    EXPECT_EQ(world.GetEntityCount(), 2u);
}

TEST(EcsWorld, DeletingAnEntityRemovesAllItsComponentsAndNoOthers) {
    EcsWorld world;
    EcsPool<Health>& health = world.GetPool<Health>();
    EcsPool<Stunned>& stunned = world.GetPool<Stunned>();
    const EcsEntity victim = world.NewEntity();
    const EcsEntity bystander = world.NewEntity();
    health.Add(victim).points = 5;
    stunned.Add(victim);
    health.Add(bystander).points = 7;

    world.DelEntity(victim);
    const EcsEntity newcomer = world.NewEntity();

    // The checks below prove something only if the newcomer sits in the victim's slot, hence the
    // assert.
    ASSERT_EQ(newcomer.index, victim.index);
    EXPECT_FALSE(health.Has(newcomer));
    EXPECT_FALSE(stunned.Has(newcomer));
    EXPECT_EQ(health.GetCount(), 1u);
    EXPECT_EQ(stunned.GetCount(), 0u);
    EXPECT_EQ(health.Get(bystander).points, 7);
}

TEST(EcsWorld, StaleHandleDoesNotReachTheComponentsOfItsSlotsNewEntity) {
    EcsWorld world;
    EcsPool<Health>& health = world.GetPool<Health>();
    const EcsEntity stale = world.NewEntity();
    world.DelEntity(stale);
    const EcsEntity current = world.NewEntity();
    health.Add(current).points = 3;

    EXPECT_FALSE(health.Has(stale));
    EXPECT_THROW((void)health.Get(stale), MissingKeyError);
    EXPECT_THROW(health.Add(stale), InvalidOperationError);
    EXPECT_THROW(health.Ensure(stale), InvalidOperationError);
    // Unlike Get, Add and Ensure, Del accepts a stale handle silently, and it must leave the
    // current entity's component in place.
    health.Del(stale);
    EXPECT_EQ(health.Get(current).points, 3);
    EXPECT_EQ(health.GetCount(), 1u);
}

TEST(EcsWorld, DestroyFreesEverythingAndRefusesFurtherUse) {
    const auto token = std::make_shared<int>(0);
    EcsWorld world;
    const EcsEntity holder = world.NewEntity();
    world.GetPool<Payload>().Add(holder).token = token;

    world.Destroy();

    // Only the local token is left while the world object still exists, so Destroy itself released
    // the component.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_TRUE(world.IsDestroyed());
    EXPECT_FALSE(world.IsAlive(holder));
    EXPECT_EQ(world.GetEntityCount(), 0u);
    EXPECT_THROW((void)world.NewEntity(), InvalidOperationError);
    EXPECT_THROW((void)world.GetPool<Payload>(), InvalidOperationError);
    // Both calls must be harmless on a destroyed world; an exception from either would fail the
    // test.
    world.DelEntity(holder);
    world.Destroy();
}

TEST(EcsWorld, DestructorFreesTheComponents) {
    const auto token = std::make_shared<int>(0);
    {
        EcsWorld world;
        world.GetPool<Payload>().Add(world.NewEntity()).token = token;
    }
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace Engine
