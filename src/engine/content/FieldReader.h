#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldContext.h"
#include "engine/core/TypeKey.h"

// How a field's value is read from JSON. A type that content can hold has a reader:
//     template <> struct Engine::FieldReader<BigNumber> {
//         static void Read(const nlohmann::json& json, BigNumber& out, FieldContext& context);
//     };
// `Read` fills `out` or calls `context.Fail(...)`. Readers here cover bool, integers (in range, whole numbers only),
// float and double, strings, enumerations (by member name or number), glm vectors (an array, or an object with x, y,
// z, w) and glm::quat (an array of Euler angles in degrees, applied as the transform does, or an object x, y, z, w).
// Lists, nested types with their own field list, object references and asset references are handled by `Fields`.
namespace Engine {

template <class T>
struct FieldReader;

namespace Detail {
[[nodiscard]] int64_t ReadSignedInteger(const nlohmann::json& json, FieldContext& context, int64_t min, int64_t max);
[[nodiscard]] uint64_t ReadUnsignedInteger(const nlohmann::json& json, FieldContext& context, uint64_t max);
[[nodiscard]] double ReadNumber(const nlohmann::json& json, FieldContext& context, double limit);
[[noreturn]] void FailUnknownMember(FieldContext& context, std::string_view name, std::string_view typeName,
                                    std::string_view members);
[[nodiscard]] glm::quat EulerDegreesToQuat(const glm::vec3& degrees);
// "Engine::LoadSceneMode" -> "LoadSceneMode", for messages.
[[nodiscard]] std::string_view GetShortTypeName(std::string_view typeName);

template <class E>
std::string ListMembers() {
    std::string list;
    for (const auto& member : EnumNames<E>::members) {
        if (!list.empty()) list.append(", ");
        list.append(member.second);
    }
    return list;
}
}  // namespace Detail

template <>
struct FieldReader<bool> {
    static void Read(const nlohmann::json& json, bool& out, FieldContext& context) {
        if (!json.is_boolean()) context.FailExpected("true or false", json);
        out = json.get<bool>();
    }
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct FieldReader<T> {
    static void Read(const nlohmann::json& json, T& out, FieldContext& context) {
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<T>(
                Detail::ReadSignedInteger(json, context, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            out = static_cast<T>(Detail::ReadUnsignedInteger(json, context, std::numeric_limits<T>::max()));
        }
    }
};

template <std::floating_point T>
struct FieldReader<T> {
    static void Read(const nlohmann::json& json, T& out, FieldContext& context) {
        out = static_cast<T>(Detail::ReadNumber(json, context, static_cast<double>(std::numeric_limits<T>::max())));
    }
};

template <>
struct FieldReader<std::string> {
    static void Read(const nlohmann::json& json, std::string& out, FieldContext& context) {
        if (!json.is_string()) context.FailExpected("a string", json);
        out = json.get_ref<const std::string&>();
    }
};

template <class E>
    requires std::is_enum_v<E>
struct FieldReader<E> {
    using Underlying = std::underlying_type_t<E>;

    static void Read(const nlohmann::json& json, E& out, FieldContext& context) {
        if (json.is_string()) {
            const auto& name = json.get_ref<const std::string&>();
            if constexpr (NamedEnum<E>) {
                if (!TryParseEnum(name, out))
                    Detail::FailUnknownMember(context, name, GetTypeName<E>(), Detail::ListMembers<E>());
            } else {
                Detail::FailUnknownMember(context, name, GetTypeName<E>(), "");
            }
            return;
        }
        if (!json.is_number()) context.FailExpected(NamedEnum<E> ? "a member name or a number" : "a number", json);
        Underlying value{};
        FieldReader<Underlying>::Read(json, value, context);
        out = static_cast<E>(value);
    }
};

template <glm::length_t N, class T, glm::qualifier Q>
struct FieldReader<glm::vec<N, T, Q>> {
    static void Read(const nlohmann::json& json, glm::vec<N, T, Q>& out, FieldContext& context) {
        static constexpr std::string_view names[] = {"x", "y", "z", "w"};
        if (json.is_array() && json.size() == static_cast<size_t>(N)) {
            for (glm::length_t i = 0; i < N; ++i) {
                FieldContext::Scope scope(context, static_cast<size_t>(i));
                FieldReader<T>::Read(json[static_cast<size_t>(i)], out[i], context);
            }
            return;
        }
        if (json.is_object() && json.size() == static_cast<size_t>(N)) {
            bool complete = true;
            for (glm::length_t i = 0; i < N && complete; ++i) complete = json.contains(names[i]);
            if (complete) {
                for (glm::length_t i = 0; i < N; ++i) {
                    FieldContext::Scope scope(context, names[i]);
                    FieldReader<T>::Read(json[names[i]], out[i], context);
                }
                return;
            }
        }
        static constexpr std::string_view expected[] = {
            "", "an array of 1 number, or {x}", "an array of 2 numbers, or {x, y}",
            "an array of 3 numbers, or {x, y, z}", "an array of 4 numbers, or {x, y, z, w}"};
        context.FailExpected(expected[N], json);
    }
};

template <>
struct FieldReader<glm::quat> {
    static void Read(const nlohmann::json& json, glm::quat& out, FieldContext& context);
};

}  // namespace Engine
