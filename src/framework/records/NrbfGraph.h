#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/records/DateTime.h"

// The objects of a record file in the published binary object serialization format, as a graph: class instances,
// arrays and strings, each under an id, whose members and elements are primitives, nulls or references by id.
// `NrbfWriter` turns a graph into bytes and `NrbfReader` bytes into a graph; `BinaryRecord` maps record classes
// onto graphs. A graph owns its objects; references are plain ids and may form any shape, cycles included.
namespace Brennic {

enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member or an array declares the type of what it holds.
enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitive types that records use; the format has more, which the reader refuses.
enum class NrbfPrimitive : uint8_t {
    None = 0,
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    DateTime = 13,
};

enum class NrbfArrayShape : uint8_t { Single = 0, Rectangular = 2 };

// The declared type of a member or of an array's elements.
struct NrbfType {
    NrbfBinaryType kind = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::None;  // of Primitive and PrimitiveArray
    std::string className;                          // of SystemClass and Class: the full type name
    std::string library;                            // of Class: the name of the library that holds it

    // Libraries are not compared: a class is known by its full type name.
    [[nodiscard]] bool IsSameType(const NrbfType& other) const {
        return kind == other.kind && primitive == other.primitive && className == other.className;
    }
};

struct NrbfMember {
    std::string name;
    NrbfType type;
};

// The layout of a class: its full type name, its library and its members in order.
struct NrbfClass {
    std::string name;
    std::string library;  // empty for a class of the system library
    std::vector<NrbfMember> members;

    [[nodiscard]] bool IsSystemClass() const { return library.empty(); }
    // Libraries are not compared, as in NrbfType.
    [[nodiscard]] bool IsSameLayout(const NrbfClass& other) const {
        return name == other.name && IsSystemClass() == other.IsSystemClass() &&
               std::ranges::equal(members, other.members, [](const NrbfMember& a, const NrbfMember& b) {
                   return a.name == b.name && a.type.IsSameType(b.type);
               });
    }
};

struct NrbfNull {
    bool operator==(const NrbfNull&) const = default;
};

struct NrbfReference {
    int32_t id = 0;
    bool operator==(const NrbfReference&) const = default;
};

// A member or element: a primitive held in place, a null, or a reference to an object of the graph.
using NrbfValue = std::variant<NrbfNull, bool, int32_t, int64_t, float, double, DateTime, NrbfReference>;

struct NrbfInstance {
    std::shared_ptr<const NrbfClass> layout;
    std::vector<NrbfValue> members;  // one a member of the layout, in its order
    // A value type's instance (a vector, an enumeration) is written in place where it is first referenced.
    bool inPlace = false;
};

struct NrbfArray {
    NrbfType element;
    std::vector<int32_t> lengths;     // one a dimension
    std::vector<NrbfValue> elements;  // the last index varies fastest
};

using NrbfObject = std::variant<NrbfInstance, NrbfArray, std::string>;

struct NrbfGraph {
    std::unordered_map<int32_t, NrbfObject> objects;
    int32_t root = 0;
};

// What one record file may hold. A writer that would pass these fails instead, so that what is written can be read.
struct NrbfLimits {
    int depth = 64;                // objects within objects, counted from the record itself
    int64_t values = 1 << 18;      // members and array elements, nulls included
    int64_t textBytes = 16 << 20;  // of all strings
};

// Record files hold strings as UTF-8; text that is not is refused both ways.
[[nodiscard]] bool IsUtf8(std::string_view text);

}  // namespace Brennic
