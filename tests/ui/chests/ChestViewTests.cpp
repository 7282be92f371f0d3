// The chest view of the real game's scene: the closed chest and its content laid out on a grant, the two taps that
// open it and let it go, the taps that come while it opens, the chests granted while one is on screen, and the flag
// that holds a building's flow until the last of them has gone.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/chests/ChestController.h"
#include "data/chests/ChestData.h"
#include "data/content/ContainerVisualizationSettings.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cards/CardsScreensFixture.h"
#include "ui/chests/ChestElement.h"
#include "ui/chests/ChestViewController.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;

// Follows a chest from its grant to the moment its view has gone. A reward reaches the view
// controller, which lays the chest out and raises GivingChest; the fixture answers by showing the
// view. One tap opens the chest, a later one raises CloseGivingChestView, and the fixture hides
// the view. Only when it is hidden does the next waiting chest take its place or the in-process
// flag clear. StartWithViews must run before a grant, or no one answers these events, and RunFor
// supplies the time the animations need.
class ChestViewTests : public CardsScreensTest {
protected:
    [[nodiscard]] Engine::SceneObject& GetViewObject() { return GetView(ChestViewName).GetObject(); }
    [[nodiscard]] ChestViewController& GetController() { return *GetViewObject().GetComponent<ChestViewController>(); }
    [[nodiscard]] Engine::Text& TextAt(const char* path) {
        return *GetViewObject().FindChild(path)->GetComponent<Engine::Text>();
    }
    [[nodiscard]] Engine::Button& GetButton() {
        return *GetViewObject().FindChild("Button0")->GetComponent<Engine::Button>();
    }
    // A press of the view's button as the player makes it, when it can be pressed.
    void Tap() {
        // Invoke calls the handlers directly, so the check for a pressable button has to be made
        // here. Without it, a tap on a disabled button would still reach the view.
        if (GetButton().IsInteractable()) GetButton().OnClick.Invoke();
    }
    // Raises the reward event with content chosen by the test, so pills, copies and rows can be
    // checked against known numbers. The queue test uses GiveChest instead, where only the order
    // of the chests matters.
    void Grant(ChestType type, int pills, const std::vector<ChestData::Card>& cards) {
        Get<ChestController>().OnChestRewarded.Invoke(ChestData(pills, cards, type));
    }
    // The cells of each row: "Pills" or the card's name.
    [[nodiscard]] std::vector<std::vector<std::string>> Rows() {
        std::vector<std::vector<std::string>> rows;
        for (const auto& line : GetController().GetContentLines()) {
            auto& row = rows.emplace_back();
            for (const auto& cell : line->GetChildren()) {
                // The search goes through the whole cell, since the card tile may sit below it. A
                // cell with no CardElement is taken for the Pills cell.
                auto* card = cell->GetComponentInChildren<CardElement>();
                row.push_back(card ? Brennic::DescribeMember(card->GetType()) : "Pills");
            }
        }
        return rows;
    }
    [[nodiscard]] bool InProcess() { return Get<ChestController>().IsGivingChestInProcess(); }
};

