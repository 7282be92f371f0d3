#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/numbers/BigInteger.h"

// The one short text of a large amount, as counters and prices show it. Below a hundred thousand the amount is
// written whole with comma thousands ("12,345"); from there on it keeps its first three to five digits as a number
// with at most two decimals (dropped when zero, never rounded up) and a suffix: "123.45 K", "1.23 M", "1 B", "1 T",
// then two letters from "AA" (sixteen digits), one step per three digits, the first letter stopping at "Z".
// The sign is kept. Thread-safe.
namespace Utilities {

class BigIntegerExtensions {
public:
    static constexpr std::string_view THOUSAND = "K";
    static constexpr std::string_view MILLION = "M";
    static constexpr std::string_view BILLION = "B";
    static constexpr std::string_view TRILLION = "T";

    BigIntegerExtensions() = delete;

    [[nodiscard]] static std::string ToShortString(const Brennic::BigInteger& value);

private:
    static constexpr std::string_view _powers = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

}  // namespace Utilities
