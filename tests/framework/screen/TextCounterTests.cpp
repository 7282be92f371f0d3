/*
 * Checks that a TextCounter hands its count to the ProgressBar on the same object and follows an
 * event owned by the caller. Initialize reads the first count from a getter and subscribes; later
 * counts arrive as the event's argument. The bar's value changes at once while its shown progress
 * moves there over a quarter of a second, so the tests read GetValue for what the counter passed
 * on and GetShownProgress for what is on display.
 */
#include <gtest/gtest.h>

#include "ScreenTestFixture.h"
#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/ProgressBar.h"
#include "framework/screen/TextCounter.h"

namespace Brennic {
namespace {

using Engine::ProgressBar;
using Engine::SceneObject;

// A counter of up to 100 on a bar that moves over a quarter of a second.
constexpr std::string_view CounterTemplate = R"({
  "name": "Counter", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]},
    {"type": "ProgressBar", "fill": "Fill", "maximum": 100, "duration": 0.25}, {"type": "TextCounter"}],
  "children": [{"name": "Fill", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]})";

class TextCounterTests : public ScreenTest {
protected:
    void SetUp() override {
        SceneObject& root = Build(CounterTemplate);
        counter = root.GetComponent<TextCounter>();
        bar = root.GetComponent<ProgressBar>();
    }

    Engine::Event<int> countChanged;  // the caller's, declared first so that it outlives the counter
    int count = 40;
    TextCounter* counter = nullptr;
    ProgressBar* bar = nullptr;
};

TEST_F(TextCounterTests, ItShowsTheCountAndFollowsItUntilUnsubscribed) {
    counter->Initialize([this] { return count; }, countChanged);
    EXPECT_FLOAT_EQ(bar->GetValue(), 40);
    EXPECT_TRUE(bar->IsMoving()) << "the first count is shown as the display animates";

    // `count` is still 40, so a value of 70 proves that the counter takes the event's argument and
    // does not ask the getter again.
    countChanged.Invoke(70);
    EXPECT_FLOAT_EQ(bar->GetValue(), 70);
    // Half a second is longer than the bar's duration of 0.25, so the movement is over and 70 of
    // 100 shows as 0.7.
    application.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(bar->GetShownProgress(), 0.7f);

    counter->Unsubscribe(countChanged);
    EXPECT_EQ(countChanged.GetCount(), 0);
    countChanged.Invoke(10);
    EXPECT_FLOAT_EQ(bar->GetValue(), 70);
}

TEST_F(TextCounterTests, InitializingAgainWithTheSameEventListensOnce) {
    counter->Initialize([this] { return count; }, countChanged);
    count = 55;
    counter->Initialize([this] { return count; }, countChanged);
    // A second subscription would make this 2. The getter is read again all the same, which is why
    // the bar now holds 55.
    EXPECT_EQ(countChanged.GetCount(), 1);
    EXPECT_FLOAT_EQ(bar->GetValue(), 55);
}

TEST_F(TextCounterTests, TheFirstRefreshJumpsAndALaterOneAnimates) {
    counter->FirstRefresh(30);
    EXPECT_FALSE(bar->IsMoving());
    EXPECT_FLOAT_EQ(bar->GetShownProgress(), 0.3f);
    // No frame runs after this call, so the bar is moving towards 90 but still shows the 0.3 it
    // jumped to.
    counter->Refresh(90);
    EXPECT_TRUE(bar->IsMoving());
    EXPECT_FLOAT_EQ(bar->GetShownProgress(), 0.3f);
}

TEST_F(TextCounterTests, ADestroyedCounterHearsNoMoreCounts) {
    counter->Initialize([this] { return count; }, countChanged);
    counter->GetObject().Destroy();
    // Gives the destruction a frame to be carried out before the event is raised.
    application.RunFrames(1);
    EXPECT_NO_THROW(countChanged.Invoke(99));
    EXPECT_EQ(countChanged.GetCount(), 0);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

TEST_F(TextCounterTests, AMissingGetterOrDisplayIsAnError) {
    // The empty getter is refused before anything is subscribed, so the event still has no
    // listeners afterwards.
    EXPECT_THROW(counter->Initialize({}, countChanged), Engine::ArgumentOutOfRangeError);
    EXPECT_EQ(countChanged.GetCount(), 0);

    SceneObject& bare = scene.CreateObject("Bare");
    TextCounter& alone = bare.AddComponent<TextCounter>();
    // Caught by hand because EXPECT_THROW checks the type alone, and the message has to name the
    // object.
    try {
        alone.Refresh(1);
        FAIL() << "a counter without a display refreshed";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The counter on \"Bare\" has no ProgressBar to show its count");
    }
}

}  // namespace
}  // namespace Brennic
