/*
 * Plays the real game loop and examines the entity world of the running level. The tests reach the
 * world through the controller, go from a grid cell to its object and from the object's marker to
 * its entity, and then read component pools before and after a frame. Much depends on timing:
 * within a frame the input comes first, the systems run next, and destroyed objects go last, so
 * what a pool holds depends on which run has passed. Loading a level drops the world at once, so a
 * pool or entity fetched earlier belongs to a world that no longer exists. One test builds a small
 * world of its own to compare the objects injected into a system.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "combat/health/DeathMark.h"
#include "data/content/GameSoundSettings.h"
#include "data/content/InputSettings.h"
#include "data/formulas/EnemyDamageCalculator.h"
#include "data/formulas/UnitDamageCalculator.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsPoolRef.h"
#include "engine/ecs/EcsShared.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"
#include "field/ecs/CommonComponents.h"
#include "field/ecs/ComponentTablesCleaner.h"
#include "field/ecs/EcsController.h"
#include "field/ecs/EcsDi.h"
#include "field/entities/Entity.h"
#include "field/entities/IClickable.h"
#include "field/entities/IFakeMovable.h"
#include "field/entities/IMovable.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/grid/LevelReference.h"
#include "field/level/Level.h"
#include "framework/sound/SoundSystem.h"
#include "loop/gameplay/GameLoopFlow.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/FieldPointer.h"
#include "utilities/sides/SideType.h"
#include "utilities/tables/ComponentTable.h"

// The level's entity world in the real game: when it exists, what its entities are made of, and the events that the
// common systems keep for the combat systems.
namespace Testing {
namespace {

using Engine::EcsEntity;
using Gameplay::DragEvent;
using Gameplay::DropEvent;
using Gameplay::MovingEvent;
using Gameplay::SceneObjectComponent;
using Gameplay::TierChangeEvent;

class EntityWorldFlowTests : public GameLoopFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    EntityWorldFlowTests() : GameLoopFlow(Player::SeenEveryLesson) {}

    [[nodiscard]] Gameplay::EcsController& GetController() { return Service<Gameplay::EcsController>(); }
    // Throws when there is no world, so a test that needs one stops with a message. Tests that
    // expect its absence ask the controller directly. The reference holds until the next level
    // load, which is why the helpers below fetch it at each call.
    [[nodiscard]] Engine::EcsWorld& GetWorld() {
        Engine::EcsWorld* world = GetController().GetWorld();
        if (!world) throw std::runtime_error("The level has no entity world");
        return *world;
    }

    // Takes the column first and then the row. The cell is read at each call, so after a merge the
    // same coordinates give whatever stands there by then.
    [[nodiscard]] Engine::SceneObject* ObjectOn(int column, int row) {
        return Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({column, row}).GetEntityObject();
    }
    // Resolves the entity through the marker kept by the object's `Gameplay::Entity` component,
    // which the object must have. A missing marker and a marker without an entity both throw. The
    // result is a plain handle that can still be asked about with `IsAlive` after the object is
    // gone.
    [[nodiscard]] static EcsEntity EntityOf(Engine::SceneObject& object) {
        EcsEntity entity;
        Engine::ConvertToEntity* marker = object.GetComponent<Gameplay::Entity>()->GetEcsEntity();
        if (!marker || !marker->TryGetEntity(entity)) throw std::runtime_error("The object has no entity");
        return entity;
    }

    template <class T>
    [[nodiscard]] bool Has(EcsEntity entity) {
        return GetWorld().GetPool<T>().Has(entity);
    }

    // The objects the world's entities stand for.
    [[nodiscard]] std::vector<Engine::SceneObject*> GetWorldObjects() {
        // A reference that no longer leads to an object is listed as null and not skipped, so a
        // stale entity stays visible to the caller.
        std::vector<Engine::SceneObject*> objects;
        auto& pool = GetWorld().GetPool<SceneObjectComponent>();
        for (EcsEntity entity : GetWorld().Filter<Engine::Inc<SceneObjectComponent>>())
            objects.push_back(pool.Get(entity).Value.TryGet());
        return objects;
    }
};

TEST_F(EntityWorldFlowTests, TheWorldLivesFromTheLevelsInitializationToTheLevelChange) {
    RunUntilGameScene();
    // The second callback holds the check for the frames before initialization: reaching the game
    // scene alone does not create the world.
    RunFramesUntil([&] { return Service<Gameplay::GameStateController>().IsLevelInitialized(); },
                   [&] { EXPECT_EQ(GetController().GetWorld(), nullptr); });
    ASSERT_NE(GetController().GetWorld(), nullptr);
    std::vector<Engine::SceneObject*> first = GetWorldObjects();
    EXPECT_GE(first.size(), 27u) << "the zombies, crates, factory, borders and exit";

    Service<Gameplay::LevelProgress>().LoadLevel(1);
    // No frame has run since `LoadLevel`, so the world and its systems must have gone inside that
    // call.
    EXPECT_EQ(GetController().GetWorld(), nullptr);
    EXPECT_EQ(GetController().GetSystems(), nullptr);
    GetController().Dispose();  // again, with no world: nothing happens
    // The gap between two worlds has to be harmless to a run as well as to a repeated dispose.
    GetController().Run();
    Do("ready");

    std::vector<Engine::SceneObject*> second = GetWorldObjects();
    EXPECT_FALSE(second.empty());
    for (Engine::SceneObject* object : second) {
        ASSERT_NE(object, nullptr) << "nothing of the old level comes into the new world";
        EXPECT_FALSE(object->IsDestroyQueued());
        // The pointers in `first` are from the old level, so they are only compared and never
        // dereferenced.
        EXPECT_EQ(std::find(first.begin(), first.end(), object), first.end());
    }
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(EntityWorldFlowTests, AnEntityReadsItsObjectItsTierAndItsCellThroughTheObject) {
    Do("ready");
    Engine::EcsWorld& world = GetWorld();
    auto& tiers = world.GetPool<Gameplay::TierComponent>();
    auto& cells = world.GetPool<Gameplay::LevelCellComponent>();
    int checked = 0;
    for (EcsEntity entity : world.Filter<Engine::Inc<SceneObjectComponent>>()) {
        Engine::SceneObject* object = world.GetPool<SceneObjectComponent>().Get(entity).Value.TryGet();
        ASSERT_NE(object, nullptr);
        auto* gridObject = object->GetComponent<Gameplay::Entity>();
        // Checks the way back: the loop went from entity to object, and the object must lead to
        // the same entity. The cell gets the same round trip below.
        EXPECT_EQ(EntityOf(*object), entity) << "the object's marker leads to this entity";
        ASSERT_TRUE(tiers.Has(entity) && cells.Has(entity)) << object->GetName();
        EXPECT_EQ(tiers.Get(entity).Entity.TryGet(), gridObject);
        EXPECT_EQ(tiers.Get(entity).GetValue(), gridObject->GetTier());
        Gameplay::LevelCell* cell = cells.Get(entity).GetValue();
        ASSERT_NE(cell, nullptr) << object->GetName() << " stands on a cell";
        EXPECT_EQ(cell->GetEntityObject(), object) << object->GetName();
        ++checked;
    }
    // Guards against a loop over nothing: with an empty filter every check inside it would pass
    // unseen.
    EXPECT_GE(checked, 27);

    // Writing through the components writes the object.
    Engine::SceneObject* zombie = ObjectOn(4, 6);
    ASSERT_NE(zombie, nullptr);
    EcsEntity entity = EntityOf(*zombie);
    // The value is written through the pool and read from the object, which shows that the
    // component holds no copy of the tier that could drift from it.
    tiers.Get(entity).SetValue(3);
    EXPECT_EQ(zombie->GetComponent<Gameplay::Entity>()->GetTier(), 3);
    Gameplay::LevelCell& elsewhere = Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({0, 0});
    cells.Get(entity).SetValue(&elsewhere);
    EXPECT_EQ(zombie->GetComponent<Gameplay::Entity>()->GetLevelCell(), &elsewhere);
}

TEST_F(EntityWorldFlowTests, TheEntityOfADestroyedObjectGoesInTheNextRun) {
    Do("ready");
    Engine::SceneObject* zombie = ObjectOn(4, 6);
    ASSERT_NE(zombie, nullptr);
    EcsEntity entity = EntityOf(*zombie);
    // Counted before the destruction, so the final check can tell one removed entity from several:
    // 30 before must be 29 after.
    const size_t entities = GetWorld().GetEntityCount();
    // The reference tests false once the object is gone, a question the bare `zombie` pointer
    // cannot answer.
    Engine::Ref<Engine::SceneObject> gone(zombie);
    // `Destroy` only queues the object. The first frame still runs the systems with it present and
    // removes it afterwards; the second frame's run finds it gone and deletes the entity.
    zombie->Destroy();
    driver.RunFrames(1);
    ASSERT_FALSE(gone) << "the object goes at the end of the frame, after that frame's run";
    EXPECT_TRUE(GetWorld().IsAlive(entity));
    driver.RunFrames(1);
    EXPECT_FALSE(GetWorld().IsAlive(entity));
    EXPECT_EQ(GetWorld().GetEntityCount(), entities - 1) << "only that one";
}

TEST_F(EntityWorldFlowTests, ADragAndADropAreEventsOfOneRun) {
    StartWithCoins(1000);
    BuyUnitAt(7, 3);
    Engine::SceneObject* unit = ObjectOn(7, 3);
    ASSERT_NE(unit, nullptr);
    EcsEntity entity = EntityOf(*unit);

    // By the finger: the input comes before the systems in a frame, and the run ends by taking the events away.
    FieldPointer pointer(driver);
    driver.Press(pointer.GetScreenPoint({7, 3}));
    EXPECT_TRUE(Has<MovingEvent>(entity)) << "the drag began";
    // `MovingEvent` outlasts the run because the drag is still going on, while a `DragEvent` is
    // gone by the end of the run that saw it.
    EXPECT_FALSE(Has<DragEvent>(entity));
    driver.Move(pointer.GetScreenPoint({6, 6}));
    driver.Release();
    EXPECT_FALSE(Has<MovingEvent>(entity));
    EXPECT_FALSE(Has<DropEvent>(entity));

    // Both within one run: the run sees them, the next one does not.
    Do("wait 0.5");
    auto& movable = *unit->GetComponent<Gameplay::IMovable>();
    // Invoked directly between two frames, so no run comes between the events being added and the
    // checks that find them.
    movable.GetOnDrag().Invoke();
    movable.GetOnDrop().Invoke(Utilities::SideType::Left);
    ASSERT_TRUE(Has<DragEvent>(entity));
    ASSERT_TRUE(Has<DropEvent>(entity));
    // The side passed to `OnDrop` must arrive in the event unchanged.
    EXPECT_EQ(GetWorld().GetPool<DropEvent>().Get(entity).SideType, Utilities::SideType::Left);
    driver.RunFrames(1);
    EXPECT_FALSE(Has<DragEvent>(entity));
    EXPECT_FALSE(Has<DropEvent>(entity));
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(EntityWorldFlowTests, EveryTierChangeBecomesOneEventAndNoneOnceTheEntityOrTheWorldIsGone) {
    StartWithCoins(1000);
    BuyUnitAt(7, 3);
    Engine::SceneObject* unit = ObjectOn(7, 3);
    ASSERT_NE(unit, nullptr);
    auto& gridObject = *unit->GetComponent<Gameplay::Entity>();
    EcsEntity entity = EntityOf(*unit);
    auto& events = GetWorld().GetPool<TierChangeEvent>();
    // Empties the pool of events left from buying the unit, so that the count of one below covers
    // only the changes made here.
    events.Clear();
    // A system that subscribed at every run would raise this count by three over the three frames.
    // The tag checked below marks an entity that already has its subscription.
    const int handlers = gridObject.OnTierChanged.GetCount();
    driver.RunFrames(3);
    EXPECT_EQ(gridObject.OnTierChanged.GetCount(), handlers) << "subscribed once, in an earlier run";
    EXPECT_TRUE(Has<Gameplay::TierChangeSubscribedTag>(entity));

    gridObject.SetTier(gridObject.GetTier());
    EXPECT_TRUE(events.Has(entity)) << "also a change to the same tier";
    // The event from the previous change is still in the pool here, so the handler must cope with
    // an entity that already has one.
    gridObject.SetTier(2);
    EXPECT_EQ(events.GetCount(), 1u) << "one event, however many changes";
    driver.RunFrames(1);
    EXPECT_FALSE(events.Has(entity)) << "taken by the choice of targets in the next run";

    // A dead entity's slot taken by another: the change reaches neither.
    events.Clear();
    // Deleting the entity leaves its object alive and the handler on `OnTierChanged` subscribed,
    // so the next `SetTier` still reaches that handler.
    GetWorld().DelEntity(entity);
    EcsEntity other = GetWorld().NewEntity();
    // This is the premise of the check: only if the new entity takes over the same index does a
    // handler that compared indices alone mark the wrong entity.
    ASSERT_EQ(other.index, entity.index);
    gridObject.SetTier(3);
    EXPECT_EQ(events.GetCount(), 0u);

    // Tells when the object is really gone: it must still hold right after the level load and be
    // empty once the new level is ready.
    Engine::Ref<Gameplay::Entity> kept(&gridObject);
    Service<Gameplay::LevelProgress>().LoadLevel(0);
    ASSERT_TRUE(kept) << "the old level's objects live to the end of the frame";
    kept->SetTier(4);  // the world is gone: nothing to add to
    Do("ready");
    EXPECT_FALSE(kept);
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(EntityWorldFlowTests, AMergeTakesTheDroppedUnitsEntityAndMarksTheOthersTierChange) {
    StartWithCoins(1000);
    BuyUnitAt(7, 3);
    BuyUnitAt(8, 3);
    // Both handles are taken before the drag, since afterwards the object from (8, 3) is gone and
    // could not be asked for its entity.
    EcsEntity kept = EntityOf(*ObjectOn(7, 3));
    EcsEntity merged = EntityOf(*ObjectOn(8, 3));
    GetWorld().GetPool<TierChangeEvent>().Clear();
    // Seen right after the tier changed, before any run: the combat systems of the run that follows find it.
    bool marked = false;
    // This handler comes after the one that the systems subscribed in an earlier run, so by the
    // time it looks, the event has been added. Called before that one, it would read false.
    ObjectOn(7, 3)->GetComponent<Gameplay::Entity>()->OnTierChanged.Subscribe(
        [&](int) { marked = Has<TierChangeEvent>(kept); });
    // The unit from (8, 3) is dropped on the one at (7, 3): the dropped unit's entity dies, and
    // the one that stays reaches tier 2.
    Do("drag 8 3 7 3");
    Do("wait 0.5");
    ASSERT_EQ(ObjectOn(7, 3)->GetComponent<Gameplay::Entity>()->GetTier(), 2);
    EXPECT_TRUE(GetWorld().IsAlive(kept));
    EXPECT_TRUE(marked) << "for the combat systems";
    EXPECT_FALSE(Has<TierChangeEvent>(kept)) << "taken by the choice of targets";
    EXPECT_FALSE(GetWorld().IsAlive(merged));
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

// A system that declares every object the game shares with its systems, and a pool of the world; at its init it
// writes down what it was given.
class SharingSystem final : public Engine::IEcsSystem {
public:
    // Keeps a reference to the caller's list, which must therefore exist for as long as `Init` may
    // be called.
    explicit SharingSystem(std::vector<const void*>& given) : _given(given) {}

    void Init(Engine::EcsSystems&) override {
        // `&*` gives the address of the object behind each wrapper, so the test compares identity
        // and an equal copy would not pass. The order must match the expected list in the test.
        _given = {&*_events,   &*_grid,       &*_inputSettings, &*_unitDamage, &*_enemyDamage,
                  &*_entities, &*_deathMarks, &*_soundSettings, &*_sound,      &*_tierChanges};
    }

private:
    std::vector<const void*>& _given;
    Engine::EcsShared<Brennic::GlobalEventsSystem> _events;
    Engine::EcsShared<Gameplay::LevelGrid> _grid;
    Engine::EcsShared<Gameplay::InputSettings> _inputSettings;
    Engine::EcsShared<Gameplay::UnitDamageCalculator> _unitDamage;
    Engine::EcsShared<Gameplay::EnemyDamageCalculator> _enemyDamage;
    Engine::EcsShared<Utilities::ComponentTable<Gameplay::Entity>> _entities;
    Engine::EcsShared<Utilities::ComponentTable<Gameplay::DeathMark>> _deathMarks;
    Engine::EcsShared<Gameplay::GameSoundSettings> _soundSettings;
    Engine::EcsShared<Brennic::SoundSystem> _sound;
    // Filled from the world the systems run in, unlike the fields above, which come from the
    // game's services.
    Engine::EcsPoolRef<TierChangeEvent> _tierChanges;
};

TEST_F(EntityWorldFlowTests, TheSystemsReceiveTheGamesOwnSharedObjectsAndTheirWorldsPools) {
    Do("ready");
    // A world apart from the level's, so a pool taken from the level's world by mistake would have
    // a different address.
    Engine::EcsWorld world;
    Engine::EcsSystems systems(world);
    std::vector<const void*> given;
    systems.Add<SharingSystem>(given);
    // Has to stand between `Add` and `Init`: the system must exist to be filled, and its `Init`
    // already dereferences every field.
    Service<Gameplay::EcsDi>().Injection(systems);
    systems.Init();
    const std::vector<const void*> expected = {&Service<Brennic::GlobalEventsSystem>(),
                                               &Service<Gameplay::LevelGrid>(),
                                               &Service<Gameplay::InputSettings>(),
                                               &Service<Gameplay::UnitDamageCalculator>(),
                                               &Service<Gameplay::EnemyDamageCalculator>(),
                                               &Service<Utilities::ComponentTable<Gameplay::Entity>>(),
                                               &Service<Utilities::ComponentTable<Gameplay::DeathMark>>(),
                                               &Service<Gameplay::GameSoundSettings>(),
                                               &Service<Brennic::SoundSystem>(),
                                               &world.GetPool<TierChangeEvent>()};
    EXPECT_EQ(given, expected);
    // Ends the systems while the world and the list they refer to still exist.
    systems.Destroy();
}

TEST_F(EntityWorldFlowTests, TheCleanerForgetsWhatTheTablesRemembered) {
    Do("ready");
    Engine::SceneObject& object = MakeStaleTableEntries();
    auto& clickables = Service<Utilities::ComponentTable<Gameplay::IClickable>>();
    // A table keeps what it found until it is told to forget, answering with a reference that tests false.
    EXPECT_TRUE(clickables.Has(&object));
    // With `Has` true, this shows a remembered entry that leads to nothing, which is what the
    // cleaner has to remove.
    EXPECT_FALSE(clickables.Get(&object));

    Service<Gameplay::ComponentTablesCleaner>().Clear();
    // Counts over the tables the fixture knows, so clearing the clickables alone would not be
    // enough.
    EXPECT_EQ(CountTablesRemembering(object), 0);
    object.Destroy();
}

}  // namespace
}  // namespace Testing
