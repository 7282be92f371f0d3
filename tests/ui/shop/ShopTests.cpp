// The shop's offers and its chapters in the real game: what each press grants and charges, and where the shop
// scrolls when it opens.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/chests/ChestController.h"
#include "data/chests/FreeChestController.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/sdk/LocalStore.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "loop/modes/ShopController.h"
#include "ui/shop/BanknotesCard.h"
#include "utilities/formatting/TimeUtils.h"

namespace Gameplay::Testing {
namespace {

// Cards are pressed as a player would press them, and the balances are compared with counters fed
// by the chest controller and the event bus. A test opens the shop, presses a card, lets a granted
// chest go before it presses on, and then reads balances, counters and widgets. Paid chests raise
// a question that the test answers itself, while banknote packs go through the local store's
// confirmation screen. The last test measures where the scroll view stands after each way of
// opening the shop.
class ShopTests : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        OpenFeatures();
        // The handler only notes the price and gives no answer, so a purchase stays pending until
        // the test calls Answer. The list's length tells how often the player was asked.
        Get<ChestController>().OnNeedPurchaseChest.Subscribe([this](ChestType, int cost) { asked.push_back(cost); });
        Get<ChestController>().OnChestRewarded.Subscribe([this](const ChestData&) { ++rewarded; });
        Get<Brennic::GlobalEventsSystem>().Subscribe(Brennic::GlobalEventType::NotEnoughCurrency, this,
                                                     [this] { ++notEnough; });
    }

    // Balances are read from the currency systems on each call, not from a label on screen.
    [[nodiscard]] int Banknotes() { return Get<HardCurrencySystem>().Get(); }
    [[nodiscard]] int Pills() { return Get<UpgradeCurrencySystem>().Get(); }
    [[nodiscard]] Engine::Button& ButtonOf(std::string_view card) {
        // The button has to sit on the card object itself; there is no check for a card without
        // one.
        return *InShop(card).GetComponent<Engine::Button>();
    }
    // How far below the top of the scroll view the object's top edge is, in canvas units.
    [[nodiscard]] float DepthBelowTop(Engine::SceneObject& object) {
        std::array<glm::vec3, 4> view;
        std::array<glm::vec3, 4> rect;
        Engine::RectTransform::Of(Find(std::string(ShopPath) + "/Scroll")).GetWorldCorners(view);
        Engine::RectTransform::Of(object).GetWorldCorners(rect);
        // Corner 1 lies on the top edge in both arrays, and y grows upwards. With the view's top
        // at 900 and the object's at 700 the result is 200; zero means the two edges meet, and a
        // negative result means the object starts above the view.
        return view[1].y - rect[1].y;
    }

    std::vector<int> asked;
    int rewarded = 0;
    int notEnough = 0;
};

