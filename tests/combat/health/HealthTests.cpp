/*
 * Checks what a Health component stores and announces when its value is written, and what happens
 * when it reaches zero. The fixture writes two templates that differ in the kind of their entity,
 * CombatTarget or Unit, and sets up a container with the tables. Make builds an object from one of
 * them and gathers its notifications in changes and disposals, which the tests compare with the
 * stored value. At zero a combat target gets a DeathMark and ignores later writes, while a unit
 * gets none and can rise again.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "data/content/LayerMaskes.h"
#include "engine/content/AssetRef.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "framework/resources/ValuesFixture.h"
#include "loop/launch/GameLaunch.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

namespace {

class HealthTests : public Brennic::ValuesTesting::ValuesFixture {
protected:
    void SetUp() override {
        WriteContent(
            "templates/target.json",
            R"({"name": "Target", "components": [{"type": "Entity", "_type": "CombatTarget"}, {"type": "Health"}]})");
        WriteContent("templates/unit.json",
                     R"({"name": "Unit", "components": [{"type": "Entity", "_type": "Unit"}, {"type": "Health"}]})");
        RegisterGameContent(_app.Get().GetStatic<Engine::ContentTypes>());
        _container = &MakeContainer([this](Engine::Container& c) {
            c.BindInstance(_layerMaskes).AsSelf();
            c.Bind<Utilities::ComponentTable<Entity>>().AsSelf();
            c.Bind<Utilities::ComponentTable<LevelCell>>().AsSelf();
            c.Bind<Utilities::ComponentTable<DeathMark>>().AsSelf();
        });
        _app.RunFrames(1);
    }

    // A new object of the template with its health's calls counted.
    Health& Make(std::string_view path) {
        auto source = Engine::AssetRef<Engine::Template>(std::string(path)).LoadNow();
        Health& health = *Engine::Instantiate(*source, *_container->GetObject().GetScene()).GetComponent<Health>();
        // Subscribed after the object is instantiated, so whatever is announced during its
        // creation is not counted.
        health.OnValueChanged.Subscribe([this](float value) { changes.push_back(value); });
        health.OnDispose.Subscribe([this] { ++disposals; });
        return health;
    }

    [[nodiscard]] bool IsMarked(Health& health) {
        return _container->Resolve<Utilities::ComponentTable<DeathMark>>().Has(&health.GetObject());
    }

    std::vector<float> changes;
    int disposals = 0;

private:
    LayerMaskes _layerMaskes;
    Engine::Container* _container = nullptr;
};

TEST_F(HealthTests, AWriteIsKeptWithinZeroAndOneAndAnnouncedWithTheStoredValue) {
    Health& health = Make("templates/unit");
    EXPECT_EQ(health.GetCurrentValue(), 1.0f);
    struct Case {
        float written;
        float stored;
    };
    // Both 1.5 and infinity are stored as 1. The 0.25 between them makes the second 1 a real
    // change of value.
    const Case cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {0.25f, 0.25f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) {
        health.SetCurrentValue(c.written);
        EXPECT_EQ(health.GetCurrentValue(), c.stored) << c.written;
    }
    EXPECT_EQ(changes, (std::vector<float>{0.4f, 1.0f, 0.25f, 1.0f}));

    // Comparisons with a NaN are false, so limiting by comparison alone could let it through. The
    // four earlier announcements must stay the only ones.
    health.SetCurrentValue(std::nanf(""));
    EXPECT_EQ(health.GetCurrentValue(), 1.0f) << "a write that is not a number changes nothing";
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_EQ(disposals, 0);
}

TEST_F(HealthTests, ACombatTargetAtZeroIsMarkedDeadOnceAndTakesNoMoreWrites) {
    Health& health = Make("templates/target");
    health.SetCurrentValue(-0.5f);
    EXPECT_EQ(health.GetCurrentValue(), 0.0f);
    EXPECT_TRUE(IsMarked(health));
    EXPECT_EQ(disposals, 1);
    // The value is already 0 from the write of -0.5. Neither a write upward nor another zero may
    // add to changes or disposals.
    health.SetCurrentValue(0.7f);
    health.SetCurrentValue(0.0f);
    EXPECT_EQ(health.GetCurrentValue(), 0.0f);
    EXPECT_EQ(changes, std::vector<float>{0.0f});
    EXPECT_EQ(disposals, 1);
}

TEST_F(HealthTests, AnObjectOfAnotherKindIsNotMarkedAndAnnouncesItsEndAtEveryWriteOfZero) {
    Health& health = Make("templates/unit");
    health.SetCurrentValue(0.0f);
    // This write is limited to 0, which the value already is, yet disposals goes from 1 to 2: for
    // this kind the end follows the write and not a change.
    health.SetCurrentValue(-1.0f);
    EXPECT_FALSE(IsMarked(health));
    EXPECT_EQ(disposals, 2);
    health.SetCurrentValue(0.5f);
    EXPECT_EQ(health.GetCurrentValue(), 0.5f);
    EXPECT_EQ(disposals, 2);
}

}  // namespace

}  // namespace Gameplay
