#pragma once

#include <string_view>

// Identifies a type without needing its definition, so that a field such as `Inject<LevelGrid>` works with a forward
// declaration alone. Keys are stable for the life of the process; names are for messages only.
namespace Engine {

using TypeKey = const void*;

namespace Detail {
template <class T>
struct TypeKeyTag {
    static constexpr char id = 0;
};

constexpr std::string_view TrimTypeName(std::string_view pretty) {
    auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return pretty;
    start += 4;
    auto end = pretty.find_first_of("];", start);
    return pretty.substr(start, end - start);
}
}  // namespace Detail

template <class T>
constexpr TypeKey GetTypeKey() {
    return &Detail::TypeKeyTag<T>::id;
}

// The type's name as the compiler spells it, e.g. "Engine::Scene".
template <class T>
constexpr std::string_view GetTypeName() {
    return Detail::TrimTypeName(__PRETTY_FUNCTION__);
}

}  // namespace Engine
