/*
 * Exercises looping over a world's filters, first with fixed cases and then with random changes.
 * The fixture owns a world and references to three of its pools, and tests change those pools
 * before, during and after a loop, recording the handles they visit. Position values are tied to
 * their owners, so a value that ends up with the wrong entity shows as well as a wrong visit. The
 * last test repeats the same changes on a plain map and compares the two after each round.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ecs/EcsFilter.h"
#include "engine/ecs/EcsWorld.h"

namespace Engine {
namespace {

struct Position {
    int x = 0;
};
struct Velocity {
    int dx = 0;
};
struct Frozen {};

// Orders handles by index and then generation, so index 3 generation 1 sorts before index 3
// generation 2. Both fields must take part: otherwise a dead handle and a newer one with the same
// index would count as one key in the sets and the random test's map.
struct ByHandle {
    bool operator()(EcsEntity a, EcsEntity b) const {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    }
};
using EntitySet = std::set<EcsEntity, ByHandle>;

// Keeps visit order and any duplicates, so comparing the result with a vector checks order and
// repetition as well as membership.
template <class TFilter>
std::vector<EcsEntity> Collect(const TFilter& filter) {
    std::vector<EcsEntity> visited;
    for (EcsEntity entity : filter) visited.push_back(entity);
    return visited;
}

class EcsFilterTest : public testing::Test {
protected:
    // Movers have a position (their own number as x) and a velocity.
    std::vector<EcsEntity> MakeMovers(int count) {
        std::vector<EcsEntity> movers;
        for (int i = 0; i < count; ++i) {
            const EcsEntity mover = world.NewEntity();
            // The index doubles as the value, so a later check of x against the handle shows
            // whether the value stayed with its owner.
            positions.Add(mover).x = static_cast<int>(mover.index);
            velocities.Add(mover);
            movers.push_back(mover);
        }
        return movers;
    }

    // Must be declared before the pool references, because members are initialised in declaration
    // order and those call GetPool on it. GoogleTest builds a new fixture for each test, so each
    // starts with an empty world.
    EcsWorld world;
    EcsPool<Position>& positions = world.GetPool<Position>();
    EcsPool<Velocity>& velocities = world.GetPool<Velocity>();
    EcsPool<Frozen>& frozen = world.GetPool<Frozen>();
};

TEST_F(EcsFilterTest, VisitsExactlyTheEntitiesWithAllIncludedAndNoExcludedComponents) {
    const EcsEntity still = world.NewEntity();
    positions.Add(still);
    const EcsEntity moving = world.NewEntity();
    positions.Add(moving);
    velocities.Add(moving);
    const EcsEntity stuck = world.NewEntity();
    positions.Add(stuck);
    velocities.Add(stuck);
    frozen.Add(stuck);
    const EcsEntity drifting = world.NewEntity();
    velocities.Add(drifting);
    (void)world.NewEntity();

    using Set = std::vector<EcsEntity>;
    // The expected vectors follow the order in which the components were added. The entity created
    // last has no component and so belongs in none of them.
    EXPECT_EQ(Collect(world.Filter<Inc<Position>>()), (Set{still, moving, stuck}));
    EXPECT_EQ(Collect(world.Filter<Inc<Position, Velocity>>()), (Set{moving, stuck}));
    // Lists the included types in the opposite order to the line before, which must not affect
    // matching.
    EXPECT_EQ(Collect(world.Filter<Inc<Velocity, Position>, Exc<Frozen>>()), (Set{moving}));
    EXPECT_EQ(Collect(world.Filter<Inc<Velocity>, Exc<Position>>()), (Set{drifting}));
    EXPECT_EQ(Collect(world.Filter<Inc<Position>, Exc<Velocity, Frozen>>()), (Set{still}));
    EXPECT_EQ(Collect(world.Filter<Inc<Frozen, Velocity, Position>>()), (Set{stuck}));

    // The filter is kept in a variable to show that it answers from the current state: moving
    // matches now and stops matching once its entity is deleted.
    const auto free = world.Filter<Inc<Position, Velocity>, Exc<Frozen>>();
    EXPECT_TRUE(free.Contains(moving));
    EXPECT_FALSE(free.Contains(stuck));
    EXPECT_FALSE(free.Contains(still));
    world.DelEntity(moving);
    // Asking about a deleted entity gives false and does not throw. Nothing else matches either:
    // still has no velocity, stuck is frozen and drifting has no position.
    EXPECT_FALSE(free.Contains(moving));
    EXPECT_TRUE(Collect(free).empty());
}

// The filter is made while the pools are still empty. Of the three movers the first becomes frozen
// and the third loses its velocity, which leaves only movers[1].
TEST_F(EcsFilterTest, FilterMadeBeforeComponentsComeAndGoStaysCurrent) {
    const auto free = world.Filter<Inc<Position, Velocity>, Exc<Frozen>>();
    const std::vector<EcsEntity> movers = MakeMovers(3);
    frozen.Add(movers[0]);
    velocities.Del(movers[2]);

    EXPECT_EQ(Collect(free), std::vector<EcsEntity>{movers[1]});
}

TEST_F(EcsFilterTest, DeletingEachVisitedEntityVisitsEveryOneOnce) {
    const std::vector<EcsEntity> movers = MakeMovers(6);
    std::vector<EcsEntity> visited;
    // Each pass deletes the entity it stands on. If the last value were moved into that gap while
    // the loop ran, a mover could be skipped or come out of order, and the comparison with movers
    // would fail.
    for (EcsEntity mover : world.Filter<Inc<Position, Velocity>>()) {
        visited.push_back(mover);
        world.DelEntity(mover);
    }

    EXPECT_EQ(visited, movers);
    EXPECT_EQ(positions.GetCount(), 0u);
    EXPECT_EQ(velocities.GetCount(), 0u);
}

TEST_F(EcsFilterTest, EntityThatStopsMatchingBeforeItIsReachedIsNotVisited) {
    const std::vector<EcsEntity> movers = MakeMovers(6);
    std::vector<EcsEntity> visited;
    for (EcsEntity mover : world.Filter<Inc<Position, Velocity>, Exc<Frozen>>()) {
        visited.push_back(mover);
        // All changes happen on the first visit, while the other five are still ahead. Each takes
        // a different way out of the filter: a deleted entity, a lost velocity, a lost position
        // and an added excluded component. That leaves movers[0] and movers[4].
        if (mover == movers[0]) {
            world.DelEntity(movers[5]);
            velocities.Del(movers[3]);
            positions.Del(movers[1]);
            frozen.Add(movers[2]);
        }
    }

    EXPECT_EQ(visited, (std::vector<EcsEntity>{movers[0], movers[4]}));
    // Only these four still have a position, since movers[1] lost it and movers[5] is deleted.
    // Their values must be intact after the removals made during the loop.
    for (EcsEntity mover : {movers[0], movers[2], movers[3], movers[4]}) {
        EXPECT_EQ(positions.Get(mover).x, static_cast<int>(mover.index));
    }
}

TEST_F(EcsFilterTest, EntitiesCreatedOrReaddedDuringTheLoopAreNotVisited) {
    const std::vector<EcsEntity> movers = MakeMovers(4);
    std::vector<EcsEntity> visited;
    for (EcsEntity mover : world.Filter<Inc<Position, Velocity>>()) {
        visited.push_back(mover);
        // Stops a loop that wrongly reaches new entries. Each pass adds another match, so without
        // this limit such a loop would never end; with it, a fifth visit breaks out and the
        // comparison below fails.
        if (visited.size() > movers.size()) break;
        MakeMovers(1);
        // Moves the mover to the end of both pools, past where the loop stops.
        positions.Del(mover);
        velocities.Del(mover);
        // The value must be written again because the old component was deleted. The entity itself
        // stays alive with no components in between, so the same handle can be used.
        positions.Add(mover).x = static_cast<int>(mover.index);
        velocities.Add(mover);
    }

    EXPECT_EQ(visited, movers);
    // Four original movers plus one made on each of the four visits gives 8, all of which a new
    // loop sees.
    EXPECT_EQ(Collect(world.Filter<Inc<Position, Velocity>>()).size(), 8u);
    for (EcsEntity mover : world.Filter<Inc<Position>>()) {
        EXPECT_EQ(positions.Get(mover).x, static_cast<int>(mover.index));
    }
}

TEST_F(EcsFilterTest, NestedLoopsOverOnePoolSkipWhatTheInnerLoopDeleted) {
    const std::vector<EcsEntity> movers = MakeMovers(6);
    std::vector<EcsEntity> outerVisits;
    for (EcsEntity outer : world.Filter<Inc<Position>>()) {
        outerVisits.push_back(outer);
        // The inner loop starts and ends while the outer one is still on the same pool, so
        // finishing it must not disturb the outer loop's place.
        for (EcsEntity inner : world.Filter<Inc<Position>>()) {
            // Each mover removes the next one.
            if (inner.index == outer.index + 1) world.DelEntity(inner);
        }
    }

    // Indexes are consecutive here, so the first mover deletes the second, the third deletes the
    // fourth and the fifth deletes the sixth. The deleted ones are never reached by the outer
    // loop.
    EXPECT_EQ(outerVisits, (std::vector<EcsEntity>{movers[0], movers[2], movers[4]}));
    const std::vector<EcsEntity> survivors = Collect(world.Filter<Inc<Position>>());
    // Compared as sets, because the order of the survivors after the deletions is not part of what
    // is checked.
    EXPECT_EQ(EntitySet(survivors.begin(), survivors.end()), EntitySet(outerVisits.begin(), outerVisits.end()));
    for (EcsEntity mover : outerVisits) EXPECT_EQ(positions.Get(mover).x, static_cast<int>(mover.index));
}

TEST_F(EcsFilterTest, LoopLeftByBreakOrExceptionReleasesItsPool) {
    MakeMovers(3);
    for (EcsEntity mover : world.Filter<Inc<Position>>()) {
        // A world refuses to be destroyed while a loop is running over it, and the refusal leaves
        // it usable: the next line still deletes an entity.
        EXPECT_THROW(world.Destroy(), InvalidOperationError);
        world.DelEntity(mover);
        break;
    }
    // Three movers less the one deleted before the break. The loop below deletes another before it
    // throws, which leaves the single match expected at the end.
    EXPECT_EQ(positions.GetCount(), 2u);
    try {
        for (EcsEntity mover : world.Filter<Inc<Velocity>>()) {
            world.DelEntity(mover);
            throw std::runtime_error("hit");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Collect(world.Filter<Inc<Position, Velocity>>()).size(), 1u);

    // Succeeds only if both loops gave up their hold on the world, the one left by break and the
    // one left by the exception.
    EXPECT_NO_THROW(world.Destroy());
}

// Random adding, removing, creating and deleting inside a loop, checked against a plain model of the world.
TEST_F(EcsFilterTest, RandomChangesDuringALoopKeepTheDocumentedResult) {
    // A fixed seed makes every run draw the same sequence, so a failure can be repeated. Adding,
    // removing or reordering calls to next changes everything drawn afterwards.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        // Unsigned arithmetic wraps by definition. The low 8 bits are dropped because they repeat
        // quickly in this kind of generator. The result lies in 0 to bound - 1, so bound must not
        // be zero.
        return (seed >> 8) % bound;
    };
    // Which of Position, Velocity and Frozen each live entity has, and its x.
    struct Model {
        bool position = false, velocity = false, isFrozen = false;
        int x = 0;
    };
    std::map<EcsEntity, Model, ByHandle> model;
    // Holds every handle ever created, including those of deleted entities, so a random pick may
    // be dead.
    std::vector<EcsEntity> handles;
    const auto create = [&] {
        const EcsEntity entity = world.NewEntity();
        Model& entry = model[entity];
        // Position and velocity are each given three times in four and frozen one time in three,
        // so about 3/4 * 3/4 * 2/3 = 3/8 of new entities match, or 15 of 40.
        entry.position = next(4) != 0;
        entry.velocity = next(4) != 0;
        entry.isFrozen = next(3) == 0;
        // Drawn even when there is no position, so that a position added later has a value to
        // take.
        entry.x = static_cast<int>(next(1000));
        if (entry.position) positions.Add(entity).x = entry.x;
        if (entry.velocity) velocities.Add(entity);
        if (entry.isFrozen) frozen.Add(entity);
        handles.push_back(entity);
        return entity;
    };
    const auto matches = [&](const Model& entry) { return entry.position && entry.velocity && !entry.isFrozen; };

    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 40; ++i) create();
        EntitySet matchedAtStart, touched, created, visited;
        for (const auto& [entity, entry] : model) {
            if (matches(entry)) matchedAtStart.insert(entity);
        }

        for (EcsEntity entity : world.Filter<Inc<Position, Velocity>, Exc<Frozen>>()) {
            ASSERT_TRUE(visited.insert(entity).second) << "visited twice";
            ASSERT_TRUE(model.contains(entity) && matches(model[entity])) << "visited without matching";
            ASSERT_FALSE(created.contains(entity)) << "visited an entity made during the loop";
            for (int change = 0; change < 3; ++change) {
                // Entities are created before the loop, so handles is never empty and the bound is
                // at least 40.
                const EcsEntity target = handles[next(static_cast<uint32_t>(handles.size()))];
                if (!model.contains(target)) continue;
                // References into a std::map stay valid when other keys are inserted, so create()
                // below cannot invalidate this one. Erasing the entry does, so case 0 must not use
                // it afterwards.
                Model& entry = model[target];
                // Recorded for any change, even one later undone: an entity that stopped and
                // started matching again may or may not be visited.
                touched.insert(target);
                switch (next(5)) {
                    case 0:
                        world.DelEntity(target);
                        model.erase(target);
                        break;
                    case 1:
                        entry.position = !entry.position;
                        if (entry.position) {
                            positions.Add(target).x = entry.x;
                        } else {
                            positions.Del(target);
                        }
                        break;
                    case 2:
                        entry.velocity = !entry.velocity;
                        if (entry.velocity) {
                            velocities.Add(target);
                        } else {
                            velocities.Del(target);
                        }
                        break;
                    case 3:
                        entry.isFrozen = !entry.isFrozen;
                        if (entry.isFrozen) {
                            frozen.Add(target);
                        } else {
                            frozen.Del(target);
                        }
                        break;
                    default: created.insert(create()); break;
                }
            }
        }

        for (EcsEntity entity : matchedAtStart) {
            // Only entities that matched at the start and were left alone are certain to be
            // visited.
            if (!touched.contains(entity)) EXPECT_TRUE(visited.contains(entity));
        }
        for (const auto& [entity, entry] : model) {
            ASSERT_TRUE(world.IsAlive(entity));
            ASSERT_EQ(positions.Has(entity), entry.position);
            ASSERT_EQ(velocities.Has(entity), entry.velocity);
            ASSERT_EQ(frozen.Has(entity), entry.isFrozen);
            if (entry.position) ASSERT_EQ(positions.Get(entity).x, entry.x);
        }
        EntitySet expected;
        for (const auto& [entity, entry] : model) {
            if (matches(entry)) expected.insert(entity);
        }
        const std::vector<EcsEntity> after = Collect(world.Filter<Inc<Position, Velocity>, Exc<Frozen>>());
        ASSERT_EQ(EntitySet(after.begin(), after.end()), expected);
        // Building a set hides duplicates, so the sizes are compared too, to catch an entity
        // visited twice.
        ASSERT_EQ(after.size(), expected.size());
        EXPECT_EQ(world.GetEntityCount(), model.size());
    }
}

}  // namespace
}  // namespace Engine
