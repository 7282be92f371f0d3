/*
 * Plays reward flights and grade labels frame by frame over the rig's small templates and checks
 * where they stand, what they show and how their pools grow. A flight is a task: a test starts it
 * with Invoke, advances the game's frames, looks at the scene through the rig and then runs the
 * task to its end. Labels give back a duration instead of a task, so their tests advance by
 * seconds. The pools live as long as the game run of one test, so later steps of a test depend on
 * what earlier ones took and freed. Content has to be written before the run starts, because the
 * bindings load it.
 */
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "loop/launch/GameLaunch.h"
#include "support/game/GameRunFixture.h"
#include "ui/rewards/GradeAnimationController.h"
#include "ui/rewards/GradeAnimationElement.h"
#include "ui/rewards/RewardAnimationHelper.h"
#include "ui/rewards/RewardAnimationRig.h"
#include "ui/rewards/RewardElement.h"
#include "ui/rewards/RewardMovementAnimation.h"

namespace Gameplay::Testing {

namespace {

// The flights and labels alone, over the rig's canvas (a screen of 1080 x 1920 pixels, unscaled, so that a place on
// the canvas is a screen pixel) and the game's camera.
class RewardAnimationTests : public GameRunFixture {
protected:
    // The rig is a member, so its templates are already written when this body runs. The rewards'
    // settings must exist before SetUp, whose bindings ask for their instance. Only two currencies
    // get a sprite here, and the flights below use just those two.
    RewardAnimationTests() {
        WriteContent("Settings/RewardsSystemSettings.json", R"({"rewards": [
            {"name": "SoftCurrency", "resourceType": "SoftCurrency", "sprite": "sprites/coin"},
            {"name": "UpgradeCurrency", "resourceType": "UpgradeCurrency", "sprite": "sprites/pill"}]})");
    }

    // The content types are registered ahead of StartRun because the rig's bindings instantiate
    // the canvas from its template.
    void SetUp() override {
        RegisterGameContent(_app.Get().GetStatic<Engine::ContentTypes>());
        _game = &StartRun([this](Engine::Container& c) { rig.Bind(c, GetGameScene()); });
        _app.RunFrames(2);
    }
    // An error logged at any point of a test fails it, even when its own checks pass.
    void TearDown() override {
        EXPECT_EQ(_app.GetLog().GetErrorCount(), 0) << ::testing::PrintToString(_app.GetLog().GetErrors());
    }

    template <class T>
    [[nodiscard]] T& Get() {
        // Valid only after SetUp has stored the container.
        return _game->Resolve<T>();
    }

    // Nothing moves until Invoke is called. Several tests let go of the pointer in the same
    // statement, so a started flight has to go on without its caller holding it.
    [[nodiscard]] std::shared_ptr<RewardMovementAnimation> Flight(glm::vec3 from, float delay = 0) {
        return std::make_shared<RewardMovementAnimation>(Get<RewardAnimationHelper>(),
                                                         Brennic::RewardType::SoftCurrency, "1,500", from, delay);
    }

    // Runs frames until the task ends; one still running after `maxFrames` fails the test.
    void Finish(Engine::Task<>& task, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames && !task.IsDone(); ++frame) _app.RunFrames(1);
        // A failed assertion returns from this helper only, so the result of an unfinished task is
        // never read.
        ASSERT_TRUE(task.IsDone()) << "the flight still runs after " << maxFrames << " frames";
        task.GetResult();
    }

    // Dropping z is enough here, since overlay positions are already pixels, while ScreenOf has to
    // project a world point through the camera. The two results can then be compared directly.
    [[nodiscard]] glm::vec2 OnScreen(const Engine::SceneObject& object) const {
        return glm::vec2(object.GetTransform().GetPosition());
    }
    [[nodiscard]] glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(rig.camera->WorldToScreenPoint(world)); }

    // WriteContent belongs to the base class, which is fully built before this member, so the rig
    // may call it from its own constructor.
    RewardAnimationRig rig{[this](std::string_view path, std::string_view text) { WriteContent(path, text); }};

private:
    Engine::Container* _game = nullptr;
};

using Icons = std::vector<Engine::Image*>;

// Copies the pointers, because an element's own list is emptied when it hides and some tests look
// at the icons after that.
Icons IconsOf(const RewardElement& element) {
    Icons icons;
    for (const Engine::Ref<Engine::Image>& icon : element.GetImages()) icons.push_back(icon.Get());
    return icons;
}

