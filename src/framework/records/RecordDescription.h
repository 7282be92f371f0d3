/*
 * Each specialisation here turns one kind of member into a declared type, a value for the
 * NrbfBuilder and, where it has one, a JSON value, and back again through the NrbfBinder.
 * RecordClass::Add picks the specialisation from the member's C++ type, and lists, arrays and
 * optionals call that of their element, so nested kinds combine without further code. Writing
 * takes an id from the builder, writes what lies inside, then puts the finished object under that
 * id. Reading takes members by position, so a layout, its Write and its Read must agree on order.
 * A kind without ToJson and FromJson still works in the binary form.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/records/Array2D.h"
#include "framework/records/BoxedValue.h"
#include "framework/records/DateTime.h"
#include "framework/records/RecordClass.h"
#include "framework/records/RecordEnum.h"

// A record class lists its file form once, and that list does the writing and the reading, binary and JSON:
//     struct MineSaveData : SaveData {
//         bool IsActive = false;
//         int32_t Tier = 0;
//         static void DescribeRecord(RecordClass<MineSaveData>& record) {
//             record.SetName("Gameplay.Data.Saves.Levels.MineSaveData");
//             record.Add("IsActive", &MineSaveData::IsActive);
//             record.Add("Tier", &MineSaveData::Tier);
//         }
//     };
//     void DescribeRecord(RecordEnum<UnitType>& record) { record.SetName("Gameplay.Data.Enums.UnitType"); }
// Members are written in the order listed. A member's C++ type gives its kind in the file:
//     bool, int32_t, int64_t, float, double, DateTime   a primitive
//     std::string                                       a string; a null one reads as empty
//     BoxedValue                                        any object: a boxed 32-bit integer, a string or null
//     an enumeration that describes itself              a value type whose one member value__ is the number
//     a class that describes itself, held by value      a value type, written in place (a vector, a cell's keeper)
//     std::shared_ptr to such a class                   a reference: null, shared, or of a class listed with
//                                                       AddDerived; a record never holds itself
//     std::vector<E> of any of these                    a generic list; a null one reads as empty
//     Array2D<E> of any of these                        a rectangular two-dimensional array; a null one as empty
//     std::optional of a string, a list or an array     the same, with null kept apart from empty
// A JSON record may hold all but dates, boxed values, shared pointers and two-dimensional arrays; enumerations are
// numbers there.
namespace Brennic {

namespace Detail {

// The library that the format names for the classes of the system, in the full names of generic lists.
inline constexpr std::string_view SYSTEM_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The message names the kind of JSON found, as in "A JSON string stands where a number should".
// Because it never returns, callers use the value straight after their check.
[[noreturn]] inline void FailJson(const RecordJson& json, std::string_view expected) {
    throw Engine::FormatError(fmt::format("A JSON {} stands where {} should", json.type_name(), expected));
}

// V and P must stand for the same type: GetType declares P, while Write and Read carry a V. The
// kinds derived from this add GetTypeName, which arrays and lists need to build their own names.
template <class V, NrbfPrimitive P>
struct PrimitiveValue {
    [[nodiscard]] static NrbfType GetType() { return {.kind = NrbfBinaryType::Primitive, .primitive = P}; }
    // An empty library marks a type of the system: GetArrayType then declares the array as a
    // SystemClass, and GetQualifiedName fills in SYSTEM_LIBRARY.
    [[nodiscard]] static std::string GetLibrary() { return {}; }
    static void Collect(NrbfSchema&) {}
    [[nodiscard]] static NrbfValue Write(const V& value, NrbfBuilder&) { return value; }
    static void Read(const NrbfValue& value, V& out, NrbfBinder& binder) { out = binder.GetPrimitive<V>(value); }
};

// Adds a JSON form that takes whole numbers only. A JSON 3.0 is stored as a floating-point number
// and is refused, even for a value that would fit.
template <class V, NrbfPrimitive P>
struct IntegerValue : PrimitiveValue<V, P> {
    [[nodiscard]] static RecordJson ToJson(V value) { return value; }
    static void FromJson(const RecordJson& json, V& out) {
        // The JSON library keeps unsigned numbers apart from signed ones. One above INT64_MAX has
        // to be caught before the conversion: 18446744073709551615 would turn into -1 and then
        // pass the range check below.
        bool fits = json.is_number_unsigned() ? json.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX)
                                              : json.is_number_integer();
        int64_t value = fits ? json.get<int64_t>() : 0;
        // The comparison is made in 64 bits, before narrowing. For an int32_t, 3000000000 fits the
        // int64_t but exceeds 2147483647, so it fails with "a 32-bit integer" as the expected
        // kind.
        if (!fits || value < std::numeric_limits<V>::min() || value > std::numeric_limits<V>::max())
            FailJson(json, fmt::format("a {}-bit integer", sizeof(V) * 8));
        out = static_cast<V>(value);
    }
};

template <class V, NrbfPrimitive P>
struct FloatValue : PrimitiveValue<V, P> {
    // JSON has no form for infinities and NaN: a record that holds one is not written rather than written wrong.
    [[nodiscard]] static RecordJson ToJson(V value) {
        if (!std::isfinite(value)) throw Engine::InvalidOperationError("JSON cannot hold an infinite number or NaN");
        // JSON numbers are held as doubles, so a float is widened exactly: 0.1f is written as
        // 0.10000000149011612 and narrows back to the same float.
        return value;
    }
    static void FromJson(const RecordJson& json, V& out) {
        // Anything but a number becomes NaN, so that the one test below refuses it together with
        // values out of range. Whole numbers are accepted, so 5 reads as 5.0.
        double value = json.is_number() ? json.get<double>() : NAN;
        // The limit is that of V, not of double: 1e39 is a finite double but too large for a
        // float, and casting it would be undefined.
        if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<V>::max()) FailJson(json, "a number");
        out = static_cast<V>(value);
    }
};

// The declared type of an array of E: `suffix` is "[]" for one dimension and "[,]" for two.
template <class E>
NrbfType GetArrayType(std::string_view suffix) {
    // One-dimensional arrays of primitives, strings and objects have kinds of their own in the
    // format. Every other array is declared by name, including a two-dimensional one of
    // primitives: an int32_t with "[]" gives a PrimitiveArray of Int32, with "[,]" the SystemClass
    // "System.Int32[,]".
    NrbfType element = RecordValue<E>::GetType();
    if (suffix == "[]") {
        switch (element.kind) {
            case NrbfBinaryType::Primitive:
                return {.kind = NrbfBinaryType::PrimitiveArray, .primitive = element.primitive};
            case NrbfBinaryType::String: return {.kind = NrbfBinaryType::StringArray};
            case NrbfBinaryType::Object: return {.kind = NrbfBinaryType::ObjectArray};
            default: break;
        }
    }
    std::string library = RecordValue<E>::GetLibrary();
    // Braced initialisers run in order, so library.empty() is asked before the last one moves the
    // string away.
    return {.kind = library.empty() ? NrbfBinaryType::SystemClass : NrbfBinaryType::Class,
            .className = RecordValue<E>::GetTypeName() + std::string(suffix),
            .library = std::move(library)};
}

// The name of an element as it stands inside a generic list's name: type, then library. An element
// that is itself a list brings its own bracketed name along, so the names nest.
template <class E>
std::string GetQualifiedName() {
    std::string library = RecordValue<E>::GetLibrary();
    return fmt::format("{}, {}", RecordValue<E>::GetTypeName(), library.empty() ? SYSTEM_LIBRARY : library);
}

// The product of `lengths` must equal the number of elements; the callers see to that, a list with
// its size and an Array2D with its two dimensions.
template <class E, class Range>
NrbfReference WriteArray(const Range& elements, std::vector<int32_t> lengths, NrbfBuilder& builder) {
    NrbfBuilder::Nesting nesting(builder);
    builder.CountValues(elements.size());
    // The id is taken before the elements are written, since they may reserve ids and put objects
    // of their own meanwhile. The array itself is put only when complete.
    int32_t id = builder.Reserve();
    NrbfArray array{.element = RecordValue<E>::GetType(), .lengths = std::move(lengths)};
    array.elements.reserve(elements.size());
    for (const E& element : elements) array.elements.push_back(RecordValue<E>::Write(element, builder));
    builder.Put(id, std::move(array));
    return {id};
}

// Reads the first `count` elements of `array` through `store(index, element)`.
template <class E, class Store>
void ReadArray(const NrbfArray& array, size_t count, NrbfBinder& binder, Store store) {
    // Held until the function returns, so it spans the reading of every element. `count` must not
    // exceed the elements present: the list checks its size first, and the two-dimensional array
    // takes its count from the lengths.
    NrbfBinder::Nesting nesting(binder);
    binder.CountValues(count);
    for (size_t i = 0; i < count; ++i) {
        // Each element starts from its defaults and is handed on only after it has been read, so a
        // failing one never reaches `store`.
        E element{};
        RecordValue<E>::Read(array.elements[i], element, binder);
        store(i, std::move(element));
    }
}

// The inner `requires` demands that IS_NULLABLE is true, not merely that it exists. A
// std::optional of a number has no RecordValue because of this, nor has an optional of an
// optional, whose two empty states one null could not tell apart.
template <class V>
concept NullableRecordValue = requires { requires RecordValue<V>::IS_NULLABLE; };

}  // namespace Detail

template <>
struct RecordValue<bool> : Detail::PrimitiveValue<bool, NrbfPrimitive::Boolean> {
    [[nodiscard]] static std::string GetTypeName() { return "System.Boolean"; }
    [[nodiscard]] static RecordJson ToJson(bool value) { return value; }
    // Only JSON's own true and false are taken; 0, 1 and null fail.
    static void FromJson(const RecordJson& json, bool& out) {
        if (!json.is_boolean()) Detail::FailJson(json, "true or false");
        out = json.get<bool>();
    }
};

template <>
struct RecordValue<int32_t> : Detail::IntegerValue<int32_t, NrbfPrimitive::Int32> {
    // A lone int32_t member is declared by its primitive code. The name is needed where the number
    // is an element, as in "System.Int32[,]" or in a list's name.
    [[nodiscard]] static std::string GetTypeName() { return "System.Int32"; }
};

template <>
struct RecordValue<int64_t> : Detail::IntegerValue<int64_t, NrbfPrimitive::Int64> {
    [[nodiscard]] static std::string GetTypeName() { return "System.Int64"; }
};

template <>
struct RecordValue<float> : Detail::FloatValue<float, NrbfPrimitive::Single> {
    [[nodiscard]] static std::string GetTypeName() { return "System.Single"; }
};

template <>
struct RecordValue<double> : Detail::FloatValue<double, NrbfPrimitive::Double> {
    [[nodiscard]] static std::string GetTypeName() { return "System.Double"; }
};

// With no ToJson here, RecordClass::Add leaves the member's JSON functions empty: writing its
// class as JSON throws, and so does reading a JSON object that names the member.
template <>
struct RecordValue<DateTime> : Detail::PrimitiveValue<DateTime, NrbfPrimitive::DateTime> {
    [[nodiscard]] static std::string GetTypeName() { return "System.DateTime"; }
};

template <>
struct RecordValue<std::string> {
    static constexpr bool IS_NULLABLE = true;
    [[nodiscard]] static NrbfType GetType() { return {.kind = NrbfBinaryType::String}; }
    [[nodiscard]] static std::string GetTypeName() { return "System.String"; }
    [[nodiscard]] static std::string GetLibrary() { return {}; }
    static void Collect(NrbfSchema&) {}
    [[nodiscard]] static NrbfValue Write(const std::string& text, NrbfBuilder& builder) {
        return builder.AddString(text);
    }
    static void Read(const NrbfValue& value, std::string& out, NrbfBinder& binder) { binder.ReadString(value, out); }
    [[nodiscard]] static RecordJson ToJson(const std::string& text) { return text; }
    // A JSON null reads as empty, as a null string does in the binary form. To keep the two apart,
    // declare the member as a std::optional.
    static void FromJson(const RecordJson& json, std::string& out) {
        if (!json.is_string() && !json.is_null()) Detail::FailJson(json, "a string");
        out = json.is_null() ? std::string() : json.get<std::string>();
    }
};

template <>
struct RecordValue<BoxedValue> {
    [[nodiscard]] static NrbfType GetType() { return {.kind = NrbfBinaryType::Object}; }
    [[nodiscard]] static std::string GetTypeName() { return "System.Object"; }
    [[nodiscard]] static std::string GetLibrary() { return {}; }
    static void Collect(NrbfSchema&) {}
    // The alternative held decides what is stored: 7 goes in as a plain int32_t under a member
    // declared as Object, text as a string added to the builder, and anything else as null.
    [[nodiscard]] static NrbfValue Write(const BoxedValue& boxed, NrbfBuilder& builder) {
        if (auto* number = std::get_if<int32_t>(&boxed)) return *number;
        if (auto* text = std::get_if<std::string>(&boxed)) return builder.AddString(*text);
        return NrbfNull{};
    }
    static void Read(const NrbfValue& value, BoxedValue& out, NrbfBinder& binder) { binder.ReadBoxed(value, out); }
};

template <DescribesRecordEnum E>
struct RecordValue<E> {
    [[nodiscard]] static NrbfType GetType() {
        return {.kind = NrbfBinaryType::Class, .className = GetTypeName(), .library = GetLibrary()};
    }
    [[nodiscard]] static std::string GetTypeName() { return GetRecordEnum<E>().GetName(); }
    [[nodiscard]] static std::string GetLibrary() { return GetRecordEnum<E>().GetLibrary(); }
    static void Collect(NrbfSchema& schema) { schema.Add(RecordEnum<E>::GetLayout()); }
    // Each value gets an instance and an id of its own, marked in place. An enumerator numbered 3
    // becomes an instance whose only member is 3.
    [[nodiscard]] static NrbfValue Write(E value, NrbfBuilder& builder) {
        NrbfBuilder::Nesting nesting(builder);
        builder.CountValues(1);
        int32_t id = builder.Reserve();
        builder.Put(id, NrbfInstance{RecordEnum<E>::GetLayout(), {static_cast<int32_t>(value)}, true});
        return NrbfReference{id};
    }
    static void Read(const NrbfValue& value, E& out, NrbfBinder& binder) {
        const NrbfInstance* instance = binder.GetInstance(value, *RecordEnum<E>::GetLayout());
        // An enumeration is held by value and has no null state, so a null fails here, whereas a
        // null list is read as empty.
        if (!instance) binder.Fail(fmt::format("a {} is null", GetTypeName()));
        NrbfBinder::Nesting nesting(binder);
        binder.CountValues(1);
        out = static_cast<E>(binder.GetPrimitive<int32_t>(instance->members[0]));
    }
    [[nodiscard]] static RecordJson ToJson(E value) { return static_cast<int32_t>(value); }
    // The int32_t rules apply, so 1.5 and 3000000000 are refused. The number is not compared with
    // the enumerators.
    static void FromJson(const RecordJson& json, E& out) {
        int32_t number = 0;
        RecordValue<int32_t>::FromJson(json, number);
        out = static_cast<E>(number);
    }
};

template <DescribesRecord T>
struct RecordValue<T> {
    // Takes the name and library from the class's description rather than from its layout. A class
    // with a std::shared_ptr to its own kind asks for this type while its layout is being built,
    // and calling GetLayout there would re-enter the initialisation of a static.
    [[nodiscard]] static NrbfType GetType() {
        return {.kind = NrbfBinaryType::Class, .className = GetTypeName(), .library = GetLibrary()};
    }
    [[nodiscard]] static std::string GetTypeName() { return GetRecordClass<T>().GetName(); }
    [[nodiscard]] static std::string GetLibrary() { return GetRecordClass<T>().GetLibrary(); }
    static void Collect(NrbfSchema& schema) { GetRecordClass<T>().Collect(schema); }
    // Always reserves a new id, so two equal values become two instances. Only objects behind a
    // std::shared_ptr are shared.
    [[nodiscard]] static NrbfValue Write(const T& value, NrbfBuilder& builder) {
        return GetRecordClass<T>().Write(builder.Reserve(), value, builder, true);
    }
    static void Read(const NrbfValue& value, T& out, NrbfBinder& binder) {
        const NrbfInstance* instance = binder.GetInstance(value, *RecordClass<T>::GetLayout());
        if (!instance) binder.Fail(fmt::format("a {} is null", GetTypeName()));
        GetRecordClass<T>().Read(*instance, out, binder);
    }
    [[nodiscard]] static RecordJson ToJson(const T& value) { return GetRecordClass<T>().ToJson(value); }
    static void FromJson(const RecordJson& json, T& out) { GetRecordClass<T>().FromJson(json, out); }
};

// Declared just like the class held by value; the difference lies in the instance, which is not
// marked in place. Two members pointing at one object write it once and refer to the same id, and
// reading gives both the same object again.
template <DescribesRecord T>
struct RecordValue<std::shared_ptr<T>> {
    [[nodiscard]] static NrbfType GetType() { return RecordValue<T>::GetType(); }
    [[nodiscard]] static std::string GetTypeName() { return RecordValue<T>::GetTypeName(); }
    [[nodiscard]] static std::string GetLibrary() { return RecordValue<T>::GetLibrary(); }
    // Types may refer to each other in a circle: RecordClass::Collect stops when the schema does
    // not take the layout as new.
    static void Collect(NrbfSchema& schema) { GetRecordClass<T>().Collect(schema); }
    [[nodiscard]] static NrbfValue Write(const std::shared_ptr<T>& pointer, NrbfBuilder& builder) {
        return GetRecordClass<T>().WriteShared(pointer, builder);
    }
    static void Read(const NrbfValue& value, std::shared_ptr<T>& out, NrbfBinder& binder) {
        out = GetRecordClass<T>().ReadShared(value, binder);
    }
};

template <class E>
struct RecordValue<std::vector<E>> {
    static constexpr bool IS_NULLABLE = true;
    [[nodiscard]] static NrbfType GetType() {
        return {.kind = NrbfBinaryType::SystemClass, .className = GetTypeName()};
    }
    // For int32_t this gives List`1[[System.Int32, mscorlib, ...]] after the namespace. An element
    // of the game's own library names that library inside the brackets, while the list itself
    // stays a system class.
    [[nodiscard]] static std::string GetTypeName() {
        return fmt::format("System.Collections.Generic.List`1[[{}]]", Detail::GetQualifiedName<E>());
    }
    [[nodiscard]] static std::string GetLibrary() { return {}; }
    // A list is its array of items, of which the first `_size` are in use, and a count of changes.
    [[nodiscard]] static const std::shared_ptr<const NrbfClass>& GetLayout() {
        // Write fills these three members and Read fetches them by position, so the order here
        // must change together with both.
        static const auto layout = std::make_shared<const NrbfClass>(NrbfClass{
            .name = GetTypeName(),
            .members = {{"_items", Detail::GetArrayType<E>("[]")},
                        {"_size", RecordValue<int32_t>::GetType()},
                        {"_version", RecordValue<int32_t>::GetType()}},
        });
        return layout;
    }
    static void Collect(NrbfSchema& schema) {
        if (schema.Add(GetLayout())) RecordValue<E>::Collect(schema);
    }
    // A list of 7, 8 and 9 becomes an array of length 3 and an instance holding a reference to it,
    // the size 3 and the version 0. An empty list still gets an array, of length 0, and so differs
    // from null.
    [[nodiscard]] static NrbfValue Write(const std::vector<E>& list, NrbfBuilder& builder) {
        NrbfBuilder::Nesting nesting(builder);
        // Counts the list's own three members; WriteArray counts the elements.
        builder.CountValues(3);
        int32_t id = builder.Reserve();
        NrbfReference items = Detail::WriteArray<E>(list, {static_cast<int32_t>(list.size())}, builder);
        builder.Put(id, NrbfInstance{GetLayout(), {items, static_cast<int32_t>(list.size()), 0}, false});
        return NrbfReference{id};
    }
    static void Read(const NrbfValue& value, std::vector<E>& out, NrbfBinder& binder) {
        // Cleared before anything else, so that a null list leaves `out` empty and old elements
        // are never mixed with new ones.
        out.clear();
        const NrbfInstance* list = binder.GetInstance(value, *GetLayout());
        if (!list) return;
        NrbfBinder::Nesting nesting(binder);
        binder.CountValues(3);
        const NrbfArray* items = binder.GetArray(list->members[0], RecordValue<E>::GetType(), 1);
        int32_t size = binder.GetPrimitive<int32_t>(list->members[1]);
        // Must come before the casts below, where a negative size would become a huge one. The
        // array may be longer than the list: with 4 items and a size of 3 the last is ignored.
        // Null items are accepted only with a size of 0.
        if (size < 0 || size > (items ? items->lengths[0] : 0)) binder.Fail("a list is longer than its items");
        if (!items) return;
        out.reserve(static_cast<size_t>(size));
        Detail::ReadArray<E>(*items, static_cast<size_t>(size), binder,
                             [&](size_t, E&& element) { out.push_back(std::move(element)); });
    }
    // The constraint sits on the method, so a list of dates simply lacks a JSON form and
    // RecordJsonValue is false for it, instead of failing to compile inside the body.
    [[nodiscard]] static RecordJson ToJson(const std::vector<E>& list)
        requires RecordJsonValue<E>
    {
        RecordJson json = RecordJson::array();
        for (const E& element : list) json.push_back(RecordValue<E>::ToJson(element));
        return json;
    }
    // The list is replaced, not merged: each element is read into a freshly made one. A JSON null
    // gives an empty list.
    static void FromJson(const RecordJson& json, std::vector<E>& out)
        requires RecordJsonValue<E>
    {
        if (!json.is_array() && !json.is_null()) Detail::FailJson(json, "an array");
        out.clear();
        if (json.is_null()) return;
        out.reserve(json.size());
        for (const RecordJson& element : json) RecordValue<E>::FromJson(element, out.emplace_back());
    }
};

template <class E>
struct RecordValue<Array2D<E>> {
    static constexpr bool IS_NULLABLE = true;
    [[nodiscard]] static NrbfType GetType() { return Detail::GetArrayType<E>("[,]"); }
    // Has to match the name that GetArrayType builds for "[,]", since the first serves where the
    // array is an element and the second where it is a member.
    [[nodiscard]] static std::string GetTypeName() { return RecordValue<E>::GetTypeName() + "[,]"; }
    [[nodiscard]] static std::string GetLibrary() { return RecordValue<E>::GetLibrary(); }
    // An array has no class layout of its own to add, only those its elements need.
    static void Collect(NrbfSchema& schema) { RecordValue<E>::Collect(schema); }
    // An array of 2 by 3 is stored with the lengths 2 and 3 and six elements in one run, in the
    // order of GetElements; Read puts them back by the same index.
    [[nodiscard]] static NrbfValue Write(const Array2D<E>& array, NrbfBuilder& builder) {
        return Detail::WriteArray<E>(array.GetElements(), {array.GetLength(0), array.GetLength(1)}, builder);
    }
    static void Read(const NrbfValue& value, Array2D<E>& out, NrbfBinder& binder) {
        const NrbfArray* items = binder.GetArray(value, RecordValue<E>::GetType(), 2);
        if (!items) {
            out = {};
            return;
        }
        // Filled aside and moved into `out` at the end, so a failing element leaves `out` as it
        // was. `elements` points into this array and must not be used after the move.
        Array2D<E> array(items->lengths[0], items->lengths[1]);
        std::span<E> elements = array.GetElements();
        Detail::ReadArray<E>(*items, elements.size(), binder,
                             [&](size_t index, E&& element) { elements[index] = std::move(element); });
        out = std::move(array);
    }
};

template <Detail::NullableRecordValue X>
struct RecordValue<std::optional<X>> {
    [[nodiscard]] static NrbfType GetType() { return RecordValue<X>::GetType(); }
    [[nodiscard]] static std::string GetTypeName() { return RecordValue<X>::GetTypeName(); }
    [[nodiscard]] static std::string GetLibrary() { return RecordValue<X>::GetLibrary(); }
    static void Collect(NrbfSchema& schema) { RecordValue<X>::Collect(schema); }
    [[nodiscard]] static NrbfValue Write(const std::optional<X>& value, NrbfBuilder& builder) {
        return value ? RecordValue<X>::Write(*value, builder) : NrbfNull{};
    }
    static void Read(const NrbfValue& value, std::optional<X>& out, NrbfBinder& binder) {
        // Null is tested here because the Read of X would turn it into an empty value, losing the
        // difference this type exists to keep.
        if (std::holds_alternative<NrbfNull>(value)) {
            out.reset();
            return;
        }
        RecordValue<X>::Read(value, out.emplace(), binder);
    }
    // A default RecordJson is JSON null, so an unset value is written as null and an empty list as
    // [].
    [[nodiscard]] static RecordJson ToJson(const std::optional<X>& value)
        requires RecordJsonValue<X>
    {
        return value ? RecordValue<X>::ToJson(*value) : RecordJson();
    }
    // Null resets the value, while a member missing from the JSON object never gets here and keeps
    // what it held.
    static void FromJson(const RecordJson& json, std::optional<X>& out)
        requires RecordJsonValue<X>
    {
        if (json.is_null()) {
            out.reset();
            return;
        }
        RecordValue<X>::FromJson(json, out.emplace());
    }
};

}  // namespace Brennic
