#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/CompiledValue.h"
#include "engine/content/FieldContext.h"
#include "engine/content/FieldReader.h"
#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/SceneObject.h"

// A component, settings or nested type lists its fields once, and that list does the loading:
//     static void DescribeFields(Fields<Spawner>& fields) {
//         fields.Add("delay", &Spawner::_delay);
//         fields.Add("waves", &Spawner::_waves);
//     }
// A field missing from the content keeps what the constructor set. A field may be of any type with a
// `FieldReader`, a `std::vector` of such, a type with its own `DescribeFields` (filled in place, so its own defaults
// hold too), or a `Ref` to an object or component of the same template or scene, written as a path of object names
// ("Canvas/Panel", "." for the template's root; a component is the first of its type on that object).
// The list of a type is built once, on first use, and lives as long as the process: it describes code, not a game.
namespace Engine {

class FieldList {
public:
    using Compile = std::function<std::shared_ptr<const Detail::FieldAssignment>(const nlohmann::json&, FieldContext&)>;
    struct Entry {
        std::string name;
        Compile compile;
    };

    [[nodiscard]] const Entry* Find(std::string_view name) const {
        for (const Entry& entry : _entries) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }
    [[nodiscard]] std::span<const Entry> GetEntries() const { return _entries; }

protected:
    void AddEntry(std::string_view name, Compile compile) {
        if (Find(name)) throw InvalidOperationError(fmt::format("The field \"{}\" is listed twice", name));
        _entries.push_back({std::string(name), std::move(compile)});
    }

private:
    std::vector<Entry> _entries;
};

template <class Owner>
class Fields : public FieldList {
public:
    // `member` may belong to a base of `Owner`, so a family of types can share one list written as a template.
    template <class V, class Base>
        requires std::is_base_of_v<Base, Owner>
    void Add(std::string_view name, V Base::* member);
};

template <class T>
concept DescribesFields = requires(Fields<T>& fields) { T::DescribeFields(fields); };

// The field list of `T` (empty when it describes none).
template <class T>
[[nodiscard]] const FieldList& GetFieldList() {
    static const Fields<T> fields = [] {
        Fields<T> described;
        if constexpr (DescribesFields<T>) T::DescribeFields(described);
        return described;
    }();
    return fields;
}

// Reads a JSON object onto `out` with T's field list. References to objects are an error here: there are none.
template <DescribesFields T>
void ReadFields(const nlohmann::json& json, T& out, FieldContext& context);

namespace Detail {

template <class T>
concept HasFieldReader =
    requires(const nlohmann::json& json, T& out, FieldContext& context) { FieldReader<T>::Read(json, out, context); };

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
std::shared_ptr<const CompiledValue<T>> CompileValue(const nlohmann::json& json, FieldContext& context);

template <class T>
class ReferenceValue final : public CompiledValue<Ref<T>> {
public:
    ReferenceValue(int number, std::string location, std::string path)
        : _number(number), _location(std::move(location)), _path(std::move(path)) {}

    void Materialize(Ref<T>& out, const InstanceContext& context) const override {
        SceneObject& object = *context.objects[static_cast<size_t>(context.targets[static_cast<size_t>(_number)])];
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = Ref<SceneObject>(&object);
        } else {
            T* component = object.GetComponent<T>();
            if (!component)
                throw ContentError(fmt::format("{}: the object \"{}\" has no {}", _location, _path,
                                               GetShortTypeName(GetTypeName<T>())));
            out = Ref<T>(component);
        }
    }
    [[nodiscard]] bool RefersToObjects() const override { return true; }

private:
    int _number;
    std::string _location;
    std::string _path;
};

template <class T>
class ListValue final : public CompiledValue<std::vector<T>> {
public:
    explicit ListValue(std::vector<std::shared_ptr<const CompiledValue<T>>> elements)
        : _elements(std::move(elements)) {}

    void Materialize(std::vector<T>& out, const InstanceContext& context) const override {
        out.clear();
        out.reserve(_elements.size());
        for (auto& element : _elements) {
            T value{};
            element->Materialize(value, context);
            out.push_back(std::move(value));
        }
    }
    [[nodiscard]] bool RefersToObjects() const override { return true; }

private:
    std::vector<std::shared_ptr<const CompiledValue<T>>> _elements;
};

template <class T>
class StructValue final : public CompiledValue<T> {
public:
    explicit StructValue(std::vector<std::shared_ptr<const FieldAssignment>> fields) : _fields(std::move(fields)) {}

