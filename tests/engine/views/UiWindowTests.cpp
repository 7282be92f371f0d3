/*
 * Drives single windows of the small test screens through showing and hiding, and checks what the
 * player would see and touch on the way: scale, position, alpha, presses, labels and drawing
 * order. The tests call a window, run a measured number of frames and then read its state, its
 * CanvasGroup and its panel. Times are taken from the window's own motion where it matters, with a
 * margin of a few frames around the end, so that a check does not hang on the exact frame in which
 * an animation finishes.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ViewsTestFixture.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

class UiWindowTests : public ViewsTest {
protected:
    void SetUp() override { BuildScreens(); }

    // The template lists no CanvasGroup for the windows, so this relies on each window having one
    // on its object by the time it is built.
    [[nodiscard]] CanvasGroup& GetGroup(UiWindow& window) const {
        return *window.GetObject().GetComponent<CanvasGroup>();
    }
    // In the template only the card popup carries a WindowLog, so call this with that popup alone.
    // The log is returned by reference and goes on growing as the window moves.
    [[nodiscard]] std::vector<std::string>& GetLog(UiWindow& window) const {
        return window.GetObject().GetComponent<WindowLog>()->steps;
    }
};

TEST_F(UiWindowTests, APopupSpringsInOverItsShowTimeAndIsHiddenOnlyOnceItsHideEnds) {
    UiPopup& popup = GetPopup("Card Popup");
    SceneObject& panel = Find("Canvas/CardPopup/Panel");
    CanvasGroup& group = GetGroup(popup);
    ASSERT_TRUE(popup.IsHidden());
    EXPECT_EQ(group.GetAlpha(), 0);
    EXPECT_FALSE(group.IsInteractable());
    EXPECT_FALSE(group.IsBlockingRaycasts());

    int shown = 0;
    // The lambda holds a reference to the local counter, so the popup must not be shown again
    // after this test's scope ends.
    popup.OnShown.Subscribe([&shown] { ++shown; });
    popup.Show();
    EXPECT_FALSE(popup.IsHidden());
    EXPECT_TRUE(group.IsBlockingRaycasts());
    float show = popup.GetShowMotion().duration;
    float firstScale = 0;
    float largestScale = 0;
    // Stops two frames short of the duration, so that the state must still be Showing in each
    // pass; the three frames run after the loop then carry the popup past the end.
    for (double time = 0; time < show - 2 * Frame; time += Frame) {
        application.RunFrames(1);
        float scale = panel.GetTransform().GetLocalScale().x;
        // Zero stands for not sampled yet, which works because the panel's scale is well above
        // zero from the first frame.
        if (firstScale == 0) firstScale = scale;
        largestScale = std::max(largestScale, scale);
        ASSERT_EQ(popup.GetState(), WindowState::Showing);
    }
    // The panel starts a little shrunken, not from nothing, and has to be still below 0.9 after
    // one frame.
    EXPECT_GE(firstScale, 0.8f);
    EXPECT_LT(firstScale, 0.9f);
    EXPECT_GT(largestScale, 1.0f) << "the spring overshoots";
    EXPECT_GT(group.GetAlpha(), 0.9f);
    // The loop ended before the animation did, so the event must not have fired yet.
    EXPECT_EQ(shown, 0);
    application.RunFrames(3);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(panel.GetTransform().GetLocalScale().x, 1);
    EXPECT_EQ(group.GetAlpha(), 1);

    popup.Hide();
    float hide = popup.GetHideMotion().duration;
    application.RunSeconds(hide - 2 * Frame);
    EXPECT_EQ(popup.GetState(), WindowState::Hiding);
    // Hiding and hidden are different states: until the animation ends the popup can still be
    // seen, although it no longer takes presses.
    EXPECT_FALSE(popup.IsHidden());
    EXPECT_FALSE(group.IsBlockingRaycasts()) << "presses stop as the hide begins";
    application.RunFrames(3);
    EXPECT_TRUE(popup.IsHidden());
    EXPECT_EQ(group.GetAlpha(), 0);
    EXPECT_FALSE(group.IsInteractable());
    // Each step is heard once and in this order, which also shows that building the popup hidden
    // reports nothing.
    EXPECT_THAT(GetLog(popup), testing::ElementsAre("showing", "shown", "hiding", "hidden"));
}

TEST_F(UiWindowTests, RepeatedShowsAndHidesChangeNothing) {
    UiPopup& popup = GetPopup("Card Popup");
    popup.Hide();
    // Gives an animation started by mistake the time to run and leave its steps in the log.
    Settle();
    EXPECT_TRUE(GetLog(popup).empty()) << "hiding a hidden popup does nothing";

    popup.Show();
    application.RunSeconds(popup.GetShowMotion().duration / 2);
    popup.Show();
    popup.Show();
    // A second show would start the animation again and end it later.
    application.RunSeconds(popup.GetShowMotion().duration / 2 + 2 * Frame);
    EXPECT_TRUE(popup.IsShown());
    popup.Show();
    Settle();
    EXPECT_TRUE(popup.IsShown());
    // The calls made during the show and after it must not enter the popup in the open list again.
    EXPECT_EQ(GetViews().GetOpenPopups().size(), 1u);

    // Shown twice, hidden once: hidden.
    popup.Hide();
    popup.Hide();
    application.RunSeconds(popup.GetHideMotion().duration + 2 * Frame);
    EXPECT_TRUE(popup.IsHidden());
    // One hide is enough to take the popup off the list; shows are not counted against hides.
    EXPECT_TRUE(GetViews().GetOpenPopups().empty());
    EXPECT_THAT(GetLog(popup), testing::ElementsAre("showing", "shown", "hiding", "hidden"));
}

TEST_F(UiWindowTests, AWindowTurnedBackMidwayLeavesFromWhereItIs) {
    UiPopup& popup = GetPopup("Card Popup");
    CanvasGroup& group = GetGroup(popup);
    popup.Show();
    application.RunSeconds(popup.GetShowMotion().duration / 2);
    float alpha = group.GetAlpha();
    // The alpha has to lie strictly between the ends, or the checks below could not tell a smooth
    // turn from a jump.
    ASSERT_GT(alpha, 0);
    ASSERT_LT(alpha, 1);

    popup.Hide();
    application.RunFrames(1);
    EXPECT_LT(group.GetAlpha(), alpha);
    // With an alpha of 0.6, for example, one frame of hiding must leave it between 0.3 and 0.6. A
    // hide that started from full alpha would fail the check above, and one that cut to 0 would
    // fail this one.
    EXPECT_GT(group.GetAlpha(), alpha / 2) << "no jump to either end";
    Settle();
    EXPECT_TRUE(popup.IsHidden());
    // There is no "shown" step, because the show was turned back before it ended.
    EXPECT_THAT(GetLog(popup), testing::ElementsAre("showing", "hiding", "hidden"));

    popup.Show();
    Settle();
    EXPECT_TRUE(popup.IsShown());
}

TEST_F(UiWindowTests, AViewSlidesAsItsContentSaysOverItsOwnDuration) {
    UiView& shop = GetView("Shop");
    RectTransform& panel = RectTransform::Of(Find("Canvas/Shop/Panel"));
    // The 0.5 comes from the showMotion in the template, and the times below are built on it.
    ASSERT_FLOAT_EQ(shop.GetShowMotion().duration, 0.5f);
    shop.Show();
    application.RunSeconds(0.25);
    // The panel travels from -1920 to 0 in 0.5 seconds, so after 0.25 it is at -960. The tolerance
    // of 1 allows for time advancing in whole frames.
    EXPECT_NEAR(panel.GetAnchoredPosition().y, -960, 1) << "halfway, on the content's linear curve";
    EXPECT_EQ(shop.GetState(), WindowState::Showing);
    application.RunSeconds(0.25 + 2 * Frame);
    EXPECT_TRUE(shop.IsShown());
    EXPECT_FLOAT_EQ(panel.GetAnchoredPosition().y, 0);

    shop.Hide();
    Settle();
    EXPECT_TRUE(shop.IsHidden());
    // The hide goes back to the offset its own hideMotion gives, which is the same -1920.
    EXPECT_FLOAT_EQ(panel.GetAnchoredPosition().y, -1920);
}

TEST_F(UiWindowTests, ButtonIPressedCallsCallbackI) {
    UiPopup& popup = GetPopup("Card Popup");
    std::vector<int> pressed;
    popup.SetButtonCallbacks({[&pressed] { pressed.push_back(0); }, [&pressed] { pressed.push_back(1); }});

    Tap("Canvas/CardPopup/Panel/Button1");
    EXPECT_TRUE(pressed.empty()) << "a hidden popup takes no presses";

    popup.Show();
    // One frame into the show the buttons already take presses; the player need not wait for the
    // animation to end.
    application.RunFrames(1);
    Tap("Canvas/CardPopup/Panel/Button1");
    Tap("Canvas/CardPopup/Panel/Button0");
    // Button1 was tapped first, so the order 1, 0 proves that each button reached the callback at
    // its own index.
    EXPECT_THAT(pressed, testing::ElementsAre(1, 0));

    popup.SetButtonInteractable(1, false);
    EXPECT_FALSE(popup.IsButtonInteractable(1));
    Tap("Canvas/CardPopup/Panel/Button1");
    EXPECT_THAT(pressed, testing::ElementsAre(1, 0));

    // New callbacks replace the old ones; a button without one does nothing.
    popup.SetButtonInteractable(1, true);
    // One callback is given for two buttons, so the tap on Button1 adds nothing and the tap on
    // Button0 adds 10.
    popup.SetButtonCallbacks({[&pressed] { pressed.push_back(10); }});
    Tap("Canvas/CardPopup/Panel/Button1");
    Tap("Canvas/CardPopup/Panel/Button0");
    EXPECT_THAT(pressed, testing::ElementsAre(1, 0, 10));
    EXPECT_THROW(popup.SetButtonInteractable(2, false), ArgumentOutOfRangeError);
    // The popup has two buttons, so three callbacks are refused even though all of them are empty.
    EXPECT_THROW(popup.SetButtonCallbacks({{}, {}, {}}), ArgumentOutOfRangeError);
}

TEST_F(UiWindowTests, AnOpenPopupCoversTheViewBelow) {
    int shopPressed = 0;
    Find("Canvas/Main/ShopButton").GetComponent<Button>()->OnClick.Subscribe([&shopPressed] { ++shopPressed; });
    // This first tap proves that the button works and is counted, so the unchanged count further
    // down can only come from the popup above it.
    Tap("Canvas/Main/ShopButton");
    EXPECT_EQ(shopPressed, 1);
    GetPopup("Card Popup").Show();
    application.RunFrames(1);
    Tap("Canvas/Main/ShopButton");
    EXPECT_EQ(shopPressed, 1);
}

TEST_F(UiWindowTests, LabelsAndButtonLabelsShowTheirTextsByIndex) {
    UiPopup& popup = GetPopup("Card Popup");
    auto text = [this](std::string_view path) { return Find(path).GetComponent<Text>()->GetText(); };
    popup.SetLabelTexts({"Shelter", "3/5"});
    EXPECT_EQ(text("Canvas/CardPopup/Panel/Title"), "Shelter");
    EXPECT_EQ(text("Canvas/CardPopup/Panel/Count"), "3/5");
    // Fewer texts than labels is allowed: the first label changes and the second keeps its "3/5".
    popup.SetLabelTexts({"Income"});
    EXPECT_EQ(text("Canvas/CardPopup/Panel/Title"), "Income");
    EXPECT_EQ(text("Canvas/CardPopup/Panel/Count"), "3/5");
    popup.SetButtonText(1, "120");
    EXPECT_EQ(text("Canvas/CardPopup/Panel/Button1/Label"), "120");
    popup.Show();
    Settle();
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0) << "the labels draw";

    EXPECT_THROW(popup.SetLabelTexts({"a", "b", "c"}), ArgumentOutOfRangeError);
    // Two labels make 0 and 1 the valid indices, so both -1 and 2 are just outside.
    EXPECT_THROW(popup.SetLabelText(-1, "a"), ArgumentOutOfRangeError);
    EXPECT_THROW(popup.SetLabelText(2, "a"), ArgumentOutOfRangeError);
    // Index 0 is in range for this popup, hence an error of another type than the ones above.
    EXPECT_THROW(GetPopup("Settings").SetButtonText(0, "x"), InvalidOperationError) << "that button has no label";
}

TEST_F(UiWindowTests, ContentListsKeepTheirOrder) {
    UiPopup& popup = GetPopup("Card Popup");
    ASSERT_EQ(popup.GetLabels().size(), 2u);
    EXPECT_EQ(popup.GetLabel(1).GetName(), "Count");
    // Compares addresses, so it must be the very object at that path and not one that merely has
    // the same name.
    EXPECT_EQ(&popup.GetImage(0), &Find("Canvas/CardPopup/Panel/Icon"));
    EXPECT_EQ(popup.GetButton(0).GetName(), "Button0");
    EXPECT_EQ(popup.GetButton(1).GetName(), "Button1");
    EXPECT_THROW((void)popup.GetImage(1), ArgumentOutOfRangeError);
}

TEST_F(UiWindowTests, AHiddenViewKeepsItsObjectsActiveAndTheyHearEvents) {
    UiView& shop = GetView("Shop");
    SceneObject& panel = Find("Canvas/Shop/Panel");
    ASSERT_TRUE(shop.IsHidden());
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    // The hearer is subscribed only while its object is active, so its count shows whether the
    // hidden panel was left active.
    gameEvent.Invoke();
    EXPECT_EQ(panel.GetComponent<EventHearer>()->heard, 1);

    shop.Show();
    Settle();
    shop.Hide();
    Settle();
    ASSERT_TRUE(shop.IsHidden());
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    gameEvent.Invoke();
    // Exactly 2 also rules out a second subscription, which a panel switched off and on carelessly
    // could leave behind.
    EXPECT_EQ(panel.GetComponent<EventHearer>()->heard, 2);
    // Out of sight all the same: the canvas draws nothing of a group at alpha 0.
    EXPECT_EQ(shop.GetObject().GetComponent<CanvasGroup>()->GetAlpha(), 0);
}

TEST_F(UiWindowTests, WindowsAnimateWhileTheGameStandsStill) {
    // Scaled time stands still from here on. An animation fed by it would never advance, and the
    // popup would stay in Showing.
    application.Get().GetTime().SetTimeScale(0);
    UiPopup& popup = GetPopup("Card Popup");
    popup.Show();
    Settle();
    EXPECT_TRUE(popup.IsShown());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// The index of `object` among its parent's children.
size_t SiblingIndex(const SceneObject& object) {
    // The object must have a parent, since the pointer is followed unchecked. If the object is not
    // found, the result is the number of children, one past the last index.
    auto children = object.GetParent()->GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == &object) return i;
    }
    return children.size();
}

// Builds no screens by itself, unlike the class above, so a test here has to call BuildScreens
// first.
class PopupOrderTests : public ViewsTest {};

TEST_F(PopupOrderTests, APopupOpenedOverAnotherIsDrawnOverIt) {
    BuildScreens();
    UiPopup& card = GetPopup("Card Popup");
    UiPopup& settings = GetPopup("Settings");
    // Without this starting order the final check would prove nothing, as the card would already
    // come after the settings.
    ASSERT_LT(SiblingIndex(card.GetObject()), SiblingIndex(settings.GetObject())) << "the content lists the card first";
    settings.Show();
    card.Show();
    application.RunFrames(2);
    // Siblings are drawn in order, so the popup opened last must have moved behind the other in
    // the list to appear on top.
    EXPECT_GT(SiblingIndex(card.GetObject()), SiblingIndex(settings.GetObject()));
    EXPECT_EQ(GetViews().GetTopPopup(), &card);
}

}  // namespace
}  // namespace Engine
