// The factory popups behind the head office's automation button in the real game: which of the two comes up for
// the shelter card as it stands, what they say, and that the card's step and the automation are each bought once.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cards/CardsController.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/settings/CardsBalanceSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/views/UiPopup.h"
#include "engine/views/ViewManager.h"
#include "field/mines/MineState.h"
#include "ui/field/HeadOfficeFixture.h"
#include "ui/popups/CardTilesContent.h"
#include "ui/popups/MineAutomatizationPopup.h"
#include "ui/windows/CurrentUiWindow.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One class drives both popups, and these names tell them apart: the first sells the card's step,
// the second the automation itself.
constexpr std::string_view Upgrade = MineAutomatizationPopup::POPUP_NAME_UPGRADE;
constexpr std::string_view Automate = MineAutomatizationPopup::POPUP_NAME_AUTOMATE;

// Made before the game that reads it.
struct CardTilesFolder {
    ::Testing::ScratchFolder content;
};

// Base classes are built in the order they are listed, so the scratch folder exists before the
// game's fixture reads from it. It is also destroyed after the fixture. Changing the order of the
// bases would break both.
class MineAutomatizationPopupTests : private CardTilesFolder, public HeadOfficeFixture {
protected:
    // The copy is filled and its path returned before the fixture's constructor runs, so the game
    // starts on the finished content.
    MineAutomatizationPopupTests() : HeadOfficeFixture(CopyContentWithCardTiles(content.GetPath())) {}

    // Looked up by name at each call and dereferenced unchecked, so the popup must be registered
    // even while it is hidden.
    static Engine::UiPopup& Popup(std::string_view name) { return *Engine::ViewManager::Get().FindPopup(name); }
    // The text component may sit below the label object and may be inactive, so the search covers
    // children and hidden ones.
    static std::string Label(std::string_view popup, int index) {
        return Popup(popup).GetLabel(index).GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    void Settle() { driver.Wait(1.5); }
    // The live list and not a copy, so it must be asked again or read after Settle to show the
    // latest state.
    const std::vector<std::string>& Listed() { return Get<CurrentUiWindow>().GetPopups(); }
    // Built from the game's own balance settings, so the expected factor follows the content. A
    // multiplier of 2 gives "x2", and larger ones are shortened as on the popup.
    std::string Factor(int tier) {
        return "x" + Utilities::BigIntegerExtensions::ToShortString(Brennic::BigInteger(
                         Get<CardsBalanceSettings>().GetCardMultiplierValue(CardType::Shelter, tier)));
    }
};

TEST_F(MineAutomatizationPopupTests, TheShelterWithoutItsCardOffersOnlyToCloseAndNamesTheShelter) {
    driver.Click("Automate");
    Settle();
    ASSERT_TRUE(Popup(Automate).IsShown());
    EXPECT_TRUE(Popup(Upgrade).IsHidden());
    EXPECT_EQ(Label(Automate, 0), "Automate Shelter") << "the shelter yields no resource to name";
    EXPECT_EQ(Label(Automate, 1), "Level 1");
    // Without the card there is no effect to show and nothing to buy: both images and the buying
    // button are off, and only button 2 is left.
    EXPECT_FALSE(Popup(Automate).GetImage(1).IsActiveSelf());
    EXPECT_FALSE(Popup(Automate).GetImage(2).IsActiveSelf());
    EXPECT_FALSE(Popup(Automate).GetButton(1).IsActiveSelf());
    EXPECT_TRUE(Popup(Automate).GetButton(2).IsActiveSelf());
    EXPECT_THAT(Listed(), ElementsAre(std::string(Automate)));

    driver.Click("Button2");
    Settle();
    EXPECT_THAT(Listed(), IsEmpty());
    // Closing the popup must not automate anything.
    EXPECT_FALSE(Bus().GetState()->GetAutomated());
}

TEST_F(MineAutomatizationPopupTests, TheCardsStepIsBoughtOnceThenThePairTurnsToAutomationWhichTheNextPressBuys) {
    // The copies and Pills match the price of one step exactly, 2 and 15, so a step paid for once
    // leaves no Pills behind.
    Get<CardsController>().AddCards(CardType::Shelter, 2);
    Get<UpgradeCurrencySystem>().Add(15);
    driver.Click("Automate");
    Settle();
    ASSERT_TRUE(Popup(Upgrade).IsShown());
    EXPECT_EQ(Label(Upgrade, 0), "Automate Shelter");
    // The two factors are the card's effect before and after the step, at tiers 0 and 1.
    EXPECT_EQ(Label(Upgrade, 2), Factor(0));
    EXPECT_EQ(Label(Upgrade, 3), Factor(1));
    EXPECT_EQ(Label(Upgrade, 4), "2");
    EXPECT_EQ(Label(Upgrade, 5), "15");
    EXPECT_TRUE(Popup(Upgrade).GetImage(1).IsActiveSelf());
    EXPECT_FALSE(Popup(Upgrade).GetImage(2).IsActiveSelf());

    driver.Click("Button1");
    // A second tap while the popup leaves finds nothing to press, or presses nothing that pays.
    try {
        driver.Click("Button1");
    } catch (const std::exception&) {
    }
    // Read before Settle, so the step has to be paid within the press and not when the popup has
    // gone.
    EXPECT_EQ(Get<CardsController>().GetCardData(CardType::Shelter)->CurrentTier, 1);
    EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 0);
    // During this wait the upgrade popup leaves and the automation popup takes its place without
    // another click on the office's button.
    Settle();
    ASSERT_TRUE(Popup(Automate).IsShown()) << "the card has the tier needed now";
    EXPECT_TRUE(Popup(Upgrade).IsHidden());
    EXPECT_TRUE(Popup(Automate).GetImage(2).IsActiveSelf());
    EXPECT_TRUE(Popup(Automate).GetButton(1).IsActiveSelf());
    EXPECT_FALSE(Popup(Automate).GetButton(2).IsActiveSelf());
    // Only the popup now on screen is listed, so the one it replaced has taken its name out.
    EXPECT_THAT(Listed(), ElementsAre(std::string(Automate)));

    // The same button name now belongs to the other popup, so this press buys the automation where
    // the first one bought the card's step.
    driver.Click("Button1");
    Settle();
    EXPECT_TRUE(Bus().GetState()->GetAutomated());
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(MineAutomatizationPopupTests, ACardThatHasTheTierAlreadyOpensTheAutomationAtOnceAndTheBackButtonCloses) {
    Get<CardsController>().AddCards(CardType::Shelter, 2);
    Get<UpgradeCurrencySystem>().Add(15);
    // The step is taken through the controller, so the tier is already there the first time a
    // popup is opened and the upgrade popup is passed over.
    Get<CardsController>().IncreasingTier(CardType::Shelter);
    driver.Click("Automate");
    Settle();
    ASSERT_TRUE(Popup(Automate).IsShown());
    EXPECT_TRUE(Popup(Automate).GetButton(1).IsActiveSelf());
    // The automation could be bought at this point, which makes the check below show that leaving
    // does not buy it.
    driver.Back();
    Settle();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(Bus().GetState()->GetAutomated()) << "the back button closes, as button 0 does";
}

}  // namespace
}  // namespace Gameplay::Testing
