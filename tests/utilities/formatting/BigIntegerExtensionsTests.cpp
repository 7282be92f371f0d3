/*
 * Pins down how BigIntegerExtensions::ToShortString writes amounts: in full with commas up to five
 * digits, then cut to at most two decimals with a suffix that steps every three digits. Each test
 * walks a table of amounts and expected texts.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/numbers/BigInteger.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Utilities {
namespace {

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function that returns void; after a bad
// text the test goes on with whatever `value` holds.
Brennic::BigInteger Parse(std::string_view text) {
    Brennic::BigInteger value;
    EXPECT_TRUE(Brennic::TryParseDecimal(text, value)) << text;
    return value;
}

Brennic::BigInteger PowerOfTen(int exponent) {
    Brennic::BigInteger value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

TEST(BigIntegerExtensionsTests, SmallAmountsAreWrittenWholeWithCommaThousands) {
    struct Case {
        std::string_view amount;
        std::string_view text;
    };
    for (auto [amount, text] : {Case{"0", "0"}, Case{"7", "7"}, Case{"-5", "-5"}, Case{"1000", "1,000"},
                                Case{"12345", "12,345"}, Case{"99999", "99,999"}, Case{"-99999", "-99,999"}}) {
        EXPECT_EQ(BigIntegerExtensions::ToShortString(Parse(amount)), text) << amount;
    }
}

// Decimals are cut and trailing zeros dropped: 1009999 is 1.009999 million, cut to 1.00 and
// written "1 M". Negative amounts are cut toward zero, so -1234567 gives -1.23 and not -1.24.
TEST(BigIntegerExtensionsTests, LargeAmountsKeepTwoDecimalsAtMostUnrounded) {
    struct Case {
        std::string_view amount;
        std::string_view text;
    };
    for (auto [amount, text] : {
             Case{"100000", "100 K"},
             Case{"123456", "123.45 K"},
             Case{"999999", "999.99 K"},
             Case{"1000000", "1 M"},
             Case{"1200000", "1.2 M"},
             Case{"1234567", "1.23 M"},
             Case{"1009999", "1 M"},
             Case{"12345678", "12.34 M"},
             Case{"123456789", "123.45 M"},
             Case{"999999999", "999.99 M"},
             Case{"1000000000", "1 B"},
             Case{"999999999999", "999.99 B"},
             Case{"1000000000000", "1 T"},
             Case{"999999999999999", "999.99 T"},
             Case{"-1234567", "-1.23 M"},
             Case{"-999999999999999999", "-999.99 AA"},
         }) {
        EXPECT_EQ(BigIntegerExtensions::ToShortString(Parse(amount)), text) << amount;
    }
}

// The digits are counted exactly: a floating logarithm of 10^18 - 1 is 18, which would call it "1 AB".
TEST(BigIntegerExtensionsTests, BeyondTrillionsTwoLettersStepEveryThreeDigitsAndTheFirstStopsAtZ) {
    struct Case {
        int exponent;
        int minus;
        std::string_view text;
    };
    // With step = (exponent - 15) / 3, the first letter is step / 26 and the second step % 26.
    // Exponent 93 is step 26, hence "BA". Step 676 would take the first letter past Z, so it stays
    // there while the second starts over at A; step 703 has remainder 1, hence "ZB".
    for (auto [exponent, minus, text] : {
             Case{15, 0, "1 AA"},
             Case{18, 1, "999.99 AA"},
             Case{18, 0, "1 AB"},
             Case{19, 0, "10 AB"},
             Case{20, 0, "100 AB"},
             Case{16 + 3 * 25, 0, "10 AZ"},
             Case{15 + 3 * 26, 0, "1 BA"},
             Case{15 + 3 * (26 * 26 - 1), 0, "1 ZZ"},
             Case{15 + 3 * 26 * 26, 0, "1 ZA"},
             Case{15 + 3 * (26 * 26 + 27), 0, "1 ZB"},
         }) {
        Brennic::BigInteger amount = PowerOfTen(exponent) - minus;
        EXPECT_EQ(BigIntegerExtensions::ToShortString(amount), text) << exponent << " " << minus;
    }
    // Past 64 bits: 2^64 has twenty digits.
    EXPECT_EQ(BigIntegerExtensions::ToShortString(Parse("18446744073709551616")), "18.44 AB");
}

}  // namespace
}  // namespace Utilities
