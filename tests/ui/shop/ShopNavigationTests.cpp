// The game scene's navigation: the main view on the head-up display, the shop and the chest view, the HUD's locked
// buttons, and the record of what is on screen after every way through them.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Gameplay::Testing {
namespace {

// Taps, raised events and the back button drive the game scene here, and each step is checked
// against the windows' state, the covered state of the main view and the navigation events that
// went out. The fixture records four kinds of event in one list, so a test can compare their exact
// order. The covered state is checked right after a press, while windows are checked only after
// time has run, because their animations need it. The chest test puts its own view into the scene
// before it raises the event that shows it.
constexpr const char* Hud = "Hud/SafeArea";

// A chest view of the test's own, as the chest screen registers itself.
constexpr std::string_view ChestView = R"({"name": "Chest",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   {"type": "UiView"}, {"type": "UiWindowRegister", "id": "Chest"}]})";

class ShopNavigationTests : public ShopFixture {
protected:
    // The base set-up has to come first, since the event bus is resolved from the game it starts.
    // Events raised during that start are therefore not in the list.
    void SetUp() override {
        ShopFixture::SetUp();
        for (auto type : {Brennic::GlobalEventType::MainViewHide, Brennic::GlobalEventType::MainViewShow,
                          Brennic::GlobalEventType::ReturnToMain, Brennic::GlobalEventType::NeedOpenSettings}) {
            // The type is captured by value, because the loop variable is gone when the event
            // arrives.
            Get<Brennic::GlobalEventsSystem>().Subscribe(type, this, [this, type] { heard.push_back(type); });
        }
    }

    [[nodiscard]] Engine::SceneObject& HudButton(std::string_view path) {
        return Find(std::string(Hud) + "/" + std::string(path));
    }
    [[nodiscard]] bool IsLocked(std::string_view path) {
        // Both signs are needed: a button that cannot be pressed and the lock as its picture. A
        // false result proves only that one of them is gone, so the tests check the new picture as
        // well.
        return !HudButton(path).GetComponent<Engine::Button>()->IsInteractable() &&
               HudButton(std::string(path) + "/Icon").GetComponent<Engine::Image>()->GetSprite() == "sprites/lock";
    }
    void AddChestView() {
        folder.Write("templates/TestChest.json", ChestView);
        // The template is loaded by its path without the file ending, and only after the file has
        // been written.
        auto source = app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/TestChest");
        (void)Engine::Instantiate(*source, &Find("Windows/Views"));
        app.RunFrames(1);
    }

