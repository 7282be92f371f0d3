// The tutorial's step machine in the real game: one press moves a sequence on by at most one step, whatever came
// during a step's delay or after its end; a sequence without steps finishes and counts as shown; a shown sequence is
// not offered again; the search for a fighter to frame ends with its step and leaves the game in play; and the hand
// is the tutorial's own, not the target's.
#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/views/ViewManager.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "loop/state/GameStateController.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/elements/InteractiveTutorialElement.h"

namespace Gameplay::Tutorial::Testing {
namespace {

using Brennic::GlobalEventType;

class InteractiveTutorialSystemTests : public TutorialFixture {
protected:
    [[nodiscard]] GameplayStateType GetGameState() { return Service<GameStateController>().GetCurrentState(); }

    // A unit on the grid, from a parcel unpacked as a player unpacks it.
    Engine::SceneObject& MakeUnit() {
        Do("spawn Unit 1");
        Do("wait 1");
        LevelGrid& grid = Service<LevelGrid>();
        for (LevelCell* cell : grid.GetCellList()) {
            if (cell->GetType() != ObjectType::Spawner) continue;
            glm::ivec2 at = cell->GetCoordinate();
            Do(fmt::format("tap {} {}", at.x, at.y));
            Do("wait 1");
            break;
        }
        for (LevelCell* cell : grid.GetCellList()) {
            if (cell->GetType() == ObjectType::Unit && cell->GetEntityObject()) return *cell->GetEntityObject();
        }
        throw std::runtime_error("the parcel held no unit");
    }