TEST_F(RewardAnimationTests, TwoFlightsAtOnceTakeBothElementsAndThirtyIconsAndThePoolsStaySo) {
    // The pools are filled before any flight: two elements and the 15 icons of one flight, all of
    // them inactive.
    EXPECT_EQ(rig.CountObjects(RewardAnimationRig::ElementName), 2);
    EXPECT_EQ(rig.CountObjects(RewardAnimationRig::IconName), 15);
    EXPECT_EQ(rig.CountActive(RewardAnimationRig::ElementName), 0);

    Engine::Task<> first = Flight({0, 0, 4})->Invoke();
    Engine::Task<> second = Flight({2, 0, 6})->Invoke();
    _app.RunFrames(1);
    std::vector<RewardElement*> shown = rig.ShownElements();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(IconsOf(*shown[0]).size(), 15u);
    EXPECT_EQ(IconsOf(*shown[1]).size(), 15u);
    EXPECT_EQ(rig.CountObjects(RewardAnimationRig::ElementName), 2);
    // The first flight takes all 15 free icons, so the second makes 15 more, while the two
    // elements are already enough.
    EXPECT_EQ(rig.CountObjects(RewardAnimationRig::IconName), 30) << "the icon pool grew by one flight";
    EXPECT_EQ(rig.CountActive(RewardAnimationRig::IconName), 30);
    for (Engine::Image* icon : IconsOf(*shown[0])) {
        EXPECT_EQ(icon->GetObject().GetParent(), &shown[0]->GetObject());
        EXPECT_EQ(icon->GetSprite(), "sprites/coin");
    }

    Finish(first);
    Finish(second);
    EXPECT_EQ(rig.CountActive(RewardAnimationRig::ElementName), 0);
    EXPECT_EQ(rig.CountActive(RewardAnimationRig::IconName), 0) << "hiding an element frees its icons";
    EXPECT_TRUE(shown[0]->GetImages().empty());

    // The grown pools serve the next two flights without making anything.
    Engine::Task<> third = Flight({0, 0, 4})->Invoke();
    Engine::Task<> fourth = Flight({0, 0, 5})->Invoke();
    _app.RunFrames(1);
    // All 30 are busy and 30 is also the total, so none was added.
    EXPECT_EQ(rig.CountActive(RewardAnimationRig::IconName), 30);
    EXPECT_EQ(rig.CountObjects(RewardAnimationRig::IconName), 30);
    EXPECT_EQ(rig.CountObjects(RewardAnimationRig::ElementName), 2);
    Finish(third);
    Finish(fourth);
}

TEST_F(RewardAnimationTests, AFlightStartsAboveItsWorldPointAndTheOfflineOneInTheMiddleOfTheScreen) {
    const glm::vec3 from(1.5f, 0, 6);
    auto above = Flight(from);
    auto centre = std::make_shared<RewardMovementAnimation>(Get<RewardAnimationHelper>(),
                                                            Brennic::RewardType::UpgradeCurrency, "75");
    // The start is measured from the middle of the canvas, so (0, 0) comes out below as pixel
    // (540, 960), half of 1080 x 1920.
    EXPECT_EQ(centre->GetStartPosition(), glm::vec2(0, 0));

    Engine::Task<> aboveTask = above->Invoke();
    _app.RunFrames(1);
    ASSERT_EQ(rig.ShownElements().size(), 1u);
    RewardElement& first = *rig.ShownElements()[0];
    glm::vec2 expected = ScreenOf(from);
    EXPECT_NEAR(OnScreen(first.GetObject()).x, expected.x, 0.5f);
    EXPECT_NEAR(OnScreen(first.GetObject()).y, expected.y, 0.5f);
    EXPECT_EQ(first.GetObject().FindChild("Count")->GetComponent<Engine::Text>()->GetText(), "1,500");

    Engine::Task<> centreTask = centre->Invoke();
    _app.RunFrames(1);
    ASSERT_EQ(rig.ShownElements().size(), 2u);
    // The elements come in the order of the scene tree, not of the flights, so the second is found
    // as the one that is not the first.
    RewardElement* second = rig.ShownElements()[0] == &first ? rig.ShownElements()[1] : rig.ShownElements()[0];
    EXPECT_NEAR(OnScreen(second->GetObject()).x, 540, 0.5f);
    EXPECT_NEAR(OnScreen(second->GetObject()).y, 960, 0.5f);
    EXPECT_EQ(IconsOf(*second)[0]->GetSprite(), "sprites/pill");
    Finish(aboveTask);
    Finish(centreTask);
}

