// The widgets over what the player fights: a combat target's health bar and the time it has left.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "WorldLayerFixture.h"
#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "combat/objects/EnemyCombatController.h"
#include "engine/content/Localization.h"
#include "engine/ui/Text.h"
#include "engine/views/ProgressBar.h"
#include "framework/events/GlobalEventsSystem.h"
#include "utilities/formatting/TimeLocalizationSettings.h"
#include "utilities/formatting/TimeUtils.h"

namespace Gameplay {
namespace {

// Places a combat target on the field, changes its health, attackers and damage rate, and reads
// what the health bar and the time label over it show. The two templates differ in one component:
// the scarecrow has no EnemyCombatController. A target's widgets are attached only after the layer
// has settled, so MakeTarget waits for them before a test reads any part. Raising LevelLoaded
// while a bar exists slows its updates to one a second, whereas a bar made afterwards follows
// every change.
class CombatWidgetsTests : public Testing::WorldLayerFixture {
protected:
    void SetUp() override {
        content.Write("templates/test/Zombie.json", R"({"name": "Zombie", "components": [
            {"type": "Entity", "_type": "CombatTarget"}, {"type": "Health"}, {"type": "EnemyCombatController"},
            {"type": "EntityLayerBridge", "_type": "RedCombatTarget"}]})");
        content.Write("templates/test/Scarecrow.json", R"({"name": "Scarecrow", "components": [
            {"type": "Entity", "_type": "CombatTarget"}, {"type": "Health"},
            {"type": "EntityLayerBridge", "_type": "RedCombatTarget"}]})");
        // The language is fixed because one test compares the time label with the literal text
        // "5s".
        app.Get().GetStatic<Engine::Localization>().SetLanguage("en");
        Start();
        // This needs the container, so it can come only after Start.
        Get<GameCanvasPlacementer>().Initialize();
    }

    void BindMore(Engine::Container& c) override {
        c.Bind<Brennic::GlobalEventsSystem>().AsSelf().As<Engine::IInitializable>().Eager();
        // The tables are eager so that they exist before the first target is made.
        c.Bind<Utilities::ComponentTable<Health>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<DeathMark>>().AsSelf().Eager();
        c.Bind<Utilities::ComponentTable<EnemyCombatController>>().AsSelf().Eager();
        c.Bind<Utilities::TimeUtils>()
            .FromMethod([] {
                // TimeUtils needs the time settings, which are not bound in the container, so the
                // factory passes in their shared instance.
                return std::make_unique<Utilities::TimeUtils>(*Utilities::TimeLocalizationSettings::GetInstance());
            })
            .AsSelf();
    }

    // A target on the field with its widget set attached.
    Engine::SceneObject& MakeTarget(const char* name) {
        Engine::SceneObject& target = Make(std::string("templates/test/") + name, CellCentre(4, 6));
        Settle();
        // Throwing ends the test with a clear message; the helpers below dereference the widget
        // set without checking it again.
        if (!WidgetsOf(target)) throw std::runtime_error("the target has no widget set");
        return target;
    }
    [[nodiscard]] static Engine::SceneObject& Part(const Engine::SceneObject& target, const char* path) {
        Engine::SceneObject* part = WidgetsOf(target)->GetObject().FindChild(path);
        if (!part) throw std::runtime_error(std::string("the widget set has no ") + path);
        return *part;
    }
    [[nodiscard]] static float Shown(const Engine::SceneObject& target) {
        // The bar's progress uses the same scale as the health value: a health of 0.6 reads as
        // 0.6.
        return Part(target, "Health").GetComponent<Engine::ProgressBar>()->GetProgress();
    }
    [[nodiscard]] static bool BarShown(const Engine::SceneObject& target) {
        // This reads the bar's own switch and not that of its parents.
        return Part(target, "Health").IsActiveSelf();
    }
    void RaiseLevelLoaded() { Get<Brennic::GlobalEventsSystem>().Invoke(Brennic::GlobalEventType::LevelLoaded); }
};

