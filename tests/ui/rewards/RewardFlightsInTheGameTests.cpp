// The reward flights and grade labels of the real game, with its own content: where each kind of reward flies, what
// its icons show, and a collected cycle of the shelter flying into the top bar's coin counter.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/rewards/RewardType.h"
#include "framework/settings/RewardsSystemSettings.h"
#include "ui/field/HeadOfficeFixture.h"
#include "ui/rewards/GradeAnimationController.h"
#include "ui/rewards/GradeAnimationElement.h"
#include "ui/rewards/RewardAnimationHelper.h"
#include "ui/rewards/RewardElement.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay::Testing {
namespace {

class RewardFlightsInTheGameTests : public HeadOfficeFixture {
protected:
    // Throws with the path in its message, because the callers take a reference and a gtest ASSERT
    // cannot be used in a function that returns a value.
    [[nodiscard]] Engine::SceneObject& Find(std::string_view path) {
        Engine::SceneObject* object = driver.GetApplication().GetScenes().FindScene("Game")->FindObject(path);
        if (!object) throw std::runtime_error("the game scene has no " + std::string(path));
        return *object;
    }
    // Elements resting hidden in the pool are not counted, so an empty list means that no flight
    // is under way.
    [[nodiscard]] std::vector<RewardElement*> ShownFlights() {
        std::vector<RewardElement*> shown;
        Find("RewardsCanvas/Flights").GetComponentsInChildren(shown);
        return shown;
    }
};

// The same loop covers all three currencies, and the trace names the counter at which a check
// failed.
TEST_F(RewardFlightsInTheGameTests, EachCurrencyFliesToItsOwnCounterInTheTopBarWithItsOwnPicture) {
    struct Case {
        Brennic::RewardType type;
        const char* counter;
    };
    const Case cases[] = {{Brennic::RewardType::SoftCurrency, "Coins"},
                          {Brennic::RewardType::UpgradeCurrency, "Pills"},
                          {Brennic::RewardType::HardCurrency, "Banknotes"}};
    RewardAnimationHelper& helper = Get<RewardAnimationHelper>();
    const auto& rewards = *Brennic::RewardsSystemSettings::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Engine::SceneObject& icon = Find(std::string("Hud/SafeArea/TopBar/Currencies/") + c.counter + "/Icon");
        // Compared exactly, since the finish must be the icon's own position and not a copy of its
        // numbers kept elsewhere.
        EXPECT_EQ(helper.GetFinishPosition(c.type), icon.GetTransform().GetPosition());
        std::string sprite = rewards.GetSprite(c.type);
        // Two empty names would also be equal, so this keeps the next check from passing when
        // neither side has a picture.
        EXPECT_FALSE(sprite.empty());
        EXPECT_EQ(sprite, icon.GetComponent<Engine::Image>()->GetSprite()) << "the icons look like the counter's";
    }
}

TEST_F(RewardFlightsInTheGameTests, ACollectedCycleFliesItsCoinsFromTheShelterIntoTheCoinCounter) {
    // Waits out the rest of the running cycle and 0.1 s more. With a duration of 5 s and the timer
    // at 2 s that would be 3.1 s.
    driver.Wait(Bus().GetMiningDuration() - Bus().GetTimer() + 0.1);
    ASSERT_TRUE(IsShown("Collect"));
    // Read before the click, so the expected text does not depend on anything that collecting
    // changes.
    std::string income = Utilities::BigIntegerExtensions::ToShortString(Bus().GetIncome());
    driver.Click("Collect");
    driver.RunFrames(1);
    std::vector<RewardElement*> shown = ShownFlights();
    ASSERT_EQ(shown.size(), 1u);
    RewardElement& flight = *shown[0];
    EXPECT_EQ(flight.GetObject().FindChild("Count")->GetComponent<Engine::Text>()->GetText(), income);
    ASSERT_EQ(flight.GetImages().size(), 15u);
    // Taken while the element is shown, because its list of images is emptied when it hides, and
    // the icon's place is read after that.
    Engine::Image& first = *flight.GetImages().front();
    EXPECT_EQ(first.GetSprite(), "sprites/coin");
    glm::vec2 start(flight.GetTransform().GetPosition());
    EXPECT_LT(glm::distance(start, OnScreen(Part("Collect/Icon")).GetCenter()), 1.0f) << "it starts at the button";

    glm::vec2 counter(Find("Hud/SafeArea/TopBar/Currencies/Coins/Icon").GetTransform().GetPosition());
    while (flight.GetObject().IsActiveSelf()) driver.RunFrames(1);
    // The element hides before its last icon lands, so only the first icon is held to the
    // counter's place.
    EXPECT_LT(glm::distance(glm::vec2(first.GetTransform().GetPosition()), counter), 1.0f);
    EXPECT_TRUE(ShownFlights().empty());
}

TEST_F(RewardFlightsInTheGameTests, BothGradeLabelsShowWholeOnTheScreen) {
    GradeAnimationController& grades = Get<GradeAnimationController>();
    glm::vec3 shelter = HeadOfficeObject().GetTransform().GetPosition();
    grades.Invoke(GradeAnimationType::Mine, shelter, "x3");
    // Asked for 4.4 units to the side of the shelter, so that the label is tried away from the
    // middle, where its width could run over the edge.
    grades.Invoke(GradeAnimationType::Unit, shelter + glm::vec3(4.4f, 0, 0));
    // Enough frames for both labels to be up, and few enough that neither has gone back to its
    // pool.
    driver.RunFrames(10);
    std::vector<GradeAnimationElement*> labels;
    Find("RewardsCanvas/Flights").GetComponentsInChildren(labels);
    ASSERT_EQ(labels.size(), 2u);
    for (GradeAnimationElement* label : labels) {
        SCOPED_TRACE(label->GetObject().GetName());
        Engine::Text& text = *label->GetObject().FindChild("Movable/Text")->GetComponent<Engine::Text>();
        EXPECT_TRUE(text.Fits()) << text.GetText();
        std::array<glm::vec3, 4> corners;
        // Corners 0 and 2 are opposite ones, so their x values give the left and right ends of the
        // text. Only the width of 1080 pixels is checked, not the height.
        text.GetRectTransform().GetWorldCorners(corners);
        EXPECT_GE(corners[0].x, 0);
        EXPECT_LE(corners[2].x, 1080);
        // Text can fit by being drawn very small, so a least size is asked for as well.
        EXPECT_GE(text.GetDrawnFontSize(), 28.0f);
    }
}

}  // namespace
}  // namespace Gameplay::Testing
