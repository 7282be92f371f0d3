#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "framework/records/NrbfBinder.h"
#include "framework/records/NrbfBuilder.h"
#include "framework/records/NrbfReader.h"

// The description of one record class, filled once by its `DescribeRecord` and kept for the life of the process:
// its full type name, its library, its members in file order and the derived classes that may stand where it is
// declared. `RecordDescription.h` says how a record class is written; this is the machinery behind it.
namespace Brennic {

// The library that the game's record classes are said to belong to. A reader knows classes by full name alone.
inline constexpr std::string_view RECORDS_LIBRARY = "Gridfront, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

using RecordJson = nlohmann::ordered_json;

// How a member of C++ type V is declared, written and read; specialised for each kind in RecordDescription.h.
template <class V>
struct RecordValue;

template <class V>
concept RecordMemberType = requires { RecordValue<V>::GetType(); };

template <class V>
concept RecordJsonValue = requires(const V& value, const RecordJson& json, V& out) {
    { RecordValue<V>::ToJson(value) } -> std::same_as<RecordJson>;
    RecordValue<V>::FromJson(json, out);
};

template <class T>
class RecordClass;

template <class T>
concept DescribesRecord = requires(RecordClass<T>& record) { T::DescribeRecord(record); };

template <DescribesRecord T>
const RecordClass<T>& GetRecordClass();

template <class T>
class RecordClass {
public:
    // What DescribeRecord calls.
    void SetName(std::string_view fullName, std::string_view library = RECORDS_LIBRARY) {
        _name = fullName;
        _library = library;
    }
    // `member` may belong to a base of T; a base's members are listed by each derived class that has them.
    template <class V, class Base>
        requires std::is_base_of_v<Base, T>
    void Add(std::string_view name, V Base::* member);
    // A class that may stand where T is declared. T lists every such class itself: the lists of the classes between
    // T and a derived one are not followed.
    template <class Derived>
        requires(std::is_base_of_v<T, Derived> && !std::is_same_v<T, Derived>)
    void AddDerived() {
        _shapes.push_back(MakeShape<Derived>());
    }

    // What the record files call.
    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] const std::string& GetLibrary() const { return _library; }
    [[nodiscard]] static const std::shared_ptr<const NrbfClass>& GetLayout();
    // Adds this class and every class it may refer to.
    void Collect(NrbfSchema& schema) const;

    // Builds the instance under an id from the builder.
    NrbfReference Write(int32_t id, const T& record, NrbfBuilder& builder, bool inPlace) const;
    void Read(const NrbfInstance& instance, T& out, NrbfBinder& binder) const;
    [[nodiscard]] NrbfValue WriteShared(const std::shared_ptr<T>& pointer, NrbfBuilder& builder) const;
    [[nodiscard]] std::shared_ptr<T> ReadShared(const NrbfValue& value, NrbfBinder& binder) const;

    // Throws InvalidOperationError when a member has no JSON form.
    [[nodiscard]] RecordJson ToJson(const T& record) const;
    // Members missing from `json` keep their values; others that do not fit throw FormatError.
    void FromJson(const RecordJson& json, T& out) const;

private:
    struct Member {
        std::string name;
        NrbfType (*getType)();
        void (*collect)(NrbfSchema&);
        std::function<NrbfValue(const T&, NrbfBuilder&)> write;
        std::function<void(const NrbfValue&, T&, NrbfBinder&)> read;
        std::function<RecordJson(const T&)> toJson;  // empty for a member without a JSON form
        std::function<void(const RecordJson&, T&)> fromJson;
    };
    // A class that may stand where T is declared: T itself unless it is abstract, or one added with AddDerived.
    struct Shape {
        const std::type_info* type;
        const std::string& (*getName)();
        void (*collect)(NrbfSchema&);
        NrbfValue (*write)(const T&, NrbfBuilder&);
        std::shared_ptr<T> (*read)(const NrbfValue&, NrbfBinder&);
        std::shared_ptr<T> (*convert)(const std::shared_ptr<void>&);
    };

    template <class D>
    static Shape MakeShape();
    void Finish();

    std::string _name;
    std::string _library;
    std::vector<Member> _members;
    std::vector<Shape> _shapes;

    friend const RecordClass<T>& GetRecordClass<T>();
};

template <DescribesRecord T>
const RecordClass<T>& GetRecordClass() {
    static const RecordClass<T> described = [] {
        RecordClass<T> record;
        T::DescribeRecord(record);
        record.Finish();
        return record;
    }();
    return described;
}

template <class T>
template <class V, class Base>
    requires std::is_base_of_v<Base, T>
void RecordClass<T>::Add(std::string_view name, V Base::* member) {
    static_assert(RecordMemberType<V>, "A record member's type must be one of those listed in RecordDescription.h");
    for (const Member& listed : _members) {
        if (listed.name == name)
            throw Engine::InvalidOperationError(fmt::format("The record member \"{}\" is listed twice", name));
    }
    Member added{
        .name = std::string(name),
        .getType = &RecordValue<V>::GetType,
        .collect = &RecordValue<V>::Collect,
        .write = [member](const T& owner,
                          NrbfBuilder& builder) { return RecordValue<V>::Write(owner.*member, builder); },
        .read = [member](const NrbfValue& value, T& owner,
                         NrbfBinder& binder) { RecordValue<V>::Read(value, owner.*member, binder); },
    };
    if constexpr (RecordJsonValue<V>) {
        added.toJson = [member](const T& owner) { return RecordValue<V>::ToJson(owner.*member); };
        added.fromJson = [member](const RecordJson& json, T& owner) { RecordValue<V>::FromJson(json, owner.*member); };
    }
    _members.push_back(std::move(added));
}

