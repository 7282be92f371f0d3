/*
 * Tests the manager that finds windows by name, keeps the list of open popups and hands the back
 * button to the topmost one. The tests act through the manager or through a popup itself, then
 * compare the window's state with the manager's list, since both must agree. Back presses travel
 * as input events through a real frame, not as direct calls.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ViewsTestFixture.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

class ViewManagerTests : public ViewsTest {
protected:
    void SetUp() override { BuildScreens(); }
};

// One row of the table below: a call by name, and the window and state it should lead to. The
// state is not read when the window is null.
struct NamedOperation {
    const char* name;
    std::function<void(ViewManager&)> operation;
    const char* window;  // null: the operation fails for want of the window
    WindowState state;
};

TEST_F(ViewManagerTests, NamedOperationsReachExactlyTheWindowOfThatName) {
    // The rows share one set of screens and run in this order with no frame between them. The shop
    // must therefore be hidden by the first row before the second shows it, and a started
    // animation is still in Showing or Hiding when it is checked.
    const NamedOperation cases[] = {
        {"hide a hidden view", [](ViewManager& views) { views.HideView("Shop"); }, "Shop", WindowState::Hidden},
        {"show a view", [](ViewManager& views) { views.ShowView("Shop"); }, "Shop", WindowState::Showing},
        {"hide a view", [](ViewManager& views) { views.HideView("Main"); }, "Main", WindowState::Hiding},
        {"show a popup", [](ViewManager& views) { views.ShowPopup("Card Popup"); }, "Card Popup", WindowState::Showing},
        {"hide a hidden popup", [](ViewManager& views) { views.HidePopup("Settings"); }, "Settings",
         WindowState::Hidden},
        {"a popup is no view", [](ViewManager& views) { views.ShowView("Card Popup"); }, nullptr, {}},
        {"a view is no popup", [](ViewManager& views) { views.HidePopup("Main"); }, nullptr, {}},
        {"names are exact", [](ViewManager& views) { views.ShowPopup("card popup"); }, nullptr, {}},
        {"the popup's name, not its object's", [](ViewManager& views) { views.ShowPopup("CardPopup"); }, nullptr, {}},
    };
    for (const NamedOperation& test : cases) {
        SCOPED_TRACE(test.name);
        if (!test.window) {
            // A wrong kind, a wrong case and an object's name all fail in the same way as a name
            // that does not exist.
            EXPECT_THROW(test.operation(GetViews()), MissingKeyError);
            continue;
        }
        test.operation(GetViews());
        UiWindow* window = GetViews().FindWindow(test.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetState(), test.state);
    }

    EXPECT_EQ(GetViews().FindPopup("Card Popup"), Find("Canvas/CardPopup").GetComponent<UiPopup>());
    EXPECT_EQ(GetViews().FindView("Shop"), Find("Canvas/Shop").GetComponent<UiView>());
    EXPECT_EQ(GetViews().FindPopup("Settings")->GetName(), "Settings") << "the object's name when none is given";
    // The finders answer null for an unknown name, where the operations above throw.
    EXPECT_EQ(GetViews().FindView("Card Popup"), nullptr);
    EXPECT_EQ(GetViews().FindPopup("Card"), nullptr);
}

TEST_F(ViewManagerTests, TheBackButtonClosesTheTopPopupOnly) {
    UiPopup& settings = GetPopup("Settings");
    UiPopup& card = GetPopup("Card Popup");
    int declined = 0;
    // The back button only runs this callback; the card closes because the callback hides it.
    card.SetButtonCallbacks({[&] {
        ++declined;
        card.Hide();
    }});
    settings.Show();
    card.Show();
    // The list runs from the bottom popup to the top one, in the order they were shown.
    EXPECT_THAT(GetViews().GetOpenPopups(), testing::ElementsAre(&settings, &card));
    Settle();

    // The card popup answers with its button 0, as if the player pressed it.
    PressBack();
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(card.GetState(), WindowState::Hiding);
    EXPECT_EQ(settings.GetState(), WindowState::Shown);
    // The card has left the list while it is still hiding, so the next back press goes to the
    // settings at once.
    EXPECT_THAT(GetViews().GetOpenPopups(), testing::ElementsAre(&settings));

    // The settings popup has no back button: it hides.
    PressBack();
    EXPECT_EQ(settings.GetState(), WindowState::Hiding);
    EXPECT_TRUE(GetViews().GetOpenPopups().empty());
    EXPECT_EQ(GetViews().GetTopPopup(), nullptr);

    // Nothing open, no graph: nothing happens.
    PressBack();
    Settle();
    EXPECT_TRUE(GetView("Main").IsShown());
    // The later presses did not reach the card's callback again.
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

TEST_F(ViewManagerTests, ABackButtonThatCannotBePressedKeepsThePopupOpen) {
    UiPopup& card = GetPopup("Card Popup");
    card.Show();
    Settle();
    // Button 0 is the card's back button. The press is neither turned into a plain hide nor passed
    // on.
    card.SetButtonInteractable(0, false);
    PressBack();
    EXPECT_TRUE(card.IsShown());
    EXPECT_EQ(GetViews().GetTopPopup(), &card);
}

TEST_F(ViewManagerTests, TheTutorialCanHoldTheBackButton) {
    UiPopup& settings = GetPopup("Settings");
    settings.Show();
    Settle();
    GetViews().SetBackButtonEnabled(false);
    EXPECT_FALSE(GetViews().IsBackButtonEnabled());
    PressBack();
    Settle();
    // The press made while the button was held is dropped, not kept for later: the popup closes
    // only on the new press below.
    EXPECT_TRUE(settings.IsShown());

    GetViews().SetBackButtonEnabled(true);
    PressBack();
    EXPECT_EQ(settings.GetState(), WindowState::Hiding);
}

TEST_F(ViewManagerTests, AWindowThatIsDestroyedLeavesTheManager) {
    UiPopup& card = GetPopup("Card Popup");
    card.Show();
    // The card is destroyed while open and without a hide, so the manager has to drop it from both
    // its names and its open list.
    card.GetObject().Destroy();
    application.RunFrames(1);
    EXPECT_EQ(GetViews().FindPopup("Card Popup"), nullptr);
    EXPECT_TRUE(GetViews().GetOpenPopups().empty());
    // A back press now would reach the destroyed card if the manager still held it.
    PressBack();
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Engine
