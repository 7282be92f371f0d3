/*
 * Converts JSON values to integers within bounds, floating-point numbers and rotations, and
 * reports what does not fit through the FieldContext. The two integer readers take the JSON
 * library's integer kinds first and fall back to floats that are whole; each checks the range
 * before it casts. Rotations are read as vectors first and then converted.
 */
#include "engine/content/FieldReader.h"

#include <cmath>

#include <fmt/format.h>

namespace Engine::Detail {
namespace {

// The first double past every int64_t: `max` itself may round up to it.
constexpr double TwoToThe63 = 9223372036854775808.0;

// A JSON number that is a whole number, as a double; false for fractions and everything else.
bool TryGetWholeNumber(const nlohmann::json& json, double& out) {
    // Callers deal with integers beforehand, so only floats matter here: 2.0 and 1e3 pass, 2.5
    // does not.
    if (!json.is_number_float()) return false;
    double value = json.get<double>();
    if (std::trunc(value) != value) return false;
    out = value;
    return true;
}

[[noreturn]] void FailRange(FieldContext& context, const nlohmann::json& json, auto min, auto max) {
    context.Fail(fmt::format("{} is out of range ({} to {})", json.dump(), min, max));
}

}  // namespace

// `max` must not be negative, since the unsigned branch casts it to uint64_t, where -1 would
// become the largest value.
int64_t ReadSignedInteger(const nlohmann::json& json, FieldContext& context, int64_t min, int64_t max) {
    // Comes before the signed test because `is_number_integer` is true for unsigned values too,
    // and one above the int64_t range would wrap when read as signed.
    if (json.is_number_unsigned()) {
        uint64_t value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(max)) FailRange(context, json, min, max);
        return static_cast<int64_t>(value);
    }
    if (json.is_number_integer()) {
        int64_t value = json.get<int64_t>();
        if (value < min || value > max) FailRange(context, json, min, max);
        return value;
    }
    double whole = 0;
    if (!TryGetWholeNumber(json, whole)) context.FailExpected("a whole number", json);
    // Compared as doubles, so that no conversion to an integer can overflow.
    if (whole < static_cast<double>(min) || whole > static_cast<double>(max) || whole >= TwoToThe63)
        FailRange(context, json, min, max);
    // The cast is exact: the value is whole and below 2^63. The separate test for 2^63 matters
    // when `max` is the largest int64_t, which rounds up to 2^63 as a double and would let that
    // value through.
    return static_cast<int64_t>(whole);
}

uint64_t ReadUnsignedInteger(const nlohmann::json& json, FieldContext& context, uint64_t max) {
    if (json.is_number_unsigned()) {
        uint64_t value = json.get<uint64_t>();
        if (value > max) FailRange(context, json, 0, max);
        return value;
    }
    // The parser stores integers without a minus sign as unsigned, so a parsed integer that gets
    // here is negative.
    if (json.is_number_integer()) FailRange(context, json, 0, max);
    double whole = 0;
    if (!TryGetWholeNumber(json, whole)) context.FailExpected("a whole number", json);
    // The largest uint64_t rounds up to 2^64 as a double, hence the extra bound of 2 * 2^63. A
    // -0.0 is not below zero and reads as 0.
    if (whole < 0 || whole > static_cast<double>(max) || whole >= 2 * TwoToThe63) FailRange(context, json, 0, max);
    return static_cast<uint64_t>(whole);
}

// Takes integers as well as floats; the limit applies to both signs and is itself allowed.
double ReadNumber(const nlohmann::json& json, FieldContext& context, double limit) {
    if (!json.is_number()) context.FailExpected("a number", json);
    double value = json.get<double>();
    if (std::abs(value) > limit) context.Fail(fmt::format("{} is out of range", json.dump()));
    return value;
}

void FailUnknownMember(FieldContext& context, std::string_view name, std::string_view typeName,
                       std::string_view members) {
    typeName = GetShortTypeName(typeName);
    // An empty list stands for an enumeration without names; `Fail` does not return, so the second
    // message is for the others.
    if (members.empty()) context.Fail(fmt::format("{} has no member names: write \"{}\" as a number", typeName, name));
    context.Fail(fmt::format("unknown member \"{}\" of {} ({})", name, typeName, members));
}

// "Engine::LoadSceneMode" gives "LoadSceneMode". The result is a view into the argument and lives
// no longer than its text.
std::string_view GetShortTypeName(std::string_view typeName) {
    auto separator = typeName.rfind("::");
    return separator == std::string_view::npos ? typeName : typeName.substr(separator + 2);
}

glm::quat EulerDegreesToQuat(const glm::vec3& degrees) {
    // The same order as the transform's Euler angles: z, then x, then y.
    glm::vec3 radians = glm::radians(degrees);
    glm::quat x = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    glm::quat y = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    glm::quat z = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so swapping factors changes every rotation about more than
    // one axis.
    return y * x * z;
}

}  // namespace Engine::Detail

namespace Engine {

void FieldReader<glm::quat>::Read(const nlohmann::json& json, glm::quat& out, FieldContext& context) {
    if (json.is_array() && json.size() == 3) {
        glm::vec3 degrees{0};
        FieldReader<glm::vec3>::Read(json, degrees, context);
        out = Detail::EulerDegreesToQuat(degrees);
        return;
    }
    // Four members with these four names leave no room for an extra or misspelt one.
    if (json.is_object() && json.size() == 4 && json.contains("x") && json.contains("y") && json.contains("z") &&
        json.contains("w")) {
        glm::vec4 components{0};
        FieldReader<glm::vec4>::Read(json, components, context);
        // The constructor used here takes w first, while the vector holds it last. The components
        // are stored as written, without normalising.
        out = glm::quat(components.w, components.x, components.y, components.z);
        return;
    }
    context.FailExpected("an array of 3 angles in degrees, or {x, y, z, w}", json);
}

}  // namespace Engine
