/*
 * Checks a component pool through its whole life: adding, reading, ensuring, deleting and
 * clearing. Pools are obtained from a world, which also supplies the entities. Most checks pair a
 * change with what it must leave alone, such as other entities' values or the entity itself.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ecs/EcsPool.h"
#include "engine/ecs/EcsWorld.h"

namespace Engine {
namespace {

struct Health {
    int points = 0;
};
struct Name {
    std::string text;
};
struct Stunned {};

class EcsPoolTest : public testing::Test {
protected:
    // The number in each text is the position in the returned vector, not the entity's index. The
    // two differ once a test calls this more than once, because earlier entities stay alive.
    std::vector<EcsEntity> MakeNamed(int count) {
        std::vector<EcsEntity> entities;
        for (int i = 0; i < count; ++i) {
            entities.push_back(world.NewEntity());
            names.Add(entities.back()).text = "unit " + std::to_string(i);
        }
        return entities;
    }

    EcsWorld world;
    EcsPool<Name>& names = world.GetPool<Name>();
};

TEST_F(EcsPoolTest, AddedComponentIsFoundUntilDeleted) {
    const EcsEntity unit = world.NewEntity();
    EcsPool<Health>& health = world.GetPool<Health>();
    // Asking for the same type again must give the same pool, so the addresses are compared.
    EXPECT_EQ(&health, &world.GetPool<Health>());
    EXPECT_FALSE(health.Has(unit));

    EXPECT_EQ(health.Add(unit).points, 0);
    health.Get(unit).points = 9;

    EXPECT_TRUE(health.Has(unit));
    EXPECT_EQ(health.Get(unit).points, 9);
    EXPECT_EQ(health.GetCount(), 1u);
    health.Del(unit);
    EXPECT_FALSE(health.Has(unit));
    EXPECT_EQ(health.GetCount(), 0u);
    EXPECT_TRUE(world.IsAlive(unit));
    // Deleting a component that is already gone does nothing: no error, and the count stays at
    // zero.
    health.Del(unit);
    EXPECT_EQ(health.GetCount(), 0u);
}

TEST_F(EcsPoolTest, AddingTwiceThrowsAndEnsureKeepsTheExistingValue) {
    const EcsEntity unit = world.NewEntity();
    EcsPool<Health>& health = world.GetPool<Health>();
    health.Ensure(unit).points = 4;

    // The refused Add must also leave the value 4 and the count of one as they were, which the
    // lines below confirm.
    EXPECT_THROW(health.Add(unit), InvalidOperationError);
    EXPECT_EQ(health.Ensure(unit).points, 4);
    EXPECT_EQ(&health.Ensure(unit), &health.Get(unit));
    EXPECT_EQ(health.GetCount(), 1u);
}

TEST_F(EcsPoolTest, GettingAMissingComponentThrowsNamingIt) {
    const EcsEntity unit = world.NewEntity();
    try {
        (void)world.GetPool<Health>().Get(unit);
        FAIL() << "Get of a missing component returned";
    } catch (const MissingKeyError& error) {
        // Only the type's name is looked for, so the rest of the message can change freely.
        EXPECT_NE(std::string(error.what()).find("Health"), std::string::npos) << error.what();
    }
}

// Deleting moves the last value into the gap: every survivor must keep its own value, whatever the order.
TEST_F(EcsPoolTest, DeletingKeepsEverySurvivorsValue) {
    // Covers the first, middle and last place, and emptying the pool. For {1, 3, 0}, deleting 1
    // moves 4 into its place, giving 0 4 2 3; deleting 3 just drops the end; deleting 0 moves 2 to
    // the front, leaving 2 4.
    const std::vector<std::vector<int>> deletionOrders{{0}, {2}, {4}, {4, 3}, {0, 1, 2, 3, 4}, {1, 3, 0}, {4, 0, 2}};
    for (const std::vector<int>& order : deletionOrders) {
        // Drops the components left by the previous order, which would otherwise be counted below.
        names.Clear();
        const std::vector<EcsEntity> units = MakeNamed(5);
        for (int i : order) names.Del(units[i]);

        EXPECT_EQ(names.GetCount(), 5 - order.size());
        for (int i = 0; i < 5; ++i) {
            const bool deleted = std::find(order.begin(), order.end(), i) != order.end();
            // Has is asserted first because Get throws for a missing component.
            ASSERT_EQ(names.Has(units[i]), !deleted) << "unit " << i;
            if (!deleted) EXPECT_EQ(names.Get(units[i]).text, "unit " + std::to_string(i));
        }
    }
}

TEST_F(EcsPoolTest, ClearRemovesEveryComponentButNoEntity) {
    const std::vector<EcsEntity> units = MakeNamed(3);
    names.Clear();

    EXPECT_EQ(names.GetCount(), 0u);
    EXPECT_EQ(world.GetEntityCount(), 3u);
    for (EcsEntity unit : units) EXPECT_FALSE(names.Has(unit));
    // Adding again after Clear must work as if the entity had never had the component, with no
    // trace of its earlier place.
    names.Add(units[1]).text = "again";
    EXPECT_EQ(names.Get(units[1]).text, "again");
}

// Stunned has no fields, so there is no value to compare. What remains to check is presence, the
// count and which calls throw.
TEST_F(EcsPoolTest, TagIsAddedCheckedAndDeletedLikeAnyComponent) {
    EcsPool<Stunned>& stunned = world.GetPool<Stunned>();
    const EcsEntity a = world.NewEntity();
    const EcsEntity b = world.NewEntity();
    stunned.Add(a);
    stunned.Ensure(b);

    EXPECT_THROW(stunned.Add(a), InvalidOperationError);
    EXPECT_EQ(stunned.GetCount(), 2u);
    stunned.Del(a);
    EXPECT_FALSE(stunned.Has(a));
    EXPECT_TRUE(stunned.Has(b));
    EXPECT_NO_THROW((void)stunned.Get(b));
    EXPECT_THROW((void)stunned.Get(a), MissingKeyError);
}

}  // namespace
}  // namespace Engine
