#pragma once

#include <cstdint>
#include <string>

#include "framework/numbers/BigInteger.h"

// The storage kinds of persistent values, and what each kind's value is in code: the type subscribers receive
// (large values by reference) and whether it counts (Add and Take exist for int, float and big integer only).
namespace Brennic {

enum class PrefsResourceType : int32_t { None = 0, Int = 1, Float = 2, String = 3, Bool = 4, BigInt = 5 };

template <class V>
struct PrefsValueTraits;

template <>
struct PrefsValueTraits<int> {
    static constexpr PrefsResourceType Kind = PrefsResourceType::Int;
    static constexpr bool IsNumeric = true;
    using Argument = int;
};

template <>
struct PrefsValueTraits<float> {
    static constexpr PrefsResourceType Kind = PrefsResourceType::Float;
    static constexpr bool IsNumeric = true;
    using Argument = float;
};

template <>
struct PrefsValueTraits<std::string> {
    static constexpr PrefsResourceType Kind = PrefsResourceType::String;
    static constexpr bool IsNumeric = false;
    using Argument = const std::string&;
};

template <>
struct PrefsValueTraits<bool> {
    static constexpr PrefsResourceType Kind = PrefsResourceType::Bool;
    static constexpr bool IsNumeric = false;
    using Argument = bool;
};

template <>
struct PrefsValueTraits<BigInteger> {
    static constexpr PrefsResourceType Kind = PrefsResourceType::BigInt;
    static constexpr bool IsNumeric = true;
    using Argument = const BigInteger&;
};

}  // namespace Brennic
