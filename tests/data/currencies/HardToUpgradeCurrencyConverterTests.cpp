#include <limits>

#include <gtest/gtest.h>

#include "loop/level/GameServicesFixture.h"

namespace Gameplay::Testing {
namespace {

class HardToUpgradeCurrencyConverterTests : public GameServicesFixture {};

TEST_F(HardToUpgradeCurrencyConverterTests, MissingPillsCostWholeBanknotesAndOnlyTheMissingOnesArePaidOut) {
    constexpr int Most = std::numeric_limits<int>::max();
    struct Case {
        int need;
        int pills;
        int banknotes;
        int price;    // banknotes asked
        int missing;  // Pills asked
        int pillsAfter;
        int banknotesAfter;
    };
    const Case cases[] = {
        {100, 85, 5, 1, 15, 100, 4},
        {100, 84, 5, 2, 16, 100, 3},
        {100, 70, 2, 2, 30, 100, 0},  // the banknotes just cover it
        {1, 0, 1, 1, 1, 1, 0},
        {100, 70, 1, 2, 30, 70, 1},     // too few banknotes: nothing changes
        {100, 100, 5, 0, 0, 100, 5},    // nothing missing
        {100, 120, 5, 0, -20, 120, 5},  // more than needed
        // Pills below zero and the largest need: the missing count stops at the limit instead of wrapping.
        {Most, -10, 0, 143165577, Most, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "need " << c.need << ", Pills " << c.pills << ", banknotes " << c.banknotes);
        Restart();
        GetPreferences().SetInt("UpgradeCurrency", c.pills);
        GetPreferences().SetInt("HardCurrency", c.banknotes);
        Start();
        HardToUpgradeCurrencyConverter& converter = Get<HardToUpgradeCurrencyConverter>();

        int price = -1;
        int missing = -1;
        converter.CalculateNeededHardCurrency(c.need, price, missing);
        EXPECT_EQ(price, c.price);
        EXPECT_EQ(missing, c.missing);

        converter.ReplaceHardToUpgradeCurrency(c.need);
        EXPECT_EQ(Get<UpgradeCurrencySystem>().Get(), c.pillsAfter);
        EXPECT_EQ(Get<HardCurrencySystem>().Get(), c.banknotesAfter);
        EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
    }
}

}  // namespace
}  // namespace Gameplay::Testing
