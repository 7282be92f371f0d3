// The card popup over the game's cards and currencies: what it shows of a card in each state, and where its upgrade
// button leads when the step can be paid, when Pills are short (on through the two "not enough" popups) and when
// copies are short.
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/views/UiPopup.h"
#include "ui/cards/CardElement.h"
#include "ui/popups/PopupsFixture.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view Card = CardPopup::POPUP_NAME;
constexpr std::string_view Conversion = NotEnoughUpgradeCurrencyPopup::POPUP_NAME;
constexpr std::string_view Banknotes = NotEnoughHardCurrencyPopup::POPUP_NAME;
// Green marks a price that the player can pay and red one that is short. The copies and the Pills
// are coloured independently.
const glm::vec4 Enough{0, 1, 0, 1};
const glm::vec4 NotEnough{1, 0, 0, 1};

// Three popups form a chain here: the card's upgrade button leads to the offer of missing Pills,
// and that leads to the popup for missing banknotes. On the card, labels 4 and 5 are the present
// and the next effect, and labels 7 and 8 the copies and Pills of the step. Button 1 pays for the
// step and button 2 appears only for a card not found.
class CardPopupTests : public PopupsFixture {
protected:
    void SetUp() override { Start(); }

    // The card as a tile asks for it, once the popup has settled.
    void Show(CardType type) {
        // Tests that need to act before the popup has settled call this themselves instead of
        // Show.
        Get<CardsController>().OnNeedShowCardInfo(type);
        Settle();
    }
    // Collects every tile under the popup's third image, hidden ones included, so a tile left
    // behind by an earlier showing raises the count.
    [[nodiscard]] std::vector<CardElement*> Tiles() {
        std::vector<CardElement*> tiles;
        Popup(Card).GetImage(2).GetComponentsInChildren(tiles, true);
        return tiles;
    }
    // A reference into the controller's own data, so each call after a step sees the new tier and
    // number. The card must have a record, as the pointer is not checked.
    [[nodiscard]] const CardsDataElement& Water() { return *Get<CardsController>().GetCardData(CardType::Water); }
    // The address of the counter identifies the subscriber and the handler writes through a
    // reference, so the counter must outlive every event of this type.
    void Hear(Brennic::GlobalEventType type, int& count) {
        Get<Brennic::GlobalEventsSystem>().Subscribe(type, &count, [&count] { ++count; });
    }
};

TEST_F(CardPopupTests, TheEffectOfEachKindOfCardReadsByWhatItDoes) {
    // One example for each way of writing an effect: a factor, a shortened factor, a percentage, a
    // time taken off and a number added. The text is asked for directly, without showing the
    // popup.
    const std::vector<std::tuple<CardType, int, std::string>> cases = {{CardType::Water, 1, "x2"},
                                                                       {CardType::Water, 2, "x1.5 M"},
                                                                       {CardType::PowerPlant, 1, "+10%"},
                                                                       {CardType::CharactersTime, 2, "-12m"},
                                                                       {CardType::CharactersLimit, 2, "+3"}};
    for (const auto& [type, tier, text] : cases)
        EXPECT_EQ(Get<CardPopup>().GetMultiplier(type, tier), text) << Brennic::DescribeMember(type) << " " << tier;
}