    // Events in order of arrival, repeats included. A test clears the list where a new stretch
    // begins.
    std::vector<Brennic::GlobalEventType> heard;
};

TEST_F(ShopNavigationTests, TheCardsAndShopButtonsShowTheirLocksUntilTheirProgressLevels) {
    EXPECT_TRUE(IsLocked("BottomBar/CardsButton"));
    EXPECT_TRUE(IsLocked("BottomBar/ShopButton"));
    Tap(HudButton("BottomBar/ShopButton"));
    // Half a second gives a shop that did open time to leave its hidden state.
    RunFor(0.5);
    EXPECT_TRUE(Window("Shop").IsHidden()) << "a locked button cannot be pressed";

    Get<Brennic::ProgressSystem>().OpenLevel(1);
    EXPECT_FALSE(IsLocked("BottomBar/CardsButton"));
    EXPECT_EQ(HudButton("BottomBar/CardsButton/Icon").GetComponent<Engine::Image>()->GetSprite(), "sprites/cards");
    // Level 1 frees the cards alone, so this check keeps the two thresholds apart.
    EXPECT_TRUE(IsLocked("BottomBar/ShopButton"));

    Get<Brennic::ProgressSystem>().OpenLevel(2);
    EXPECT_FALSE(IsLocked("BottomBar/ShopButton"));
    EXPECT_EQ(HudButton("BottomBar/ShopButton/Icon").GetComponent<Engine::Image>()->GetSprite(), "sprites/shop");
}

TEST_F(ShopNavigationTests, TheShopOpensFromTheHudAndBothWaysOutLeaveTheMainViewCurrent) {
    OpenFeatures();
    RunFor(0.5);
    ASSERT_FALSE(MainIsHide());

    // The close button goes first and the back button second. The second round begins with the
    // same HUD button, so it also shows that the first way out left the HUD working.
    for (bool byBackButton : {false, true}) {
        heard.clear();
        Tap(HudButton("BottomBar/ShopButton"));
        EXPECT_TRUE(MainIsHide());
        RunFor(1);
        EXPECT_TRUE(Window("Shop").IsShown());
        EXPECT_TRUE(Window("Main").IsHidden());
        EXPECT_THAT(heard, testing::ElementsAre(Brennic::GlobalEventType::MainViewHide));

        if (byBackButton) {
            PressBack();
        } else {
            Tap(Find(std::string(ShopPath) + "/TitleBar/CloseButton"));
        }
        EXPECT_FALSE(MainIsHide()) << (byBackButton ? "back" : "close");
        RunFor(1);
        EXPECT_TRUE(Window("Shop").IsHidden());
        EXPECT_TRUE(Window("Main").IsShown());
        // The list was last cleared before the shop opened, so the opening's MainViewHide still
        // stands first.
        EXPECT_THAT(heard,
                    testing::ElementsAre(Brennic::GlobalEventType::MainViewHide, Brennic::GlobalEventType::ReturnToMain,
                                         Brennic::GlobalEventType::MainViewShow));
    }

    heard.clear();
    Tap(HudButton("TopBar/SettingsButton"));
    // The settings press must not count as leaving the main view, so no MainViewHide may join this
    // event.
    EXPECT_THAT(heard, testing::ElementsAre(Brennic::GlobalEventType::NeedOpenSettings));
    ExpectNoErrorsButMissingPictures();
}

TEST_F(ShopNavigationTests, AChestShowsOverWhateverIsOpenAndLeavesItCurrentWhenItCloses) {
    OpenFeatures();
    AddChestView();

    // Over the main view: the field counts as covered and a level change waits until the chest has gone.
    Raise(Brennic::GlobalEventType::GivingChest);
    RunFor(0.5);
    EXPECT_TRUE(Window("Chest").IsShown());
    EXPECT_TRUE(MainIsHide());
    Raise(Brennic::GlobalEventType::CloseGivingChestView);
    RunFor(0.5);
    EXPECT_TRUE(Window("Chest").IsHidden());
    EXPECT_FALSE(MainIsHide());
    // Nothing has cleared the list in this test, so opening the features and adding the chest view
    // must not have raised a recorded event either.
    EXPECT_THAT(heard,
                testing::ElementsAre(Brennic::GlobalEventType::MainViewHide, Brennic::GlobalEventType::ReturnToMain,
                                     Brennic::GlobalEventType::MainViewShow));

    // The main view's buttons work again.
    Tap(HudButton("BottomBar/ShopButton"));
    RunFor(1);
    ASSERT_TRUE(Window("Shop").IsShown());

    // Over the shop: the shop stays open and current beneath it, and its close button still leads home.
    Raise(Brennic::GlobalEventType::GivingChest);
    RunFor(0.5);
    Raise(Brennic::GlobalEventType::CloseGivingChestView);
    RunFor(0.5);
    EXPECT_TRUE(Window("Shop").IsShown());
    // Closing the chest must not lead to the main view here, as it did above when nothing else was
    // open.
    EXPECT_TRUE(MainIsHide());
    Tap(Find(std::string(ShopPath) + "/TitleBar/CloseButton"));
    RunFor(1);
    EXPECT_FALSE(MainIsHide());
    EXPECT_TRUE(Window("Main").IsShown());
    ExpectNoErrorsButMissingPictures();
}

}  // namespace
}  // namespace Gameplay::Testing