TEST_F(ShopTests, TheFreeChestCardFollowsItsTwoSlotsAndGrantsOnlyForASlotItTook) {
    OpenShop();
    Engine::SceneObject& card = InShop("FreeChest");
    FreeChestController& slots = Get<FreeChestController>();
    // The rest of the test counts down from two slots, so it stops here if the start differs.
    ASSERT_EQ(slots.GetCount(), 2);
    EXPECT_TRUE(InShop("FreeChest/Count").IsActiveSelf());
    EXPECT_FALSE(InShop("FreeChest/NextIn").IsActiveSelf()) << "no countdown while both slots wait";
    EXPECT_TRUE(InShop("FreeChest/Free").IsActiveSelf());
    EXPECT_TRUE(ButtonOf("FreeChest").IsInteractable());

    // The position is read anew on each call, because the countdown moves between two marker
    // objects. Comparing it with the markers keeps layout numbers out of the test.
    auto anchored = [this](std::string_view path) {
        return Engine::RectTransform::Of(InShop(path)).GetAnchoredPosition();
    };
    auto& time = *InShop("FreeChest/NextIn/Time").GetComponent<Engine::Text>();
    Tap(card);
    EXPECT_EQ(slots.GetCount(), 1);
    EXPECT_EQ(rewarded, 1);
    LetTheChestGo();
    EXPECT_FALSE(InShop("FreeChest/Count").IsActiveSelf());
    EXPECT_TRUE(InShop("FreeChest/NextIn").IsActiveSelf());
    EXPECT_EQ(anchored("FreeChest/NextIn"), anchored("FreeChest/UpPosition")) << "above the free button";
    EXPECT_TRUE(ButtonOf("FreeChest").IsInteractable());
    // The expected text comes from the same formatter and the slots' own remaining time, since the
    // countdown runs on and no fixed text would fit.
    EXPECT_EQ(time.GetText(), Get<Utilities::TimeUtils>().Left(slots.GetNextIn().count()));
    EXPECT_FALSE(time.GetText().empty()) << "four hours from the press";

    // A little more than a second, so that at least one renewal falls within it.
    RunFor(1.2);
    EXPECT_EQ(time.GetText(), Get<Utilities::TimeUtils>().Left(slots.GetNextIn().count())) << "renewed each second";

    Tap(card);
    EXPECT_EQ(slots.GetCount(), 0);
    EXPECT_EQ(rewarded, 2);
    LetTheChestGo();
    EXPECT_FALSE(ButtonOf("FreeChest").IsInteractable());
    EXPECT_FALSE(InShop("FreeChest/Free").IsActiveSelf());
    EXPECT_EQ(anchored("FreeChest/NextIn"), anchored("FreeChest/DownPosition")) << "in the free button's place";

    // A press that reaches the card with no slot left (a second tap in the same frame) takes nothing and gives nothing.
    ButtonOf("FreeChest").OnClick.Invoke();
    // The frames give a late grant time to reach the counter before it is compared.
    app.RunFrames(2);
    EXPECT_EQ(rewarded, 2);
    ExpectNoErrorsButMissingPictures();
}

TEST_F(ShopTests, APaidChestWaitsForItsAnswerAloneAndCostsItsPriceOnce) {
    // 500 covers both prices, 20 and 50, so a card that stays silent below is not silent for lack
    // of banknotes.
    Get<HardCurrencySystem>().Add(500);
    OpenShop();
    Tap(InShop("Chest2Card"));
    ASSERT_THAT(asked, testing::ElementsAre(20));
    // While the answer is awaited, neither this chest nor another asks again.
    Tap(InShop("Chest2Card"));
    Tap(InShop("Chest3Card"));
    EXPECT_THAT(asked, testing::ElementsAre(20));
    EXPECT_EQ(Banknotes(), 500) << "nothing is taken before the answer";

    Answer(1);
    // One price is taken for the two presses on this card: 500 - 20 = 480.
    EXPECT_EQ(Banknotes(), 480);
    EXPECT_EQ(rewarded, 1);
    LetTheChestGo();

    // The next purchase may ask; a no costs nothing.
    Tap(InShop("Chest3Card"));
    EXPECT_THAT(asked, testing::ElementsAre(20, 50));
    // An answer of 0 declines where 1 accepted, so the balance stays at 480 and no chest is added.
    Answer(0);
    EXPECT_EQ(Banknotes(), 480);
    EXPECT_EQ(rewarded, 1);

    // Short of banknotes: the "not enough" chain, and no question.
    Get<HardCurrencySystem>().Take(470);
    Tap(InShop("Chest2Card"));
    EXPECT_EQ(notEnough, 1);
    EXPECT_THAT(asked, testing::ElementsAre(20, 50));
    EXPECT_EQ(Banknotes(), 10);
}

TEST_F(ShopTests, PillsAreSoldForBanknotesOnlyWhenThePriceIsCovered) {
    // 25 is the exact sum of the first two prices, 5 and 20. The second purchase spends the last
    // banknote, which shows that a price equal to the balance still counts as covered.
    Get<HardCurrencySystem>().Add(25);
    // The starting pills are read, not assumed to be zero, and later checks add to them: 75, then
    // 75 + 350 = 425.
    int pills = Pills();
    OpenShop(Brennic::GlobalEventType::NeedMoreUpgradeCurrency);
    Tap(InShop("Pills75Card"));
    EXPECT_EQ(Pills(), pills + 75);
    EXPECT_EQ(Banknotes(), 20);
    Tap(InShop("Pills350Card"));
    EXPECT_EQ(Pills(), pills + 425);
    EXPECT_EQ(Banknotes(), 0);
    Tap(InShop("Pills1200Card"));
    EXPECT_EQ(notEnough, 1);
    EXPECT_EQ(Pills(), pills + 425);
    EXPECT_EQ(Banknotes(), 0);
}

TEST_F(ShopTests, ABanknotePackIsPaidThroughTheStoresConfirmation) {
    OpenShop(Brennic::GlobalEventType::NeedMoreHardCurrency);
    // The confirmation screen belongs to LocalStore. The cast to a reference throws if another
    // store is in use, so the test fails here at once.
    auto& store = dynamic_cast<Engine::LocalStore&>(Engine::Sdk::Get().GetStore());

    Tap(InShop("Banknotes100Card"));
    ASSERT_NE(store.GetConfirmationScreen(), nullptr);
    // The pack is not credited while the confirmation is still open.
    EXPECT_EQ(Banknotes(), 0);
    Tap(*store.GetConfirmationScreen()->FindChild("Panel/Buy"));
    app.RunFrames(2);
    EXPECT_EQ(Banknotes(), 100);

    Tap(InShop("Banknotes30Card"));
    ASSERT_NE(store.GetConfirmationScreen(), nullptr);
    // The count is a baseline: only errors logged from here on matter to the checks below.
    int errors = app.GetLog().GetErrorCount();
    Tap(*store.GetConfirmationScreen()->FindChild("Panel/Cancel"));
    app.RunFrames(2);
    EXPECT_EQ(Banknotes(), 100);
    EXPECT_TRUE(app.GetLog().Contains("banknotes_30 - UserCancelled"));
    EXPECT_EQ(app.GetLog().GetErrorCount(), errors) << "a pack the player declined is no fault";

    // A purchase the store could not make is an error line.
    InShop("Banknotes30Card").GetComponent<BanknotesCard>()->OnPurchaseFailed("banknotes_30", "StoreUnavailable");
    EXPECT_EQ(app.GetLog().GetErrorCount(), errors + 1);
    EXPECT_TRUE(app.GetLog().Contains("banknotes_30 - StoreUnavailable"));
}

TEST_F(ShopTests, TheShopTurnsToTheRequestedChapterOnceAndOtherwiseOpensOnTheChests) {
    ShopController& shop = Get<ShopController>();
    EXPECT_FALSE(shop.IsOpen());
    OpenShop(Brennic::GlobalEventType::NeedMoreHardCurrency);
    EXPECT_TRUE(shop.IsOpen());
    // The chapter's top edge has to meet the view's top edge to within one canvas unit.
    EXPECT_NEAR(DepthBelowTop(InShop("Banknotes")), 0, 1);
    // Once used, the request falls back to Containers. Without that, the plain opening further
    // down would land on the banknotes again.
    EXPECT_EQ(shop.GetCurrentType(), ShopChapterType::Containers) << "the request is spent";

    Tap(Find(std::string(ShopPath) + "/TitleBar/CloseButton"));
    RunFor(1);
    EXPECT_FALSE(shop.IsOpen());
    OpenShop();
    EXPECT_NEAR(DepthBelowTop(InShop("Containers")), 0, 1);

    // Already open, a request for banknotes turns the shop there.
    Raise(Brennic::GlobalEventType::NeedMoreHardCurrency);
    // The shop is not closed first, so this half second is for the scroll to reach the chapter.
    RunFor(0.5);
    EXPECT_NEAR(DepthBelowTop(InShop("Banknotes")), 0, 1);
    EXPECT_TRUE(Window("Shop").IsShown());
}

}  // namespace
}  // namespace Gameplay::Testing