TEST_F(CardPopupTests, ACardNotFoundShowsItsStoryAndOnlyTheButtonThatCloses) {
    // Opening makes the card known without giving a copy, so the tile still counts it as not
    // found.
    Get<CardsController>().OpenCard(CardType::Water);
    Show(CardType::Water);

    EXPECT_EQ(Label(Card, 0), "Uncommon");
    EXPECT_EQ(Label(Card, 1), "Deep Well");
    EXPECT_EQ(Label(Card, 2), "A well.");
    EXPECT_FALSE(ImageShown(Card, 1)) << "no effect for a card not found";
    EXPECT_FALSE(ImageShown(Card, 0));
    EXPECT_FALSE(LabelShown(Card, 4));
    EXPECT_FALSE(LabelShown(Card, 6));
    EXPECT_FALSE(ButtonShown(Card, 1));
    EXPECT_TRUE(ButtonShown(Card, 2));
    // Guards the two lines below, which take the first tile by index.
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0]->GetType(), CardType::Water);
    EXPECT_EQ(Tiles()[0]->GetState(), CardElementState::NotFound);
    EXPECT_THAT(Listed(), ElementsAre(std::string(Card)));

    Press(Card, 2);
    Settle();
    EXPECT_TRUE(Popup(Card).IsHidden());
    EXPECT_FALSE(Get<CurrentUiWindow>().MainIsHide());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardPopupTests, AStepPaidInFullRaisesTheTierOnceAndReplaysThePopupUpToTheMaximum) {
    // Exactly enough for both steps: 2 and 4 copies make 6, and 20 and 40 Pills make 60. Any
    // double payment would leave the second step short.
    Get<CardsController>().AddCards(CardType::Water, 6);
    Get<UpgradeCurrencySystem>().Add(60);
    Show(CardType::Water);
    EXPECT_EQ(Label(Card, 3), "Water output");
    EXPECT_EQ(Label(Card, 4), "x1");
    EXPECT_EQ(Label(Card, 5), "x2");
    EXPECT_EQ(Label(Card, 7), "2");
    EXPECT_EQ(Label(Card, 8), "20");
    EXPECT_EQ(LabelColour(Card, 7), Enough);
    EXPECT_EQ(LabelColour(Card, 8), Enough);
    EXPECT_TRUE(ButtonShown(Card, 1));
    EXPECT_FALSE(ButtonShown(Card, 2));

    // A second tap lands while the popup hides to replay: it must not pay again.
    Press(Card, 1);
    Press(Card, 1);
    // Checked before the popup settles. One payment leaves 6 - 2 = 4 copies and 60 - 20 = 40
    // Pills, and raises the tier by one.
    EXPECT_EQ(Water().CurrentTier, 1);
    EXPECT_EQ(Water().CurrentNumber, 4);
    EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 40);
    Settle();
    ASSERT_TRUE(Popup(Card).IsShown()) << "the popup comes back with the new tier";
    EXPECT_EQ(Label(Card, 4), "x2");
    EXPECT_EQ(Label(Card, 5), "x1.5 M");
    EXPECT_EQ(Label(Card, 7), "4");
    EXPECT_EQ(Label(Card, 8), "40");
    EXPECT_THAT(Listed(), ElementsAre(std::string(Card)));
    EXPECT_EQ(Tiles().size(), 1u) << "the old tile went";

    Press(Card, 1);
    Settle();
    EXPECT_EQ(Water().CurrentTier, 2);
    EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 0);
    // At the maximum there is no next effect, so label 5 takes over the present one and label 4 is
    // hidden.
    EXPECT_EQ(Label(Card, 5), "x1.5 M") << "the current effect at the maximum";
    EXPECT_TRUE(LabelShown(Card, 6));
    EXPECT_FALSE(LabelShown(Card, 4));
    EXPECT_FALSE(ImageShown(Card, 0));
    EXPECT_TRUE(ImageShown(Card, 1));
    EXPECT_FALSE(ButtonShown(Card, 1));
    // The button that closes is for cards not found only, so at the maximum the test leaves with
    // the back button.
    EXPECT_FALSE(ButtonShown(Card, 2));

    PressBack();
    Settle();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardPopupTests, PillsShortLeadToTheirPriceAndBanknotesShortOnToTheShopWithNothingSpent) {
    Get<CardsController>().AddCards(CardType::Water, 2);
    // The step costs 20 Pills, so 16 are missing. They cost 2 banknotes and the player has 1,
    // which makes both currencies fall short in turn.
    Get<UpgradeCurrencySystem>().Add(4);
    Get<HardCurrencySystem>().Add(1);
    int shop = 0;
    Hear(Brennic::GlobalEventType::NeedMoreHardCurrency, shop);
    Show(CardType::Water);
    EXPECT_EQ(LabelColour(Card, 7), Enough);
    EXPECT_EQ(LabelColour(Card, 8), NotEnough);

    Press(Card, 1);
    Settle();
    EXPECT_TRUE(Popup(Card).IsHidden());
    ASSERT_TRUE(Popup(Conversion).IsShown());
    EXPECT_EQ(Label(Conversion, 0), "16") << "Pills missing";
    EXPECT_EQ(Label(Conversion, 1), "2") << "banknotes, rounded up";

    Press(Conversion, 1);
    Settle();
    EXPECT_TRUE(Popup(Conversion).IsHidden());
    ASSERT_TRUE(Popup(Banknotes).IsShown());
    Press(Banknotes, 1);
    Settle();
    // The counter also shows that the event was sent once and not again by another popup in the
    // chain.
    EXPECT_EQ(shop, 1);
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(Get<CurrentUiWindow>().MainIsHide());
    // The copies, Pills and banknotes stand as they were given, because no popup on the way took a
    // part payment.
    EXPECT_EQ(Water().CurrentTier, 0);
    EXPECT_EQ(Water().CurrentNumber, 2);
    EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 4);
    EXPECT_EQ(Get<HardCurrencySystem>().Get(), 1);
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardPopupTests, BanknotesEnoughBuyExactlyTheMissingPillsOnceAndTheStepIsLeftToThePlayer) {
    Get<CardsController>().AddCards(CardType::Water, 2);
    Get<UpgradeCurrencySystem>().Add(4);
    Get<HardCurrencySystem>().Add(5);
    Show(CardType::Water);
    Press(Card, 1);
    Settle();
    Press(Conversion, 1);
    // A second tap on the purchase. Paid twice, it would leave 36 Pills and 1 banknote.
    Press(Conversion, 1);
    Settle();
    // 4 + 16 = 20: although the price is rounded up to whole banknotes, the player gets only the
    // Pills that were missing. The banknotes go from 5 to 3.
    EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 20);
    EXPECT_EQ(Get<HardCurrencySystem>().Get(), 3);
    // Buying Pills does not carry on into the upgrade, so the tier is still 0.
    EXPECT_EQ(Water().CurrentTier, 0);
    EXPECT_TRUE(Popup(Banknotes).IsHidden());
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(CardPopupTests, CopiesShortOpenTheShopAndClose) {
    // One copy where the step needs two, with more than enough Pills, so that only the copies can
    // stop it.
    Get<CardsController>().AddCards(CardType::Water, 1);
    Get<UpgradeCurrencySystem>().Add(100);
    int shop = 0;
    Hear(Brennic::GlobalEventType::OpenShop, shop);
    Show(CardType::Water);
    EXPECT_EQ(LabelColour(Card, 7), NotEnough);
    Press(Card, 1);
    Settle();
    EXPECT_EQ(shop, 1);
    EXPECT_TRUE(Popup(Card).IsHidden());
    EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 100);
    EXPECT_EQ(Water().CurrentNumber, 1);
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(CardPopupTests, AnotherCardAskedForWhileOneIsOnScreenReplacesItWithOneListing) {
    Get<CardsController>().AddCards(CardType::Water, 1);
    Get<CardsController>().AddCards(CardType::CharactersLimit, 1);
    Show(CardType::Water);
    // Called without settling, so that the next request arrives while this one is still replacing
    // the card on screen.
    Get<CardsController>().OnNeedShowCardInfo(CardType::CharactersLimit);
    Get<CardsController>().OnNeedShowCardInfo(CardType::Water);  // dropped: the first is being filled
    Settle();
    EXPECT_EQ(Label(Card, 1), "Barracks");
    EXPECT_EQ(Label(Card, 0), "Common");
    // The replacement hides and shows the same popup, which must not leave its name in the list
    // twice.
    EXPECT_THAT(Listed(), ElementsAre(std::string(Card)));
    // For a card that has been found, button 0 is the one that closes.
    Press(Card, 0);
    Settle();
    EXPECT_THAT(Listed(), IsEmpty());
}

}  // namespace
}  // namespace Gameplay::Testing