TEST_F(ChestViewTests, AGrantedChestIsLaidOutClosedWithItsPillsFirstAndItsCardsThreeToARow) {
    StartWithViews();
    Get<CardsController>().OpenCard(CardType::Water);
    // One Pills cell and two cards make three cells; the copies, 3 and 1, take no cells of their
    // own. No time runs before the checks that follow, so the flag, the event and the layout must
    // all be in place when the grant returns.
    Grant(ChestType::Chest2, 17, {{CardType::Water, 3}, {CardType::Shelter, 1}});
    EXPECT_TRUE(InProcess());
    EXPECT_THAT(raised, ElementsAre("GivingChest"));
    ChestViewController& view = GetController();
    EXPECT_EQ(view.GetCurrentStep(), 0);
    EXPECT_EQ(TextAt("Stage/Description").GetText(),
              Get<ContainerVisualizationSettings>().GetDescription(ChestType::Chest2));
    // The closed state: the description and the tap hint are opaque and the summary is
    // transparent. Opening turns all three round.
    EXPECT_FLOAT_EQ(TextAt("Stage/Description").GetColour().a, 1);
    EXPECT_FLOAT_EQ(TextAt("Stage/TapToOpen").GetColour().a, 1);
    EXPECT_FLOAT_EQ(TextAt("Stage/Summary").GetColour().a, 0);
    EXPECT_EQ(GetViewObject().FindChild("Stage/Chest")->GetComponent<Engine::Image>()->GetSprite(),
              Get<ContainerVisualizationSettings>().GetSpriteForGiving(ChestType::Chest2));
    auto& content = *GetViewObject().FindChild("Stage/Content")->GetComponent<Engine::CanvasGroup>();
    // The content is already built while the chest is closed, but it is transparent and at its
    // starting scale. The opening only has to bring both values to 1.
    EXPECT_FLOAT_EQ(content.GetAlpha(), 0);
    EXPECT_FLOAT_EQ(content.GetObject().GetTransform().GetLocalScale().x, ChestViewController::ContentStartScale);
    // Three elements fill the first row; no empty row is left after them.
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"Pills", "Water", "Shelter"}}));
    auto* first = view.GetContentLines()[0]->GetChildren()[0]->GetComponent<ChestElement>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().FindChild("Card/PillsTile/Face/Count")->GetComponent<Engine::Text>()->GetText(),
              "+17");
    EXPECT_FALSE(first->GetObject().FindChild("Count")->IsActiveSelf()) << "the Pills cell has no copies line";
    Engine::SceneObject& water = *view.GetContentLines()[0]->GetChildren()[1];
    EXPECT_EQ(water.FindChild("Count/Text")->GetComponent<Engine::Text>()->GetText(), "x3");
    EXPECT_FALSE(water.GetComponentInChildren<Engine::Button>()->IsInteractable()) << "the content is not pressed";

    RunFor(0.6);
    EXPECT_TRUE(GetView(ChestViewName).IsShown());
    // The next chest lays out anew: four elements take two rows.
    Tap();
    // The opening has to finish before the second tap, which would otherwise be ignored. The next
    // test finds it over 0.65 s after the first tap, so 0.7 s is enough.
    RunFor(0.7);
    Tap();
    RunFor(0.6);
    Get<CardsController>().OpenCard(CardType::Food);
    // Pills and three cards make four cells, so the fourth starts a second row: Pills, Water and
    // Food, then Shelter alone.
    Grant(ChestType::Chest1, 5, {{CardType::Water, 1}, {CardType::Food, 2}, {CardType::Shelter, 1}});
    RunFor(0.05);
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"Pills", "Water", "Food"}, {"Shelter"}}));
    // The last chest was left at step 1 with its hint faded out; a new layout has to reset both.
    EXPECT_EQ(GetController().GetCurrentStep(), 0);
    EXPECT_FLOAT_EQ(TextAt("Stage/TapToOpen").GetColour().a, 1);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(ChestViewTests, TheFirstTapOpensTheChestTapsWhileItOpensDoNothingAndTheSecondLetsTheViewGo) {
    StartWithViews();
    Grant(ChestType::Chest1, 12, {{CardType::Water, 2}});
    RunFor(0.6);
    ChestViewController& view = GetController();
    Engine::SceneObject& chest = *GetViewObject().FindChild("Stage/Chest");
    // The target is read from a marker object in the scene, so moving the marker in the layout
    // does not break the test.
    const glm::vec3 finish = GetViewObject().FindChild("Stage/ChestFinish")->GetTransform().GetLocalPosition();

    Tap();
    EXPECT_TRUE(view.IsLocked());
    // Taps land at about 0.1 to 0.5 s into the opening. Each must be dropped, neither moving the
    // step on nor being kept for later.
    for (int tap = 0; tap < 5; ++tap) {
        RunFor(0.1);
        Tap();
        EXPECT_EQ(view.GetCurrentStep(), 0) << "still opening after " << (tap + 1) * 0.1 << " s";
    }
    EXPECT_THAT(raised, ElementsAre("GivingChest")) << "no tap during the opening closes the view";
    // Brings the time since the first tap to about 0.65 s, past the end of the opening.
    RunFor(0.15);
    EXPECT_EQ(view.GetCurrentStep(), 1);
    EXPECT_FALSE(view.IsLocked());
    EXPECT_NEAR(chest.GetTransform().GetLocalPosition().y, finish.y, 0.5f) << "the chest made room for its content";
    EXPECT_FLOAT_EQ(TextAt("Stage/Description").GetColour().a, 0);
    EXPECT_FLOAT_EQ(TextAt("Stage/TapToOpen").GetColour().a, 0);
    EXPECT_FLOAT_EQ(TextAt("Stage/Summary").GetColour().a, 1);
    auto& content = *GetViewObject().FindChild("Stage/Content")->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(content.GetAlpha(), 1);
    EXPECT_FLOAT_EQ(content.GetObject().GetTransform().GetLocalScale().x, 1);

    Tap();
    // The closing tap disables the button at once, so the third tap is dropped and only one close
    // event is recorded. A second one would ask the navigation to hide a view that is already
    // going.
    EXPECT_FALSE(GetButton().IsInteractable());
    Tap();
    EXPECT_THAT(raised, ElementsAre("GivingChest", "CloseGivingChestView"));
    EXPECT_TRUE(InProcess()) << "until the view has gone";
    RunFor(0.6);
    EXPECT_TRUE(GetView(ChestViewName).IsHidden());
    EXPECT_FALSE(InProcess());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

// A second chest used to replace the first on screen, or to leave the flag set for good.
TEST_F(ChestViewTests, ChestsGrantedWhileOneIsOnScreenAreEachShownInTurnAndTheFlagClearsAfterTheLast) {
    StartWithViews();
    Get<CardsController>().OpenCard(CardType::Water);
    auto& chests = Get<ChestController>();
    (void)chests.GiveChest(ChestType::Chest1, false, 0);
    RunFor(0.6);
    // Starts the opening, so that the next two chests arrive in the middle of it.
    Tap();
    (void)chests.GiveChest(ChestType::Chest2, false, 0);
    (void)chests.GiveChest(ChestType::Chest3, false, 0);
    // The chest on screen is not counted: three were given and two wait.
    EXPECT_EQ(GetController().GetWaitingCount(), 2u);
    EXPECT_EQ(TextAt("Stage/Description").GetText(),
              Get<ContainerVisualizationSettings>().GetDescription(ChestType::Chest1))
        << "the chest on screen stays";
    // A waiting chest raises its event only when its turn comes, so there is still a single
    // GivingChest.
    EXPECT_THAT(raised, ElementsAre("GivingChest"));

    // Each pass begins with the current chest tapped once. The first wait lets it finish opening,
    // the tap closes it, and the second wait covers both the hide and the next show. The last tap
    // starts opening the chest just shown, which is the state the next pass, or the code after the
    // loop, expects.
    for (ChestType next : {ChestType::Chest2, ChestType::Chest3}) {
        RunFor(0.7);
        Tap();
        RunFor(0.7);
        EXPECT_TRUE(InProcess()) << "a chest still waits";
        EXPECT_EQ(TextAt("Stage/Description").GetText(), Get<ContainerVisualizationSettings>().GetDescription(next));
        EXPECT_EQ(GetController().GetCurrentStep(), 0);
        EXPECT_TRUE(GetView(ChestViewName).IsShown()) << "shown again for the next chest";
        Tap();
    }
    // Chest3 got its opening tap at the end of the loop; this wait and tap let it go, and with
    // nothing left waiting the flag can clear.
    RunFor(0.7);
    Tap();
    RunFor(0.7);
    EXPECT_TRUE(GetView(ChestViewName).IsHidden());
    EXPECT_FALSE(InProcess());
    // Shows and closes alternate strictly, one pair for each of the three chests. Two GivingChest
    // entries in a row would mean that a chest had replaced another on screen.
    EXPECT_THAT(raised, ElementsAre("GivingChest", "CloseGivingChestView", "GivingChest", "CloseGivingChestView",
                                    "GivingChest", "CloseGivingChestView"));
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

// Without its settings row the view cannot be built; nothing may wait for it then.
TEST_F(ChestViewTests, AChestThatCannotBeLaidOutIsLoggedAndSkippedAndHoldsNothingBack) {
    // Written before the game starts, so that the game loads these settings. They have rows for
    // Chest1 only, which leaves Chest4 without a sprite or a description.
    folder.Write("Settings/ContainerVisualizationSettings.json", R"({
        "_spritesForGiving": [{"Type": "Chest1", "Sprite": "sprites/chest_1"}],
        "_spritesForPopup": [{"Type": "Chest1", "Sprite": "sprites/chest_1"}],
        "_descriptions": [{"Type": "Chest1", "Description": "Supply Box"}]})");
    StartWithViews();
    // The failure has to come before GivingChest is raised and must leave the flag clear, or
    // whatever waits for the flag would never go on.
    Grant(ChestType::Chest4, 60, {});
    EXPECT_FALSE(InProcess());
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(app.GetLog().GetErrorCount(), 1);
    EXPECT_TRUE(app.GetLog().Contains("[ChestView] - The chest Chest4 cannot be shown"));

    // The skipped chest must not block later ones. Chest1 has its rows and is shown, and the error
    // count stays at 1.
    Grant(ChestType::Chest1, 10, {});
    EXPECT_TRUE(InProcess());
    EXPECT_EQ(TextAt("Stage/Description").GetText(), "Supply Box");
    EXPECT_EQ(app.GetLog().GetErrorCount(), 1);
}

}  // namespace
}  // namespace Gameplay::Testing
