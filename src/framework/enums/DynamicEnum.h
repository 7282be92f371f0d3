#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"
#include "framework/enums/NameHash.h"

// Dynamic enumerations: signed 32-bit enumerations whose members are valued by the hash of their names (NameHash),
// not by running numbers. One is declared from a list of its member names, written once:
//
//     #define GRIDFRONT_MUSIC_MEMBERS(X) X(Main)
//     BRENNIC_DYNAMIC_ENUM(Music, GRIDFRONT_MUSIC_MEMBERS)            // inside its namespace: None = 0, Main = ...
//     BRENNIC_DYNAMIC_ENUM_NAMES(Brennic::Music, GRIDFRONT_MUSIC_MEMBERS)  // at global scope: names for content
//
// `BRENNIC_DYNAMIC_ENUM_WITHOUT_NONE` declares one that has no `None` (the game's card and effect kinds). Content
// writes members by name (or by number), and `DescribeMember` gives the name that log lines show.
#define BRENNIC_DYNAMIC_ENUM_MEMBER(name) name = ::Brennic::NameHash(#name),
#define BRENNIC_DYNAMIC_ENUM_NAME_OF(name) {Enum::name, #name},

#define BRENNIC_DYNAMIC_ENUM(Name, MEMBERS) \
    enum class Name : int32_t { None = 0, MEMBERS(BRENNIC_DYNAMIC_ENUM_MEMBER) };

#define BRENNIC_DYNAMIC_ENUM_WITHOUT_NONE(Name, MEMBERS) \
    enum class Name : int32_t { MEMBERS(BRENNIC_DYNAMIC_ENUM_MEMBER) };

#define BRENNIC_DYNAMIC_ENUM_NAMES(QualifiedName, MEMBERS)                                                      \
    template <>                                                                                                 \
    struct Engine::EnumNames<QualifiedName> {                                                                   \
        using Enum = QualifiedName;                                                                             \
        static constexpr std::pair<Enum, std::string_view> members[] = {{static_cast<Enum>(0), "None"},         \
                                                                        MEMBERS(BRENNIC_DYNAMIC_ENUM_NAME_OF)}; \
    };

#define BRENNIC_DYNAMIC_ENUM_NAMES_WITHOUT_NONE(QualifiedName, MEMBERS)                                         \
    template <>                                                                                                 \
    struct Engine::EnumNames<QualifiedName> {                                                                   \
        using Enum = QualifiedName;                                                                             \
        static constexpr std::pair<Enum, std::string_view> members[] = {MEMBERS(BRENNIC_DYNAMIC_ENUM_NAME_OF)}; \
    };

namespace Brennic {

// The member's name, or its decimal value when it is no member.
template <Engine::NamedEnum E>
[[nodiscard]] std::string DescribeMember(E value) {
    std::string_view name = Engine::GetEnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The members in declaration order (`None` first when the enumeration has one).
template <Engine::NamedEnum E>
[[nodiscard]] constexpr std::span<const std::pair<E, std::string_view>> GetMembers() {
    return Engine::EnumNames<E>::members;
}

}  // namespace Brennic
