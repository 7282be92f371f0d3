#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ecs/ComponentProvider.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsConversion.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/Scene.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {
namespace {

std::vector<std::string> journal;

// Entity components
struct Placement {
    int column = -1;
};
struct Health {
    int points = 100;
};
struct Origin {
    SceneObject* object = nullptr;
};

// What a factory writes into an object after it has made it.
struct GridPlacement : Component {
    int column = 0;
};

struct PlacementProvider : ComponentProvider<Placement> {
    void OnInitialize(EcsWorld&, EcsEntity, Placement& placement) override {
        journal.push_back("placement");
        const auto* filled = GetObject().GetComponent<GridPlacement>();
        placement.column = filled ? filled->column : -1;
    }
};

// Runs its other hooks first of all: the order of providers is that of the object's components all the same.
struct OriginProvider : ComponentProvider<Origin> {
    static constexpr int ExecutionOrder = -50;
    void OnInitialize(EcsWorld&, EcsEntity, Origin& origin) override {
        journal.push_back("origin");
        origin.object = &GetObject();
    }
};

// Keeps the default hook.
struct HealthProvider : ComponentProvider<Health> {};

struct ThrowingProvider : ComponentProvider<Origin> {
    void OnInitialize(EcsWorld&, EcsEntity, Origin&) override { throw FormatError("the template is broken"); }
};

// Ends the level's world from inside the conversion.
struct WorldEndingProvider : ComponentProvider<Health> {
    void OnInitialize(EcsWorld& world, EcsEntity, Health&) override { world.Destroy(); }
};

class ConversionTests : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // A unit as its factory makes it: components first, then the factory fills them.
    SceneObject& MakeUnit(const std::string& name, int column, SceneObject* parent = nullptr) {
        SceneObject& unit = scene.CreateObject(name, parent);
        unit.AddComponent<ConvertToEntity>();
        unit.AddComponent<PlacementProvider>();
        unit.AddComponent<OriginProvider>();
        unit.AddComponent<HealthProvider>();
        unit.AddComponent<GridPlacement>().column = column;
        return unit;
    }

    static ConvertToEntity& MarkerOf(const SceneObject& object) { return *object.GetComponent<ConvertToEntity>(); }
    static int ColumnOf(EcsWorld& world, const SceneObject& object) {
        return world.GetPool<Placement>().Get(MarkerOf(object).GetEntity()).column;
    }

    Testing::TestApplication app;
    EcsConversion& conversion = app.Get().GetStatic<EcsConversion>();
    Scene& scene = app.Get().GetScenes().CreateScene("Level");
};