TEST_F(RewardAnimationTests, TheIconsScatterThenFlyToTheirCounterAndTheElementHidesBeforeTheLastArrives) {
    auto flight = Flight({0, 0, 5}, 0.25f);
    Engine::Task<> task = flight->Invoke();
    // The delay is 0.25 s, so nothing shows at 0.2 s and the element is up at 0.3 s.
    _app.RunSeconds(0.2);
    EXPECT_TRUE(rig.ShownElements().empty()) << "the delay is waited out first";
    _app.RunSeconds(0.1);
    ASSERT_EQ(rig.ShownElements().size(), 1u);
    RewardElement& element = *rig.ShownElements()[0];
    Icons icons = IconsOf(element);
    Engine::SceneObject& count = *element.GetObject().FindChild("Count");
    const float countStart = element.GetObject().FindChild("TextStart")->GetTransform().GetLocalPosition().y;

    // The scatter keeps every icon within the offset's half-ranges (100, 60) around the element.
    _app.RunSeconds(0.25);
    bool spread = false;
    for (Engine::Image* icon : icons) {
        glm::vec3 local = icon->GetObject().GetTransform().GetLocalPosition();
        EXPECT_LE(std::abs(local.x), 100.01f);
        EXPECT_LE(std::abs(local.y), 60.01f);
        // One icon more than a pixel away is enough. Without this, icons that never left the
        // middle would pass both bounds above.
        spread = spread || glm::length(glm::vec2(local)) > 1;
    }
    EXPECT_TRUE(spread);
    EXPECT_GT(count.GetTransform().GetLocalPosition().y, countStart) << "the count is on its way";

    // The element hides 0.1 s before the last icon would have reached the coins' counter.
    glm::vec2 counter(rig.CounterPosition("Coins"));
    while (!task.IsDone() && element.GetObject().IsActiveSelf()) _app.RunFrames(1);
    // The loop also stops when the element hides, so this shows that the task is done by that same
    // frame.
    ASSERT_TRUE(task.IsDone()) << "the flight ends when its element hides";
    // Hidden icons keep their last place, so it can still be read after they went back to the
    // pool.
    EXPECT_LT(glm::distance(OnScreen(icons.front()->GetObject()), counter), 1.0f) << "the first icon has arrived";
    EXPECT_GT(glm::distance(OnScreen(icons.back()->GetObject()), counter), 1.0f) << "the last one had not";
    for (Engine::Image* icon : icons) EXPECT_FALSE(icon->GetObject().IsActiveSelf());
    // An exact comparison, since the pooled element must be put back to its start and not merely
    // near it for the next flight.
    EXPECT_EQ(count.GetTransform().GetLocalPosition().y, countStart) << "the count is back at its start";
    EXPECT_EQ(count.GetComponent<Engine::Text>()->GetColour().a, 1.0f);
    EXPECT_EQ(count.GetComponent<Engine::Text>()->GetOutlineColour().a, 1.0f) << "its outline faded with it";
}

TEST_F(RewardAnimationTests, AnIconTakenAgainIsNoLongerMovedByItsLastFlight) {
    Engine::Task<> first = Flight({0, 0, 5})->Invoke();
    Finish(first);
    // The last icons of the first flight were still on their way to the counter when it hid; the next flight takes
    // them first and must scatter them around itself.
    Engine::Task<> second = Flight({-2, 0, 3})->Invoke();
    _app.RunFrames(1);
    ASSERT_EQ(rig.ShownElements().size(), 1u);
    RewardElement& element = *rig.ShownElements()[0];
    // A movement left over from the first flight would pull its icon towards the counter and out
    // of these bounds, so every frame is checked and not just the last.
    for (int frame = 0; frame < 20; ++frame) {
        _app.RunFrames(1);
        for (Engine::Image* icon : IconsOf(element)) {
            glm::vec3 local = icon->GetObject().GetTransform().GetLocalPosition();
            ASSERT_LE(std::abs(local.x), 100.01f) << "frame " << frame;
            ASSERT_LE(std::abs(local.y), 60.01f) << "frame " << frame;
        }
    }
    Finish(second);
}

