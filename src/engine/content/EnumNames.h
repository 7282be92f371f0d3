#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

// The names by which content writes the members of an enumeration. A game enumeration that content uses declares
// them once, beside itself:
//     template <> struct Engine::EnumNames<LoadSceneMode> {
//         static constexpr std::pair<LoadSceneMode, std::string_view> members[] = {
//             {LoadSceneMode::Single, "Single"}, {LoadSceneMode::Additive, "Additive"}};
//     };
// Content may also write a member as its number. An enumeration without names is read as numbers only.
namespace Engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::members[0].first } -> std::convertible_to<E>;
    { EnumNames<E>::members[0].second } -> std::convertible_to<std::string_view>;
};

// The member called `name`; false when there is none.
template <NamedEnum E>
[[nodiscard]] constexpr bool TryParseEnum(std::string_view name, E& out) {
    for (const auto& [value, memberName] : EnumNames<E>::members) {
        if (memberName == name) {
            out = value;
            return true;
        }
    }
    return false;
}

// The name of `value`; empty when it has none.
template <NamedEnum E>
[[nodiscard]] constexpr std::string_view GetEnumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::members) {
        if (member == value) return name;
    }
    return {};
}

}  // namespace Engine
