#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ecs/EcsWorld.h"
#include "utilities/tables/EcsPoolExtensions.h"

namespace Utilities {
namespace {

struct HitEvent {
    int damage = 0;
};
struct OutlineEvent {};

TEST(EcsPoolExtensionsTests, GetOrAddKeepsAnExistingComponentAndAddsAMissingOne) {
    Engine::EcsWorld world;
    Engine::EcsPool<HitEvent>& hits = world.GetPool<HitEvent>();
    Engine::EcsEntity unit = world.NewEntity();
    Engine::EcsEntity other = world.NewEntity();
    hits.Add(unit).damage = 5;

    EXPECT_EQ(EcsPoolExtensions::SafeAdd(hits, unit).damage, 5);
    EXPECT_EQ(EcsPoolExtensions::SafeGet(hits, unit).damage, 5);
    EXPECT_EQ(hits.GetCount(), 1u);

    EcsPoolExtensions::SafeGet(hits, other).damage = 2;
    EXPECT_EQ(EcsPoolExtensions::SafeAdd(hits, other).damage, 2);
    EXPECT_EQ(hits.GetCount(), 2u);
}

TEST(EcsPoolExtensionsTests, DeleteIfPresentRemovesOnlyWhatIsThere) {
    Engine::EcsWorld world;
    Engine::EcsPool<OutlineEvent>& outlines = world.GetPool<OutlineEvent>();
    Engine::EcsEntity marked = world.NewEntity();
    Engine::EcsEntity plain = world.NewEntity();
    EcsPoolExtensions::SafeAdd(outlines, marked);

    EcsPoolExtensions::SafeDel(outlines, plain);
    EXPECT_TRUE(outlines.Has(marked));
    EcsPoolExtensions::SafeDel(outlines, marked);
    EcsPoolExtensions::SafeDel(outlines, marked);
    EXPECT_FALSE(outlines.Has(marked));
    EXPECT_EQ(outlines.GetCount(), 0u);
}

TEST(EcsPoolExtensionsTests, ADeadEntityIsRefused) {
    Engine::EcsWorld world;
    Engine::EcsPool<HitEvent>& hits = world.GetPool<HitEvent>();
    Engine::EcsEntity gone = world.NewEntity();
    world.DelEntity(gone);
    EXPECT_THROW((void)EcsPoolExtensions::SafeAdd(hits, gone), Engine::InvalidOperationError);
    EcsPoolExtensions::SafeDel(hits, gone);
}

}  // namespace
}  // namespace Utilities