TEST_F(RewardAnimationTests, AGradeLabelShowsItsTextRisesAndReturnsToItsPoolReadyForTheNextShow) {
    GradeAnimationController& grades = Get<GradeAnimationController>();
    EXPECT_EQ(rig.CountObjects("FactoryLabel"), 1);
    EXPECT_EQ(rig.CountObjects("MergeLabel"), 1);
    const glm::vec3 target(1, 0, 5);

    EXPECT_FLOAT_EQ(grades.Invoke(GradeAnimationType::Mine, target, "x3"), 0.6f);
    EXPECT_EQ(grades.Invoke(GradeAnimationType::Unit, target), 0.6f);
    std::vector<GradeAnimationElement*> labels = rig.ShownLabels();
    ASSERT_EQ(labels.size(), 2u);
    // The labels are told apart by name, since their order in the tree says nothing about which
    // was asked for first.
    GradeAnimationElement& factory = labels[0]->GetObject().GetName() == "FactoryLabel" ? *labels[0] : *labels[1];
    GradeAnimationElement& merge = &factory == labels[0] ? *labels[1] : *labels[0];
    auto textOf = [](GradeAnimationElement& label) {
        return label.GetObject().FindChild("Movable/Text")->GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(textOf(factory), "x3");
    EXPECT_EQ(textOf(merge), "TIER UP!") << "a merge label keeps its template's text";
    glm::vec2 expected = ScreenOf(target);
    EXPECT_NEAR(OnScreen(factory.GetObject()).x, expected.x, 0.5f);
    EXPECT_NEAR(OnScreen(factory.GetObject()).y, expected.y, 0.5f);

    Engine::SceneObject& movable = *factory.GetObject().FindChild("Movable");
    Engine::CanvasGroup& group = *factory.GetObject().GetComponent<Engine::CanvasGroup>();
    // The times add up from Invoke: at 0.3 s the label is inside its 0.6 s show, at 0.8 s it is
    // halfway through the 0.4 s rise, and at 1.05 s it is past the 1.0 s total.
    _app.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f) << "faded in over a tenth of the show";
    EXPECT_FLOAT_EQ(movable.GetTransform().GetLocalPosition().y, 80.0f) << "it holds still while it shows";
    _app.RunSeconds(0.5);
    EXPECT_GT(movable.GetTransform().GetLocalPosition().y, 80.0f) << "it rises";
    EXPECT_LT(group.GetAlpha(), 1.0f) << "and fades";

    // Once shown and risen it hides, and stays at its start though its rise had one more step to take.
    _app.RunSeconds(0.25);
    EXPECT_FALSE(factory.GetObject().IsActiveSelf());
    EXPECT_FALSE(merge.GetObject().IsActiveSelf());
    // A late step of the rise would show within these frames as a height other than 80.
    _app.RunFrames(3);
    EXPECT_FLOAT_EQ(movable.GetTransform().GetLocalPosition().y, 80.0f);

    // The next show takes the same label again and starts it from the beginning; two at once grow the pool.
    grades.Invoke(GradeAnimationType::Mine, target, "x9");
    // The first call takes the freed label, so this one finds none free and a second is made.
    grades.Invoke(GradeAnimationType::Mine, target, "x27");
    _app.RunFrames(1);
    EXPECT_TRUE(factory.GetObject().IsActiveSelf());
    EXPECT_EQ(textOf(factory), "x9");
    EXPECT_FLOAT_EQ(movable.GetTransform().GetLocalPosition().y, 80.0f);
    // The fade takes a tenth of 0.6 s, which is 0.06 s, so a single frame must leave it under
    // half.
    EXPECT_LT(group.GetAlpha(), 0.5f) << "it fades in again";
    EXPECT_EQ(rig.CountObjects("FactoryLabel"), 2);
    _app.RunSeconds(1.2);
    EXPECT_EQ(rig.CountActive("FactoryLabel"), 0);

    // Over the last column the label moves in just far enough to show whole: it is 200 pixels wide.
    const glm::vec3 edge(4.45f, 0, 5);
    // Half of the label's 200 pixels is 100, so its middle may stand no further right than 980.
    // The point has to lie beyond that, or the check below would not test the move inwards.
    ASSERT_GT(ScreenOf(edge).x, 1080 - 100);
    grades.Invoke(GradeAnimationType::Unit, edge);
    // No frame runs in between, so the label must be placed within Invoke itself. The one merge
    // label in the pool was free again, so the earlier reference is the label shown now.
    EXPECT_FLOAT_EQ(OnScreen(merge.GetObject()).x, 1080 - 100);
    EXPECT_NEAR(OnScreen(merge.GetObject()).y, ScreenOf(edge).y, 0.5f);
}

}  // namespace

}  // namespace Gameplay::Testing