template <class T>
template <class D>
typename RecordClass<T>::Shape RecordClass<T>::MakeShape() {
    return {
        .type = &typeid(D),
        .getName = []() -> const std::string& { return GetRecordClass<D>().GetName(); },
        .collect = [](NrbfSchema& schema) { GetRecordClass<D>().Collect(schema); },
        .write = [](const T& object, NrbfBuilder& builder) -> NrbfValue {
            const D& derived = static_cast<const D&>(object);
            auto [id, first] = builder.MeetShared(&derived, typeid(D));
            if (first) {
                GetRecordClass<D>().Write(id, derived, builder, false);
                builder.EndShared(&derived, typeid(D));
            }
            return NrbfReference{id};
        },
        .read = [](const NrbfValue& value, NrbfBinder& binder) -> std::shared_ptr<T> {
            auto object = std::make_shared<D>();
            int32_t id = std::get<NrbfReference>(value).id;
            binder.BeginShared(id, object, typeid(D));
            const RecordClass<D>& record = GetRecordClass<D>();
            record.Read(*binder.GetInstance(value, *RecordClass<D>::GetLayout()), *object, binder);
            binder.EndShared(id);
            return object;
        },
        .convert = [](const std::shared_ptr<void>& object) -> std::shared_ptr<T> {
            return std::static_pointer_cast<D>(object);
        },
    };
}

template <class T>
void RecordClass<T>::Finish() {
    if (_name.empty())
        throw Engine::InvalidOperationError(
            fmt::format("The record class {} does not name itself in its DescribeRecord", Engine::GetTypeName<T>()));
    if constexpr (!std::is_abstract_v<T>) _shapes.insert(_shapes.begin(), MakeShape<T>());
}

template <class T>
const std::shared_ptr<const NrbfClass>& RecordClass<T>::GetLayout() {
    static const std::shared_ptr<const NrbfClass> layout = [] {
        const RecordClass<T>& record = GetRecordClass<T>();
        auto built = std::make_shared<NrbfClass>(NrbfClass{.name = record._name, .library = record._library});
        for (const Member& member : record._members) built->members.push_back({member.name, member.getType()});
        return std::shared_ptr<const NrbfClass>(std::move(built));
    }();
    return layout;
}

template <class T>
void RecordClass<T>::Collect(NrbfSchema& schema) const {
    if (!schema.Add(GetLayout())) return;
    for (const Member& member : _members) member.collect(schema);
    for (const Shape& shape : _shapes) shape.collect(schema);
}

template <class T>
NrbfReference RecordClass<T>::Write(int32_t id, const T& record, NrbfBuilder& builder, bool inPlace) const {
    NrbfBuilder::Nesting nesting(builder);
    builder.CountValues(_members.size());
    NrbfInstance instance{GetLayout(), {}, inPlace};
    instance.members.reserve(_members.size());
    for (const Member& member : _members) instance.members.push_back(member.write(record, builder));
    builder.Put(id, std::move(instance));
    return {id};
}

template <class T>
void RecordClass<T>::Read(const NrbfInstance& instance, T& out, NrbfBinder& binder) const {
    NrbfBinder::Nesting nesting(binder);
    binder.CountValues(_members.size());
    for (size_t i = 0; i < _members.size(); ++i) _members[i].read(instance.members[i], out, binder);
}

template <class T>
NrbfValue RecordClass<T>::WriteShared(const std::shared_ptr<T>& pointer, NrbfBuilder& builder) const {
    if (!pointer) return NrbfNull{};
    for (const Shape& shape : _shapes) {
        if (*shape.type == typeid(*pointer)) return shape.write(*pointer, builder);
    }
    throw Engine::InvalidOperationError(
        fmt::format("A {} member holds an object of a class that its record does not list", _name));
}

template <class T>
std::shared_ptr<T> RecordClass<T>::ReadShared(const NrbfValue& value, NrbfBinder& binder) const {
    const NrbfObject* object = binder.GetObject(value);
    if (!object) return nullptr;
    int32_t id = std::get<NrbfReference>(value).id;
    auto* instance = std::get_if<NrbfInstance>(object);
    if (!instance) binder.Fail(fmt::format("an array or a string stands where a {} should", _name));
    const NrbfBinder::Shared* shared = binder.FindShared(id);
    for (const Shape& shape : _shapes) {
        if (shared && shared->type == *shape.type) return shape.convert(shared->object);
        if (!shared && shape.getName() == instance->layout->name) return shape.read(value, binder);
    }
    binder.Fail(fmt::format("a {} stands where a {} should", instance->layout->name, _name));
}

template <class T>
RecordJson RecordClass<T>::ToJson(const T& record) const {
    RecordJson json = RecordJson::object();
    for (const Member& member : _members) {
        if (!member.toJson)
            throw Engine::InvalidOperationError(
                fmt::format("The member {} of {} cannot be written as JSON", member.name, _name));
        json[member.name] = member.toJson(record);
    }
    return json;
}

template <class T>
void RecordClass<T>::FromJson(const RecordJson& json, T& out) const {
    if (!json.is_object()) throw Engine::FormatError(fmt::format("A {} is not a JSON object", _name));
    for (const Member& member : _members) {
        auto found = json.find(member.name);
        if (found == json.end()) continue;
        if (!member.fromJson)
            throw Engine::InvalidOperationError(
                fmt::format("The member {} of {} cannot be read from JSON", member.name, _name));
        member.fromJson(*found, out);
    }
}

}  // namespace Brennic
