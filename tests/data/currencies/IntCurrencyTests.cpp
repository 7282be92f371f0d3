/*
 * Runs the two whole-number currencies, Pills and banknotes, through their shared interface to
 * show that they follow the same rules yet keep separate values, keys and subscribers. Changes are
 * followed in three places: the balance, the stored preference and the values a subscriber hears.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loop/level/GameServicesFixture.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;

class IntCurrencyTests : public GameServicesFixture {};

TEST_F(IntCurrencyTests, PillsAndBanknotesEachChangeOnlyTheirOwnValue) {
    Start();
    struct Case {
        IIntResourceSystem* currency;
        const char* key;
        IIntResourceSystem* other;
    };
    IIntResourceSystem& pills = Get<UpgradeCurrencySystem>();
    IIntResourceSystem& banknotes = Get<HardCurrencySystem>();
    for (const Case& c : {Case{&pills, "UpgradeCurrency", &banknotes}, Case{&banknotes, "HardCurrency", &pills}}) {
        SCOPED_TRACE(c.key);
        IIntResourceSystem& currency = *c.currency;
        std::vector<int> heard;
        // The address of `heard` identifies the subscriber, and the same address is what removes
        // it below.
        currency.Subscribe(&heard, [&heard](int value) { heard.push_back(value); });

        currency.Add(7);
        currency.Take(2);
        EXPECT_EQ(currency.Get(), 5);
        EXPECT_EQ(GetPreferences().GetInt(c.key), 5);
        // This holds in the second pass too, because the first pass ends by resetting its currency
        // to 0.
        EXPECT_EQ(c.other->Get(), 0);
        EXPECT_TRUE(currency.Enough(5));
        EXPECT_FALSE(currency.Enough(6));
        EXPECT_TRUE(currency.Enough(0));

        // Leaving before the reset keeps its 0 out of the list: only 7 and then 7 - 2 = 5 are
        // heard.
        currency.Unsubscribe(&heard);
        currency.Reset();
        EXPECT_EQ(currency.Get(), 0);
        EXPECT_THAT(heard, ElementsAre(7, 5));
    }
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

struct PillsCounter {
    void Show(int pills) { shown.push_back(pills); }
    std::vector<int> shown;
};

TEST_F(IntCurrencyTests, ACounterMethodHearsItsCurrencyUntilItLeaves) {
    Start();
    UpgradeCurrencySystem& pills = Get<UpgradeCurrencySystem>();
    PillsCounter counter;
    pills.Subscribe(&counter, &PillsCounter::Show);
    pills.Add(3);
    // The banknotes change while the counter still listens to Pills, so a 9 in its list would mean
    // that the two share subscribers.
    Get<HardCurrencySystem>().Add(9);
    pills.Unsubscribe(&counter, &PillsCounter::Show);
    pills.Add(1);
    EXPECT_THAT(counter.shown, ElementsAre(3));
}

TEST_F(IntCurrencyTests, AnEmptyBalanceCoversOnlyZeroAndANegativeAmountIsRefused) {
    Start();
    IIntResourceSystem& pills = Get<UpgradeCurrencySystem>();
    IIntResourceSystem& banknotes = Get<HardCurrencySystem>();
    for (IIntResourceSystem* currency : {&pills, &banknotes}) {
        EXPECT_TRUE(currency->Enough(0));
        EXPECT_FALSE(currency->Enough(1));
        // Both calls are refused, otherwise Add would leave -4 and Take would raise the balance.
        // Two refusals for each of two currencies make the four error lines counted below.
        currency->Add(-4);
        currency->Take(-4);
        EXPECT_EQ(currency->Get(), 0);
    }
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 4) << "each refused amount is one error line";
}

}  // namespace
}  // namespace Gameplay::Testing
