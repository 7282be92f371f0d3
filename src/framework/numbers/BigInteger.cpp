/*
 * Converts big integers to and from decimal text; parsing checks every character before it
 * computes anything.
 */
#include "framework/numbers/BigInteger.h"

namespace Brennic {

bool TryParseDecimal(std::string_view text, BigInteger& out) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    // Eighteen digits at a time keep the work linear in the length.
    BigInteger value = 0;
    // Eighteen digits stay below 10^18, so `part` and `scale` both fit in 64 bits.
    constexpr size_t Chunk = 18;
    for (size_t i = 0; i < text.size(); i += Chunk) {
        std::string_view piece = text.substr(i, Chunk);
        uint64_t part = 0;
        uint64_t scale = 1;
        for (char c : piece) {
            part = part * 10 + static_cast<uint64_t>(c - '0');
            scale *= 10;
        }
        // `scale` follows the piece's real length: twenty digits split into 18 and 2, and the last
        // step multiplies by 100.
        value = value * scale + part;
    }
    out = negative ? BigInteger(-value) : value;
    return true;
}

std::string ToDecimal(const BigInteger& value) {
    return value.str();
}

}  // namespace Brennic
