#pragma once

#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

// Amounts of coins, incomes and costs are integers beyond 64 bits. They are stored and written as decimal text, and
// read here alone: boost's own text constructor would read "010" as octal and take "0x10", so decimal is parsed
// strictly (an optional minus sign, then ASCII digits, nothing else).
namespace Brennic {

using BigInteger = boost::multiprecision::cpp_int;

// False, leaving `out` alone, for anything but an optional '-' followed by one or more decimal digits.
[[nodiscard]] bool TryParseDecimal(std::string_view text, BigInteger& out);

[[nodiscard]] std::string ToDecimal(const BigInteger& value);

}  // namespace Brennic