    // A box of 200 by 200 beside the buy button, on the head-up display's canvas.
    Engine::SceneObject& MakeTarget(std::string_view id) {
        InteractiveTutorialElement* button = InteractiveTutorialElement::FindActive("BuyUnitButton");
        if (!button) throw std::runtime_error("the buy button is not tagged");
        Engine::SceneObject& bar = *button->GetObject().GetParent();
        Engine::SceneObject& target = bar.GetScene()->CreateObject("Target", &bar);
        auto& rect = target.AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta({200, 200});
        target.AddComponent<InteractiveTutorialElement>().SetId(id);
        return target;
    }
};

TEST_F(InteractiveTutorialSystemTests, OnePressMovesTheSequenceOnByOneStepAtMostWhateverCameDuringADelay) {
    Count(GlobalEventType::InteractiveTutorialFinish);
    Raise(GlobalEventType::MapSceneOpened);
    driver.Wait(0.1);
    ASSERT_EQ(CurrentId(), "Steps");
    EXPECT_TRUE(IsShown("Steps")) << "recorded the moment it starts";
    EXPECT_FALSE(Engine::ViewManager::Get().IsBackButtonEnabled());

    // A tagged control pressed during the first delay skips nothing unseen.
    Raise(GlobalEventType::OnClickInteractiveToturialButton);
    driver.Wait(0.6);
    EXPECT_EQ(System().GetCurrentStepIndex(), 0);
    ASSERT_TRUE(System().IsStepShown());
    driver.Wait(TestSkipCooldown + 0.1);

    // A tagged control moves a step that waits for a press anywhere, and the wait for that press ends with it.
    Raise(GlobalEventType::OnClickInteractiveToturialButton);
    EXPECT_EQ(System().GetCurrentStepIndex(), 1);
    PressAnywhere();
    driver.Wait(1.1);
    EXPECT_EQ(System().GetCurrentStepIndex(), 1) << "the first step's wait for a press outlived it";
    ASSERT_TRUE(System().IsStepShown());
    glm::vec2 hand;
    EXPECT_TRUE(System().TryGetHandPoint(hand));
    PressAnywhere();
    EXPECT_EQ(System().GetCurrentStepIndex(), 1) << "a press beside the element";

    // Two presses in one frame: the second finds the next step in its delay.
    Raise(GlobalEventType::OnClickInteractiveToturialButton);
    Raise(GlobalEventType::OnClickInteractiveToturialButton);
    EXPECT_EQ(System().GetCurrentStepIndex(), 2);
    // The third step shows only if nothing is pressed in its delay: presses there skip it, once.
    driver.Wait(0.3);
    Raise(GlobalEventType::OnClickInteractiveToturialButton);
    Raise(GlobalEventType::OnClickInteractiveToturialButton);
    EXPECT_EQ(System().GetCurrentStepIndex(), 2) << "the skip waits for the delay's end";
    driver.Wait(0.8);
    EXPECT_EQ(System().GetCurrentStepIndex(), 3);
    EXPECT_FALSE(System().IsStepShown());

    driver.Wait(0.3 + TestSkipCooldown + 0.1);
    ASSERT_TRUE(System().IsStepShown());
    PressAnywhere();
    EXPECT_FALSE(System().IsTutorialNow());
    EXPECT_EQ(counts[GlobalEventType::InteractiveTutorialFinish], 1);
    EXPECT_TRUE(Engine::ViewManager::Get().IsBackButtonEnabled());
    EXPECT_EQ(GetGameState(), GameplayStateType::Process);

    PressAnywhere();
    Raise(GlobalEventType::MapSceneOpened);
    driver.Wait(0.5);
    EXPECT_FALSE(System().IsTutorialNow()) << "a shown sequence is not offered again";
}

TEST_F(InteractiveTutorialSystemTests, ASequenceWithoutStepsFinishesAtOnceAndCountsAsShown) {
    Count(GlobalEventType::TutorialStart);
    Count(GlobalEventType::InteractiveTutorialFinish);
    Raise(GlobalEventType::TutorialArcher);
    driver.Wait(0.1);
    EXPECT_FALSE(System().IsTutorialNow());
    EXPECT_TRUE(IsShown("Empty"));
    EXPECT_EQ(counts[GlobalEventType::TutorialStart], 1);
    EXPECT_EQ(counts[GlobalEventType::InteractiveTutorialFinish], 1);
    EXPECT_TRUE(Engine::ViewManager::Get().IsBackButtonEnabled());

    Raise(GlobalEventType::TutorialArcher);
    driver.Wait(0.1);
    EXPECT_EQ(counts[GlobalEventType::TutorialStart], 1) << "shown already";
    // Another sequence may start: nothing of the empty one holds the engine.
    Raise(GlobalEventType::MapSceneOpened);
    driver.Wait(0.1);
    EXPECT_EQ(CurrentId(), "Steps");
}

TEST_F(InteractiveTutorialSystemTests, TheSearchForAFighterToFrameEndsWithItsStepAndNeverHoldsTheGame) {
    Engine::SceneObject& unit = MakeUnit();

    // Nobody carries the tag while the step is on: it ends with a press, and the game plays on.
    Raise(GlobalEventType::TutorialKnockdown1);
    driver.Wait(TestSkipCooldown + 0.2);
    ASSERT_EQ(CurrentId(), "Zone");
    PressAnywhere();
    ASSERT_FALSE(System().IsTutorialNow());
    InteractiveTutorialElement::Tag(unit, "Fighter");
    driver.Wait(0.5);
    EXPECT_EQ(GetGameState(), GameplayStateType::Process) << "a search that outlived its step found the fighter";

    // Found while its step is on, the fighter's zone holds the game until the step ends.
    Raise(GlobalEventType::TutorialKnockdown1);
    driver.Wait(TestSkipCooldown + 0.2);
    ASSERT_EQ(CurrentId(), "Zone");
    EXPECT_EQ(GetGameState(), GameplayStateType::Tutorial);
    PressAnywhere();
    EXPECT_FALSE(System().IsTutorialNow());
    EXPECT_EQ(GetGameState(), GameplayStateType::Process);
    driver.Wait(0.5);
    EXPECT_EQ(GetGameState(), GameplayStateType::Process);
}

TEST_F(InteractiveTutorialSystemTests, TheHandOutlivesWhatItPointsAtAndAStepWhoseTargetWentEnds) {
    Engine::SceneObject& doomed = MakeTarget("Doomed");
    Raise(GlobalEventType::TutorialKnockdown2);
    driver.Wait(0.1);
    ASSERT_EQ(CurrentId(), "Hand");
    glm::vec2 hand;
    ASSERT_TRUE(System().TryGetHandPoint(hand));

    doomed.Destroy();
    driver.Wait(InteractiveTutorialSystem::TargetGraceSeconds + 0.2);
    EXPECT_FALSE(System().IsTutorialNow()) << "nothing is left to press";
    EXPECT_FALSE(System().TryGetHandPoint(hand));

    Engine::SceneObject& next = MakeTarget("Doomed");
    Raise(GlobalEventType::TutorialKnockdown2);
    driver.Wait(0.1);
    ASSERT_EQ(CurrentId(), "Hand");
    ASSERT_TRUE(System().TryGetHandPoint(hand)) << "the hand went with the old target";
    std::array<glm::vec3, 4> corners;
    Engine::RectTransform::Of(next).GetWorldCorners(corners);
    EXPECT_NEAR(hand.x, (corners[0].x + corners[2].x) / 2, 1.0f);
    EXPECT_NEAR(hand.y, (corners[0].y + corners[2].y) / 2, 1.0f);
}

}  // namespace
}  // namespace Gameplay::Tutorial::Testing
