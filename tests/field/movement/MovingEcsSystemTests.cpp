/*
 * Checks the bridge between a unit's drag and drop callbacks and components on its entity. A run
 * of MovingEcsSystem subscribes to the movable; from then on the callbacks write MovingEvent,
 * DragEvent and DropEvent straight into the world, outside any run. The next run removes the
 * one-run events, while MovingEvent stays until the drop.
 */
#include <gtest/gtest.h>

#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsConversion.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "field/ecs/CommonComponents.h"
#include "field/input/FieldFixture.h"
#include "field/movement/MovableComponentProvider.h"
#include "field/movement/MovingEcsSystem.h"
#include "field/movement/MovingEventSubscribed.h"
#include "field/movement/UnitMovementController.h"

namespace Gameplay::Testing {
namespace {

using Engine::EcsEntity;
using Utilities::SideType;

// A unit that is also an entity of the level's world, and the world's systems: the bridge, then the end-of-run
// removal of the one-run events, as the game orders them.
class MovingEcsSystemTests : public FieldFixture {
protected:
    void SetUp() override {
        Start(6);
        unit = &Put("brawler", {{1, 1}});
        unit->AddComponent<MovableComponentProvider>();
        unit->AddComponent<Engine::ConvertToEntity>();
        // The order matters: the provider and the converter must be on the object before the scene
        // is converted, and the entity can be asked for only after that.
        _app.RunFrames(1);
        _app.Get().GetStatic<Engine::EcsConversion>().ConvertScene(world);
        ASSERT_TRUE(unit->GetComponent<Engine::ConvertToEntity>()->TryGetEntity(entity));
        systems.Add<MovingEcsSystem>().DeleteOneFrame<DragEvent>().DeleteOneFrame<DropEvent>();
        systems.Inject();
        systems.Init();
        movable = unit->GetComponent<UnitMovementController>();
    }

    // The systems go first, with their destroy step, then the world.
    void TearDown() override { _app.Get().GetStatic<Engine::EcsConversion>().ClearWorld(); }

    template <class T>
    [[nodiscard]] bool Has() {
        return world.GetPool<T>().Has(entity);
    }

    // Declared before the systems, which are built from it; members are destroyed in reverse
    // order, so the world outlives them.
    Engine::EcsWorld world;
    Engine::EcsSystems systems{world};
    Engine::SceneObject* unit = nullptr;
    IMovable* movable = nullptr;
    EcsEntity entity;
};

TEST_F(MovingEcsSystemTests, TheProviderGivesTheEntityTheObjectsMovable) {
    EXPECT_EQ(world.GetPool<MovableComponent>().Get(entity).Movable.TryGet(), movable);
}

TEST_F(MovingEcsSystemTests, ADragAndItsDropBecomeOneRunEventsOfTheEntity) {
    systems.Run();
    EXPECT_TRUE(Has<MovingEventSubscribed>());

    Press(ScreenOf(1, 1));
    // No run lies between the press and this check, so the callback itself added the components.
    EXPECT_TRUE(Has<MovingEvent>());
    EXPECT_TRUE(Has<DragEvent>());
    systems.Run();
    EXPECT_TRUE(Has<MovingEvent>()) << "moving lasts until the drop";
    EXPECT_FALSE(Has<DragEvent>()) << "the drag is an event of one run";

    MoveTo(ScreenOf(3, 3));
    Release();
    EXPECT_FALSE(Has<MovingEvent>());
    ASSERT_TRUE(Has<DropEvent>());
    EXPECT_EQ(world.GetPool<DropEvent>().Get(entity).SideType, SideType::Center);
    // A second drop before the next run finds a DropEvent already on the entity and must replace
    // its side, not add another.
    movable->GetOnDrop().Invoke(SideType::Left);
    EXPECT_EQ(world.GetPool<DropEvent>().Get(entity).SideType, SideType::Left) << "the side of the latest drop";
    systems.Run();
    EXPECT_FALSE(Has<DropEvent>());
}

TEST_F(MovingEcsSystemTests, EachMovableIsBridgedOnceAndTheDestroyStepRemovesTheBridge) {
    // OnDrag may have other subscribers, so its count is compared with the one before the first
    // run. The second run must not subscribe again.
    const int before = movable->GetOnDrag().GetCount();
    systems.Run();
    systems.Run();
    EXPECT_EQ(movable->GetOnDrag().GetCount(), before + 1);
    EXPECT_EQ(movable->GetOnDrop().GetCount(), 1);

    systems.Destroy();
    EXPECT_EQ(movable->GetOnDrag().GetCount(), before);
    EXPECT_EQ(movable->GetOnDrop().GetCount(), 0);
    EXPECT_FALSE(Has<MovingEventSubscribed>());
    // With the bridge gone, a drag must leave the world untouched.
    movable->GetOnDrag().Invoke();
    EXPECT_FALSE(Has<MovingEvent>());
}

TEST_F(MovingEcsSystemTests, TheEventsOfAnEntityThatIsGoneChangeNothing) {
    systems.Run();
    world.DelEntity(entity);
    EcsEntity other = world.NewEntity();  // the slot is reused by an entity of another generation
    // The new entity has the same index, so a callback that compared the index alone would put the
    // old unit's events on a stranger. The generation has to be checked as well.
    ASSERT_EQ(other.index, entity.index);
    movable->GetOnDrag().Invoke();
    movable->GetOnDrop().Invoke(SideType::Up);
    EXPECT_FALSE(world.GetPool<MovingEvent>().Has(other));
    EXPECT_FALSE(world.GetPool<DropEvent>().Has(other));
}

}  // namespace
}  // namespace Gameplay::Testing