TEST_F(CombatWidgetsTests, TheHealthBarHidesAtFullHealthFollowsEveryChangeUntilTheLevelLoadsThenOnceASecond) {
    Engine::SceneObject& zombie = MakeTarget("Zombie");
    auto& health = *zombie.GetComponent<Health>();
    EXPECT_FALSE(BarShown(zombie)) << "a whole target shows no bar";

    // A restore sets health before the level announces that it is loaded.
    health.SetCurrentValue(0.6f);
    EXPECT_TRUE(BarShown(zombie));
    // No frame has run since the change, so before the level loads the bar follows within the
    // setter call.
    EXPECT_FLOAT_EQ(Shown(zombie), 0.6f);

    RaiseLevelLoaded();
    // Combat changes health every frame; the bar follows once a second of it.
    int frames = 0;
    float value = 0.6f;
    // The loop ends at the bar's first move. The exact comparison with 0.6f works because the bar
    // keeps the stored value untouched until it is renewed. Even at the limit of 120 frames health
    // has fallen only to about 0.48, so the target never reaches zero.
    while (Shown(zombie) == 0.6f && frames < 120) {
        value -= 0.001f;
        health.SetCurrentValue(value);
        app.RunFrames(1);
        ++frames;
    }
    // One second is about 60 frames, with five frames of room on either side.
    EXPECT_GE(frames, 55);
    EXPECT_LE(frames, 65);
    // The bar takes the latest health in one step; the values in between are never shown.
    EXPECT_FLOAT_EQ(Shown(zombie), value);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

TEST_F(CombatWidgetsTests, ABarMadeAfterTheLevelLoadedFollowsEveryChange) {
    // The event goes out before the bar exists, so the bar never hears it.
    RaiseLevelLoaded();
    Engine::SceneObject& zombie = MakeTarget("Zombie");
    zombie.GetComponent<Health>()->SetCurrentValue(0.75f);
    EXPECT_TRUE(BarShown(zombie));
    EXPECT_FLOAT_EQ(Shown(zombie), 0.75f);
    zombie.GetComponent<Health>()->SetCurrentValue(0.7f);
    // The second change follows with no frame in between, so a bar renewed once a second would
    // still read 0.75.
    EXPECT_FLOAT_EQ(Shown(zombie), 0.7f);
}

TEST_F(CombatWidgetsTests, TheTimeLeftShowsWhileUnitsAttackAndNeverReadsNotANumber) {
    Engine::SceneObject& zombie = MakeTarget("Zombie");
    auto& controller = *zombie.GetComponent<EnemyCombatController>();
    auto& health = *zombie.GetComponent<Health>();
    auto& label = Part(zombie, "TimeLeft");
    auto& text = *label.GetComponent<Engine::Text>();
    EXPECT_FALSE(label.IsActiveSelf());
    EXPECT_EQ(text.GetText(), "");

    controller.SetUnitsCount(2);
    // The rate is for the whole group: 0.5 health at 0.1 a second lasts 5 seconds, and the two
    // units do not double it.
    controller.SetDamagePerSeconds(0.1f);
    health.SetCurrentValue(0.5f);
    app.RunFrames(1);
    EXPECT_TRUE(label.IsActiveSelf());
    // The label is compared with the controller's text and then with a literal, so an error shared
    // by both would still show.
    EXPECT_EQ(text.GetText(), controller.GetTimeLeft());
    EXPECT_EQ(text.GetText(), "5s");

    // The attackers leave: the time is not a number, and the label empties and hides.
    controller.SetUnitsCount(0);
    health.SetCurrentValue(0.4f);
    app.RunFrames(1);
    EXPECT_FALSE(label.IsActiveSelf());
    EXPECT_EQ(text.GetText(), "");
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

TEST_F(CombatWidgetsTests, ATargetThatIsNeverFoughtShowsNoBarAndNoTimeWithAWarningAndNoError) {
    Engine::SceneObject& scarecrow = MakeTarget("Scarecrow");
    scarecrow.GetComponent<Health>()->SetCurrentValue(0.5f);
    app.RunFrames(1);
    // Half health would bring up the bar on a zombie; here the missing controller keeps it hidden.
    EXPECT_FALSE(BarShown(scarecrow));
    EXPECT_FALSE(Part(scarecrow, "TimeLeft").IsActiveSelf());
    // The warning names the object, so the target that lacks the component can be found from the
    // log.
    EXPECT_TRUE(app.GetLog().Contains("'Scarecrow' has no EnemyCombatController"));
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0) << testing::PrintToString(app.GetLog().GetErrors());
}

}  // namespace
}  // namespace Gameplay
