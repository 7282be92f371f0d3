#include "utilities/formatting/BigIntegerExtensions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace Utilities {

namespace {

constexpr int GroupedDigits = 6;  // amounts with fewer digits are written whole
constexpr int TwoLetterDigits = 16;

// The decimal digits of |value|, without a sign. Amounts that fit 64 bits are written without allocating.
class Digits {
public:
    explicit Digits(const Brennic::BigInteger& value) {
        Brennic::BigInteger magnitude = value;
        if (magnitude.sign() < 0) magnitude.backend().negate();
        if (magnitude <= std::numeric_limits<uint64_t>::max()) {
            auto small = magnitude.convert_to<uint64_t>();
            auto [end, error] = std::to_chars(_buffer.data(), _buffer.data() + _buffer.size(), small);
            (void)error;
            _text = std::string_view(_buffer.data(), static_cast<size_t>(end - _buffer.data()));
        } else {
            _long = magnitude.str();
            _text = _long;
        }
    }
    Digits(const Digits&) = delete;
    Digits& operator=(const Digits&) = delete;

    [[nodiscard]] std::string_view GetText() const { return _text; }

private:
    std::array<char, std::numeric_limits<uint64_t>::digits10 + 1> _buffer{};
    std::string _long;
    std::string_view _text;
};

// "#,#": thousands separated by commas.
void AppendGrouped(std::string& out, std::string_view digits) {
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
}

// How many low digits the short form drops, leaving three to five, of which the last two become decimals.
int GetShift(int digits) {
    switch (digits % 3) {
        case 0: return digits - 5;
        case 1: return digits - 3;
        default: return digits - 4;
    }
}

// "#.##" of kept / 100: the whole part, then the decimals without trailing zeros.
void AppendHundredths(std::string& out, std::string_view kept) {
    std::string_view whole = kept.substr(0, kept.size() - 2);
    std::string_view decimals = kept.substr(kept.size() - 2);
    while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
    out.append(whole);
    if (!decimals.empty()) out.append(".").append(decimals);
}

}  // namespace

std::string BigIntegerExtensions::ToShortString(const Brennic::BigInteger& value) {
    if (value.is_zero()) return "0";
    Digits digits(value);
    std::string_view text = digits.GetText();
    int count = static_cast<int>(text.size());
    std::string out;
    if (value.sign() < 0) out.push_back('-');
    if (count < GroupedDigits) {
        AppendGrouped(out, text);
        return out;
    }
    AppendHundredths(out, text.substr(0, static_cast<size_t>(count - GetShift(count))));
    out.push_back(' ');
    if (count == GroupedDigits) {
        out.append(THOUSAND);
    } else if (count < 10) {
        out.append(MILLION);
    } else if (count < 13) {
        out.append(BILLION);
    } else if (count < TwoLetterDigits) {
        out.append(TRILLION);
    } else {
        int step = (count - TwoLetterDigits) / 3;
        out.push_back(_powers[static_cast<size_t>(std::clamp(step / 26, 0, 25))]);
        out.push_back(_powers[static_cast<size_t>(step % 26)]);
    }
    return out;
}

}  // namespace Utilities