TEST_F(ConversionTests, MarkedObjectsOfTheSceneBecomeEntitiesFilledByTheirProvidersInComponentOrder) {
    SceneObject& first = MakeUnit("first", 2);
    SceneObject& second = MakeUnit("second", 7);
    SceneObject& decoration = scene.CreateObject("decoration");
    decoration.AddComponent<HealthProvider>();  // no marker: no entity
    app.RunFrames(1);
    EXPECT_FALSE(MarkerOf(first).IsConverted());

    EcsWorld world;
    conversion.ConvertScene(world);

    EXPECT_EQ(world.GetEntityCount(), 2u);
    EXPECT_EQ(journal, (std::vector<std::string>{"placement", "origin", "placement", "origin"}));
    for (SceneObject* unit : {&first, &second}) {
        const ConvertToEntity& marker = MarkerOf(*unit);
        EXPECT_TRUE(marker.IsConverted());
        EXPECT_EQ(marker.GetWorld(), &world);
        EcsEntity entity;
        ASSERT_TRUE(marker.TryGetEntity(entity));
        EXPECT_EQ(entity, marker.GetEntity());
        EXPECT_EQ(world.GetPool<Origin>().Get(entity).object, unit);
        EXPECT_EQ(world.GetPool<Health>().Get(entity).points, 100);
    }
    EXPECT_EQ(ColumnOf(world, first), 2);
    EXPECT_EQ(ColumnOf(world, second), 7);
    EXPECT_NE(MarkerOf(first).GetEntity(), MarkerOf(second).GetEntity());

    // Converting again with the same world adds nothing.
    conversion.ConvertScene(world);
    app.RunFrames(1);
    EXPECT_EQ(world.GetEntityCount(), 2u);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(ConversionTests, AnObjectCreatedAfterTheSceneIsConvertedOnceItsFactoryHasFilledIt) {
    EcsWorld world;
    conversion.ConvertScene(world);

    SceneObject& spawned = MakeUnit("spawned", 4);
    EXPECT_EQ(world.GetEntityCount(), 0u);  // made, but not yet started
    app.RunFrames(1);

    EXPECT_EQ(world.GetEntityCount(), 1u);
    EXPECT_EQ(MarkerOf(spawned).GetWorld(), &world);
    EXPECT_EQ(ColumnOf(world, spawned), 4);

    // An entity that the game deletes is gone for good: its marker does not make another.
    EcsEntity entity = MarkerOf(spawned).GetEntity();
    world.DelEntity(entity);
    app.RunFrames(1);
    EXPECT_FALSE(MarkerOf(spawned).TryGetEntity(entity));
    EXPECT_TRUE(MarkerOf(spawned).IsConverted());
    EXPECT_EQ(world.GetEntityCount(), 0u);
}

TEST_F(ConversionTests, WithNoWorldAMarkerWaitsUntilTheNextWorldComes) {
    EcsWorld firstLevel;
    conversion.ConvertScene(firstLevel);
    SceneObject& survivor = MakeUnit("survivor", 1);
    app.RunFrames(1);
    firstLevel.Destroy();
    conversion.ClearWorld();

    SceneObject& newcomer = MakeUnit("newcomer", 3);
    app.RunFrames(2);
    for (SceneObject* unit : {&survivor, &newcomer}) {
        EcsEntity entity;
        EXPECT_FALSE(MarkerOf(*unit).IsConverted());
        EXPECT_EQ(MarkerOf(*unit).GetWorld(), nullptr);
        EXPECT_EQ(MarkerOf(*unit).GetEntity(), EcsEntity{});
        EXPECT_FALSE(MarkerOf(*unit).TryGetEntity(entity));
    }

    EcsWorld secondLevel;
    conversion.ConvertScene(secondLevel);
    EXPECT_EQ(secondLevel.GetEntityCount(), 2u);
    EXPECT_EQ(ColumnOf(secondLevel, survivor), 1);
    EXPECT_EQ(ColumnOf(secondLevel, newcomer), 3);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(ConversionTests, InactiveObjectsAreConvertedWhenTheyBecomeActive) {
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    SceneObject& neverActive = MakeUnit("neverActive", 5, &hidden);
    SceneObject& putAway = MakeUnit("putAway", 6);
    app.RunFrames(1);  // starts, with no world yet
    putAway.SetActive(false);
    SceneObject& disabled = MakeUnit("disabled", 8);
    MarkerOf(disabled).SetEnabled(false);

    EcsWorld world;
    conversion.ConvertScene(world);
    EXPECT_EQ(world.GetEntityCount(), 0u);

    putAway.SetActive(true);  // it started long ago: converted at once
    EXPECT_EQ(ColumnOf(world, putAway), 6);
    hidden.SetActive(true);
    MarkerOf(disabled).SetEnabled(true);
    EXPECT_EQ(world.GetEntityCount(), 1u);  // the others start in the next frame
    app.RunFrames(1);
    EXPECT_EQ(ColumnOf(world, neverActive), 5);
    EXPECT_EQ(ColumnOf(world, disabled), 8);

    // Deactivation leaves the entity in place, and reactivation does not convert twice.
    putAway.SetActive(false);
    putAway.SetActive(true);
    app.RunFrames(1);
    EXPECT_EQ(world.GetEntityCount(), 3u);
}

TEST_F(ConversionTests, AnObjectDestroyedBetweenLevelsLeavesNothingInTheNextWorld) {
    EcsWorld firstLevel;
    conversion.ConvertScene(firstLevel);
    SceneObject& killed = MakeUnit("killed", 1);
    app.RunFrames(1);
    ASSERT_TRUE(MarkerOf(killed).IsConverted());
    firstLevel.Destroy();
    conversion.ClearWorld();

    killed.Destroy();
    MakeUnit("bornAndGone", 2).Destroy();  // never starts
    app.RunFrames(1);
    SceneObject& parent = scene.CreateObject("parent");
    MakeUnit("child", 3, &parent);
    SceneObject& leaving = MakeUnit("leaving", 4);
    SceneObject& kept = MakeUnit("kept", 5);
    app.RunFrames(1);
    // Destroyed in the frame of the new level, before the end of that frame takes them away.
    parent.Destroy();
    leaving.Destroy();

    EcsWorld secondLevel;
    conversion.ConvertScene(secondLevel);
    app.RunFrames(1);

    EXPECT_EQ(secondLevel.GetEntityCount(), 1u);
    EXPECT_EQ(ColumnOf(secondLevel, kept), 5);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(ConversionTests, ADestroyedWorldIsNeverTouched) {
    auto world = std::make_unique<EcsWorld>();
    conversion.ConvertScene(*world);
    SceneObject& converted = MakeUnit("converted", 1);
    app.RunFrames(1);
    const ConvertToEntity& marker = MarkerOf(converted);
    ASSERT_EQ(marker.GetWorld(), world.get());

    // Destroyed, not yet cleared: the conversion sees no world, and cannot be handed this one again.
    world->Destroy();
    EXPECT_EQ(conversion.GetWorld(), nullptr);
    EXPECT_FALSE(marker.IsConverted());
    SceneObject& waiting = MakeUnit("waiting", 2);
    app.RunFrames(1);
    EXPECT_FALSE(MarkerOf(waiting).IsConverted());
    EXPECT_THROW(conversion.ConvertScene(*world), InvalidOperationError);

    // Cleared and freed: nothing that happens to the old markers or new ones reaches its memory.
    conversion.ClearWorld();
    world.reset();
    EcsEntity entity;
    EXPECT_FALSE(marker.TryGetEntity(entity));
    EXPECT_EQ(marker.GetWorld(), nullptr);
    SceneObject& late = MakeUnit("late", 3);
    converted.Destroy();
    app.RunFrames(2);

    EcsWorld next;
    conversion.ConvertScene(next);
    EXPECT_EQ(next.GetEntityCount(), 2u);
    EXPECT_EQ(ColumnOf(next, waiting), 2);
    EXPECT_EQ(ColumnOf(next, late), 3);

    // A provider that ends the world ends the conversion: the providers after it do not reach the world.
    SceneObject& ender = scene.CreateObject("ender");
    ender.AddComponent<ConvertToEntity>();
    ender.AddComponent<WorldEndingProvider>();
    ender.AddComponent<PlacementProvider>();
    journal.clear();
    app.RunFrames(1);
    EXPECT_TRUE(next.IsDestroyed());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(ConversionTests, AFailingProviderIsLoggedAndTheOthersStillFill) {
    SceneObject& unit = scene.CreateObject("unit");
    unit.AddComponent<ConvertToEntity>();
    unit.AddComponent<ThrowingProvider>();
    unit.AddComponent<HealthProvider>();
    unit.AddComponent<HealthProvider>();  // a second Health for the same entity
    unit.AddComponent<PlacementProvider>();
    unit.AddComponent<GridPlacement>().column = 9;

    EcsWorld world;
    conversion.ConvertScene(world);

    EXPECT_EQ(app.GetLog().GetErrorCount(), 2);
    EXPECT_EQ(ColumnOf(world, unit), 9);
    EXPECT_TRUE(world.GetPool<Health>().Has(MarkerOf(unit).GetEntity()));
}

}  // namespace
}  // namespace Engine
