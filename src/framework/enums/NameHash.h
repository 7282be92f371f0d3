#pragma once

#include <cstdint>
#include <string_view>

// The hash that gives every member of a dynamic enumeration its value, and by which settings tables find a member's
// row: the same name gives the same value in every enumeration, and a value never changes when members are added,
// removed or reordered. It runs over the UTF-16 code units of the name, so stored values stay those of any other
// build of the game: two interleaved djb2-xor streams (even and odd units), joined by a fixed multiplier, all
// arithmetic wrapping modulo 2^32. A NUL code unit ends the name.
namespace Brennic {

namespace Detail {

struct NameHashState {
    uint32_t even = 5381;
    uint32_t odd = 5381;
    bool nextIsEven = true;

    constexpr bool Add(uint32_t unit) {
        if (unit == 0) return false;
        if (nextIsEven)
            even = (even * 33u) ^ unit;
        else
            odd = (odd * 33u) ^ unit;
        nextIsEven = !nextIsEven;
        return true;
    }

    [[nodiscard]] constexpr int32_t Result() const {
        return static_cast<int32_t>(even + odd * 1566083941u);  // 0x5D588B65
    }
};

}  // namespace Detail

[[nodiscard]] constexpr int32_t NameHash(std::u16string_view name) {
    Detail::NameHashState state;
    for (char16_t unit : name) {
        if (!state.Add(unit)) break;
    }
    return state.Result();
}

// The same hash of a UTF-8 name, decoded to UTF-16 code units (a character beyond the basic plane gives its two
// surrogates). A malformed byte counts as U+FFFD, as a decoder of the published encoding would read it.
[[nodiscard]] constexpr int32_t NameHash(std::string_view utf8) {
    Detail::NameHashState state;
    size_t i = 0;
    while (i < utf8.size()) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        uint32_t codePoint = 0xFFFD;
        size_t length = 1;
        if (byte < 0x80) {
            codePoint = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            codePoint = byte & 0x1Fu;
            length = 2;
        } else if ((byte & 0xF0) == 0xE0) {
            codePoint = byte & 0x0Fu;
            length = 3;
        } else if ((byte & 0xF8) == 0xF0) {
            codePoint = byte & 0x07u;
            length = 4;
        } else {
            length = 0;  // a stray continuation byte or an invalid lead
        }
        bool valid = length > 0 && i + length <= utf8.size();
        for (size_t k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            codePoint = 0xFFFD;
            length = 1;
        }
        i += length;
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            if (!state.Add(0xD800u + (codePoint >> 10))) break;
            if (!state.Add(0xDC00u + (codePoint & 0x3FFu))) break;
        } else if (!state.Add(codePoint)) {
            break;
        }
    }
    return state.Result();
}

}  // namespace Brennic
