// The paid chest's confirmation: what it says of each chest, and the one answer it gives the waiting chest for every
// way of leaving it.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/popups/PopupsFixture.h"

namespace Gameplay::Testing {
namespace {

using ::testing::IsEmpty;

constexpr std::string_view Chest = ShopContainerPopup::POPUP_NAME;
constexpr std::string_view Banknotes = NotEnoughHardCurrencyPopup::POPUP_NAME;

// Each test gets a started game, because SetUp calls Start, and reads the popup through the
// ShopContainerPopup name held in Chest.
class ShopContainerPopupTests : public PopupsFixture {
protected:
    void SetUp() override { Start(); }

    // The task stays open while the popup waits for its answer, so a test must press something and
    // settle again before it reads the result.
    Engine::Task<bool> Offer(ChestType type, int cost) {
        Engine::Task<bool> chest = Get<ChestController>().GiveChest(type, true, cost);
        Settle();
        return chest;
    }
    [[nodiscard]] std::string ButtonText(int index) {
        return Popup(Chest).GetButton(index).GetComponentInChildren<Engine::Text>(true)->GetText();
    }
};

// These are plain tests without the fixture, since GetRangeText is static and needs no running
// game.
TEST(ShopContainerRangeTests, ARangeReadsAsItsEndsOrAsOneNumberWhenTheyMeet) {
    EXPECT_EQ(ShopContainerPopup::GetRangeText({1, 3}), "1-3");
    EXPECT_EQ(ShopContainerPopup::GetRangeText({2, 2}), "2");
}

// Chest2 leaves labels 4 and 5 empty while Chest5 fills both, so the pair shows that a missing
// rarity gives an empty text rather than a stale or zero range.
TEST_F(ShopContainerPopupTests, EachRarityShowsItsFirstSlotAndNothingForARarityTheChestLacks) {
    Engine::Task<bool> small = Offer(ChestType::Chest2, 20);
    EXPECT_EQ(Label(Chest, 0), "Field Crate");
    EXPECT_EQ(Label(Chest, 1), "15-25");
    EXPECT_EQ(Label(Chest, 2), "1-3") << "the first Common slot";
    EXPECT_EQ(Label(Chest, 3), "1-2");
    EXPECT_EQ(Label(Chest, 4), "");
    EXPECT_EQ(Label(Chest, 5), "");
    EXPECT_EQ(Popup(Chest).GetImage(0).GetComponent<Engine::Image>()->GetSprite(), "sprites/chest_2");
    EXPECT_FALSE(ImageShown(Chest, 1));
    EXPECT_EQ(ButtonText(1), "20");
    // The first offer is declined and done before the second is made, so the labels read below can
    // only be those of Chest5.
    Press(Chest, 0);
    Settle();
    ASSERT_TRUE(small.IsDone());

    Engine::Task<bool> big = Offer(ChestType::Chest5, 300);
    EXPECT_EQ(Label(Chest, 4), "3-4");
    EXPECT_EQ(Label(Chest, 5), "2");
    EXPECT_TRUE(ImageShown(Chest, 1)) << "the biggest chest's mark";
    EXPECT_EQ(ButtonText(1), "300");
    PressBack();
    Settle();
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(ShopContainerPopupTests, TheCloseButtonAndTheBackButtonDeclineAndNothingIsGranted) {
    // Both ways run in the same game, so the second pass also shows that the first left no popup,
    // no reward and no stored answer behind.
    for (bool back : {false, true}) {
        Engine::Task<bool> chest = Offer(ChestType::Chest2, 20);
        if (back)
            PressBack();
        else
            Press(Chest, 0);
        Settle();
        ASSERT_TRUE(chest.IsDone()) << back;
        EXPECT_FALSE(chest.GetResult()) << back;
        EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 0) << back;
        EXPECT_THAT(Listed(), IsEmpty());
        EXPECT_FALSE(Get<ChestController>().GetResult().has_value()) << "the answer was taken";
    }
}

TEST_F(ShopContainerPopupTests, BanknotesEnoughBuyTheChestOnceHoweverFastTheButtonIsPressed) {
    Get<HardCurrencySystem>().Add(25);
    Engine::Task<bool> chest = Offer(ChestType::Chest2, 20);
    Press(Chest, 1);
    // The second press comes before anything settles, while the first is still being answered.
    // Chest2 grants 15 to 25, so a second grant would bring the total to at least 30 and break the
    // upper bound below.
    Press(Chest, 1);
    Settle();
    ASSERT_TRUE(chest.IsDone());
    EXPECT_TRUE(chest.GetResult());
    int pills = Get<UpgradeCurrencySystem>().Get();
    EXPECT_GE(pills, 15);
    EXPECT_LE(pills, 25) << "granted once";
    EXPECT_EQ(Get<HardCurrencySystem>().Get(), 25) << "the banknotes are the asker's to take";
    EXPECT_FALSE(Get<ChestController>().GetResult().has_value());
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(ShopContainerPopupTests, BanknotesShortOfferMoreAndDecline) {
    // One banknote short of the price of 20, the nearest amount that must still be refused.
    Get<HardCurrencySystem>().Add(19);
    Engine::Task<bool> chest = Offer(ChestType::Chest2, 20);
    Press(Chest, 1);
    Settle();
    ASSERT_TRUE(chest.IsDone());
    EXPECT_FALSE(chest.GetResult());
    EXPECT_TRUE(Popup(Chest).IsHidden());
    EXPECT_TRUE(Popup(Banknotes).IsShown());
    EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), 0);
    // The offer of more banknotes is a popup of its own and stays listed until it is closed here.
    Press(Banknotes, 0);
    Settle();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing
