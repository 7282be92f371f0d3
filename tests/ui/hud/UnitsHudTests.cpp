// The unit count label and the buy-unit button of the head-up display, in the real game.
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "GameHudFixture.h"
#include "data/cards/CardsController.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/enums/CardType.h"
#include "data/settings/QuantitativeUnitSettings.h"
#include "engine/ui/Button.h"
#include "engine/views/ProgressBar.h"
#include "field/units/UnitPurchaseSystem.h"
#include "field/units/UnitsController.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesSystem.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay::Testing {
namespace {

// FindChild walks these paths down from the root of the display. The count label sits below the
// button, so its path extends the button's, and the last test puts "Hud/" in front of it to reach
// the same label from the scene.
constexpr const char* Buy = "SafeArea/BottomBar/BuyUnitButton";
constexpr const char* UnitsCount = "SafeArea/BottomBar/BuyUnitButton/Units/Count";

// Each test changes the services (unit count, coins, card tier) and reads the outcome back from
// the button and the labels. Checks made straight after a setter need the display to answer within
// that call, while checks after RunFor allow for a redraw that comes later.
class UnitsHudTests : public GameHudFixture {
protected:
    // Both lookups are dereferenced unchecked, so the button must exist in the template at this
    // path and carry a Button component.
    [[nodiscard]] Engine::Button& GetBuyButton(const Engine::SceneObject& hud) {
        return *hud.FindChild(Buy)->GetComponent<Engine::Button>();
    }
    // Both numbers are read at the moment of the call, so the text is right whatever limit the
    // content or a card gives. It can run ahead of a label that has still to redraw.
    [[nodiscard]] std::string ExpectedCount() {
        UnitsController& units = Get<UnitsController>();
        return fmt::format("{}/{}", units.GetUnitsCount(), units.GetMaximumUnitsCount());
    }
    // Enough coins for the next unit, and then some.
    void GiveCoins() { Get<SoftCurrencySystem>().Add(Get<UnitPurchaseSystem>().GetUnitPrice() * 10); }
    // One tier step of the card that raises the unit limit, paid in full.
    void RaiseUnitLimitCard() {
        CardsController& cards = Get<CardsController>();
        // Copies and upgrade currency are both handed over before the step is asked for, because
        // the step is paid from them. Nothing is checked here, so a caller has to confirm that the
        // limit went up.
        cards.AddCards(CardType::CharactersLimit, 100);
        Get<UpgradeCurrencySystem>().Add(10'000);
        cards.IncreasingTier(CardType::CharactersLimit);
    }
};

TEST_F(UnitsHudTests, AtTheUnitLimitTheBuyButtonIsOffWhateverTheCoinsUntilAUnitGoesOrACardRaisesTheLimit) {
    StartGame();
    Engine::SceneObject& hud = MakeHud();
    RunFor(0.2);  // the redraws that the start's own card changes ask for are done
    UnitsController& units = Get<UnitsController>();
    Engine::Button& buy = GetBuyButton(hud);
    // Coins for ten units rule out a lack of money as the reason for a button that is off, which
    // leaves the limit as the only cause under test.
    GiveCoins();
    // Kept as a number, since the card raises the controller's own value later and the old one is
    // needed for comparison.
    int limit = units.GetMaximumUnitsCount();

    units.SetUnitsCount(limit);
    EXPECT_FALSE(buy.IsInteractable()) << "the field is full";
    EXPECT_EQ(TextAt(hud, UnitsCount), fmt::format("{}/{}", limit, limit));

    // With a limit of 10 the label goes from 10/10 to 9/10, and the one free place is enough to
    // turn the button on.
    units.SetUnitsCount(limit - 1);  // as a merge does
    EXPECT_TRUE(buy.IsInteractable());
    EXPECT_EQ(TextAt(hud, UnitsCount), fmt::format("{}/{}", limit - 1, limit));

    units.SetUnitsCount(limit);
    // An assertion that stops the test, because the last check only means something if the button
    // starts from off.
    ASSERT_FALSE(buy.IsInteractable());
    RaiseUnitLimitCard();
    RunFor(0.05);
    // The expected text uses the saved limit and not ExpectedCount(), which could give the new
    // limit while the label still shows the old one.
    EXPECT_EQ(TextAt(hud, UnitsCount), fmt::format("{}/{}", limit, limit)) << "not before a tenth of a second";
    EXPECT_FALSE(buy.IsInteractable());
    // Together with the 0.05 before it this makes 0.15 seconds, past the tenth of a second that
    // the redraw waits.
    RunFor(0.1);
    // Had the limit stayed the same, the old text would match ExpectedCount() and the next check
    // would prove nothing about the redraw.
    ASSERT_GT(units.GetMaximumUnitsCount(), limit) << "the card's tier raises the limit";
    EXPECT_EQ(TextAt(hud, UnitsCount), ExpectedCount());
    EXPECT_TRUE(buy.IsInteractable()) << "the card made room for a unit";
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(UnitsHudTests, WithoutTheCoinsForTheNextUnitTheBuyButtonIsOffAndComesOnWithThem) {
    StartGame();
    Engine::SceneObject& hud = MakeHud();
    Engine::Button& buy = GetBuyButton(hud);
    SoftCurrencySystem& coins = Get<SoftCurrencySystem>();
    // An empty field keeps the unit limit from holding the button off, so only the coins decide.
    Get<UnitsController>().SetUnitsCount(0);
    Brennic::BigInteger price = Get<UnitPurchaseSystem>().GetUnitPrice();

    coins.Take(coins.Get());
    // The balance is left one coin short: at a price of 50 it is 49 here and 50 after the next
    // Add. At a price of 1 the emptied balance is already one short, so nothing is added.
    if (price > 1) coins.Add(price - 1);
    EXPECT_FALSE(buy.IsInteractable());
    coins.Add(Brennic::BigInteger(1));
    EXPECT_TRUE(buy.IsInteractable()) << "exactly the price is enough";
}

TEST_F(UnitsHudTests, TheButtonShowsThePriceTheTierAndTheProgressOfThePurchasesAndFollowsEveryChange) {
    StartGame();
    Engine::SceneObject& hud = MakeHud();
    UnitPurchaseSystem& purchases = Get<UnitPurchaseSystem>();
    auto& progress =
        *hud.FindChild("SafeArea/BottomBar/BuyUnitButton/Tier/Progress")->GetComponent<Engine::ProgressBar>();
    // Taken from the settings so that the test holds when the content changes the length of a
    // tier.
    int perTier = Get<QuantitativeUnitSettings>().numberOfUnitsBeforeIncreasingTier;
    EXPECT_FLOAT_EQ(progress.GetMaximum(), static_cast<float>(perTier));

    // As a restore or another run leaves the count: one tier up and one purchase on.
    Get<Brennic::ResourcesSystem>().GetInt().Set(Brennic::ResourceType::PurchasedUnits, perTier + 1);
    // With 10 units to a tier the count is 11: one full tier is behind, which gives tier 2, and
    // one purchase is left over for the progress bar.
    EXPECT_EQ(purchases.GetCurrentTier(), 2);
    EXPECT_EQ(TextAt(hud, "SafeArea/BottomBar/BuyUnitButton/Tier/Number"), "2");
    EXPECT_FLOAT_EQ(progress.GetValue(), 1);
    // The expected price goes through the same short formatting as the label, and is read after
    // the count has changed.
    EXPECT_EQ(TextAt(hud, "SafeArea/BottomBar/BuyUnitButton/Price/Amount"),
              Utilities::BigIntegerExtensions::ToShortString(purchases.GetUnitPrice()));
}

TEST_F(UnitsHudTests, PressingTheButtonBuysOneUnitAndTheDisplayFollows) {
    StartGame();
    Engine::SceneObject& hud = MakeHud();
    UnitPurchaseSystem& purchases = Get<UnitPurchaseSystem>();
    UnitsController& units = Get<UnitsController>();
    GiveCoins();
    Engine::Button& buy = GetBuyButton(hud);
    ASSERT_TRUE(buy.IsInteractable());
    // The counts, the balance and the price are noted before the press, since the purchase changes
    // what they are compared with. The coins must fall by the price as it stood then, while the
    // label moves on to the price of the next unit.
    int bought = purchases.GetNumberOfUnitsPurchased();
    int count = units.GetUnitsCount();
    Brennic::BigInteger coinsBefore = Get<SoftCurrencySystem>().Get();
    Brennic::BigInteger price = purchases.GetUnitPrice();

    buy.OnClick.Invoke();
    // The purchase need not be complete when Invoke returns, so the test runs the game until the
    // counter moves and stops here if it never does.
    ASSERT_TRUE(RunUntil([&] { return purchases.GetNumberOfUnitsPurchased() == bought + 1; }, 5));
    // Gives the count label time for its delayed redraw before it is read.
    RunFor(0.2);
    EXPECT_EQ(units.GetUnitsCount(), count + 1);
    EXPECT_EQ(Get<SoftCurrencySystem>().Get(), coinsBefore - price);
    EXPECT_EQ(TextAt(hud, UnitsCount), ExpectedCount());
    EXPECT_EQ(TextAt(hud, "SafeArea/BottomBar/BuyUnitButton/Price/Amount"),
              Utilities::BigIntegerExtensions::ToShortString(purchases.GetUnitPrice()));
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(UnitsHudTests, TheGameScenesOwnDisplayShowsTheLimitThatTheServicesKnowOnceTheyHaveStarted) {
    StartGame();
    // Made with the scene, before the services started: the limit was not known when it first drew.
    Engine::SceneObject* count = GetScenes().FindScene("Game")->FindObject(std::string("Hud/") + UnitsCount);
    // The lookup gives a pointer that the next line dereferences, so a missing label has to end
    // the test here.
    ASSERT_NE(count, nullptr) << "the game scene carries the bars";
    EXPECT_EQ(count->GetComponent<Engine::Text>()->GetText(), ExpectedCount());
}

}  // namespace
}  // namespace Gameplay::Testing
