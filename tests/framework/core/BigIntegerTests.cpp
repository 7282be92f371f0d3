/*
 * Runs accepted and refused texts through TryParseDecimal and turns the result back into text with
 * ToDecimal.
 */
#include <gtest/gtest.h>

#include "framework/numbers/BigInteger.h"

namespace Brennic {
namespace {

TEST(BigIntegerTests, ParsesDecimalTextStrictly) {
    struct Case {
        std::string_view text;
        bool parses;
        std::string_view value;
    };
    for (auto [text, parses, value] :
         {Case{"1500", true, "1500"}, Case{"010", true, "10"}, Case{"-42", true, "-42"}, Case{"0", true, "0"},
          Case{"123456789012345678901234567890", true, "123456789012345678901234567890"}, Case{"0x10", false, ""},
          Case{"", false, ""}, Case{"-", false, ""}, Case{" 1", false, ""}, Case{"1e3", false, ""},
          Case{"+1", false, ""}, Case{"12a", false, ""}}) {
        // Holds 7, a value no row expects, so a refused text such as "12a" also shows that a
        // failed parse leaves the output untouched.
        BigInteger out = 7;
        EXPECT_EQ(TryParseDecimal(text, out), parses) << text;
        EXPECT_EQ(ToDecimal(out), parses ? std::string(value) : "7") << text;
    }
}

}  // namespace
}  // namespace Brennic