    void Materialize(T& out, const InstanceContext& context) const override {
        for (auto& field : _fields) field->Apply(&out, context);
    }
    [[nodiscard]] bool RefersToObjects() const override {
        for (auto& field : _fields) {
            if (field->RefersToObjects()) return true;
        }
        return false;
    }

private:
    std::vector<std::shared_ptr<const FieldAssignment>> _fields;
};

template <class Owner, class V>
class PlainMemberAssignment final : public FieldAssignment {
public:
    PlainMemberAssignment(V Owner::* member, V value) : _member(member), _value(std::move(value)) {}
    void Apply(void* owner, const InstanceContext&) const override { static_cast<Owner*>(owner)->*_member = _value; }
    [[nodiscard]] bool RefersToObjects() const override { return false; }

private:
    V Owner::* _member;
    V _value;
};

template <class Owner, class V>
class MemberAssignment final : public FieldAssignment {
public:
    MemberAssignment(V Owner::* member, std::shared_ptr<const CompiledValue<V>> value)
        : _member(member), _value(std::move(value)) {}
    void Apply(void* owner, const InstanceContext& context) const override {
        _value->Materialize(static_cast<Owner*>(owner)->*_member, context);
    }
    [[nodiscard]] bool RefersToObjects() const override { return _value->RefersToObjects(); }

private:
    V Owner::* _member;
    std::shared_ptr<const CompiledValue<V>> _value;
};

template <class T>
std::shared_ptr<const CompiledValue<Ref<T>>> CompileReference(const nlohmann::json& json, FieldContext& context) {
    if (json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty()))
        return std::make_shared<PlainValue<Ref<T>>>(Ref<T>());
    if (!json.is_string()) context.FailExpected("a path of object names, such as \"Canvas/Panel\"", json);
    const auto& path = json.get_ref<const std::string&>();
    int number = context.AddObjectReference(path);
    return std::make_shared<ReferenceValue<T>>(number, context.GetLocation(), path);
}

template <class T>
std::shared_ptr<const CompiledValue<std::vector<T>>> CompileList(const nlohmann::json& json, FieldContext& context) {
    if (!json.is_array()) context.FailExpected("an array", json);
    std::vector<std::shared_ptr<const CompiledValue<T>>> elements;
    elements.reserve(json.size());
    bool refers = false;
    for (size_t i = 0; i < json.size(); ++i) {
        FieldContext::Scope scope(context, i);
        elements.push_back(CompileValue<T>(json[i], context));
        refers = refers || elements.back()->RefersToObjects();
    }
    if (refers) return std::make_shared<ListValue<T>>(std::move(elements));
    // Nothing waits for an instance, so the list is built now and copied from then on.
    std::vector<T> list;
    list.reserve(elements.size());
    for (auto& element : elements) {
        T value{};
        element->Materialize(value, {});
        list.push_back(std::move(value));
    }
    return std::make_shared<PlainValue<std::vector<T>>>(std::move(list));
}

template <class T>
std::shared_ptr<const CompiledValue<T>> CompileStruct(const nlohmann::json& json, FieldContext& context) {
    if (!json.is_object()) context.FailExpected("an object", json);
    const FieldList& list = GetFieldList<T>();
    std::vector<std::shared_ptr<const FieldAssignment>> fields;
    fields.reserve(json.size());
    for (auto& [key, value] : json.items()) {
        FieldContext::Scope scope(context, key);
        const FieldList::Entry* entry = list.Find(key);
        if (!entry) context.Fail("unknown field");
        fields.push_back(entry->compile(value, context));
    }
    return std::make_shared<StructValue<T>>(std::move(fields));
}

template <class T>
std::shared_ptr<const CompiledValue<T>> CompileValue(const nlohmann::json& json, FieldContext& context) {
    if constexpr (HasFieldReader<T>) {
        T value{};
        FieldReader<T>::Read(json, value, context);
        return std::make_shared<PlainValue<T>>(std::move(value));
    } else if constexpr (IsRef<T>::value) {
        return CompileReference<typename IsRef<T>::Target>(json, context);
    } else if constexpr (IsVector<T>::value) {
        return CompileList<typename IsVector<T>::Element>(json, context);
    } else if constexpr (DescribesFields<T>) {
        return CompileStruct<T>(json, context);
    } else {
        static_assert(DescribesFields<T>, "A field's type needs a FieldReader, or a DescribeFields of its own");
    }
}

}  // namespace Detail

template <class Owner>
template <class V, class Base>
    requires std::is_base_of_v<Base, Owner>
void Fields<Owner>::Add(std::string_view name, V Base::* member) {
    V Owner::* own = member;
    AddEntry(
        name,
        [own](const nlohmann::json& json, FieldContext& context) -> std::shared_ptr<const Detail::FieldAssignment> {
            auto value = Detail::CompileValue<V>(json, context);
            if (auto* plain = dynamic_cast<const Detail::PlainValue<V>*>(value.get()))
                return std::make_shared<Detail::PlainMemberAssignment<Owner, V>>(own, plain->GetValue());
            return std::make_shared<Detail::MemberAssignment<Owner, V>>(own, std::move(value));
        });
}

template <DescribesFields T>
void ReadFields(const nlohmann::json& json, T& out, FieldContext& context) {
    Detail::CompileValue<T>(json, context)->Materialize(out, {});
}

}  // namespace Engine
