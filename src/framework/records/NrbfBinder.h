#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/records/BoxedValue.h"
#include "framework/records/NrbfGraph.h"

// Gives a record's classes the objects of a graph that was read, checking that each is what the member expects:
// the class and its layout, an array's element type and rank, a string, a primitive. An object reached through
// shared pointers is built once and shared, and one that holds itself is refused. Nesting and the values and text
// copied out are counted against the limits, so that no graph, however its references are arranged, makes it
// build more than a file of that size could hold. Whatever does not fit throws Engine::FormatError.
namespace Brennic {

class NrbfBinder {
public:
    NrbfBinder(const NrbfGraph& graph, const NrbfLimits& limits) : _graph(graph), _limits(limits) {}

    [[nodiscard]] NrbfReference GetRoot() const { return {_graph.root}; }

    template <class V>
    [[nodiscard]] V GetPrimitive(const NrbfValue& value) const {
        if (auto* held = std::get_if<V>(&value)) return *held;
        Fail("a member does not hold the primitive it should");
    }
    // A null string reads as empty.
    void ReadString(const NrbfValue& value, std::string& out);
    void ReadBoxed(const NrbfValue& value, BoxedValue& out);

    // Null for a null value.
    [[nodiscard]] const NrbfObject* GetObject(const NrbfValue& value) const;
    // The instance a value refers to, which must be of that class; null for a null value.
    [[nodiscard]] const NrbfInstance* GetInstance(const NrbfValue& value, const NrbfClass& layout) const;
    // The array a value refers to, which must have that element type and rank; null for a null value.
    [[nodiscard]] const NrbfArray* GetArray(const NrbfValue& value, const NrbfType& element, size_t rank) const;

    // Objects that shared pointers refer to, by id: their C++ object and class.
    struct Shared {
        std::shared_ptr<void> object;
        std::type_index type;
        bool building;
    };
    // Null when the object has not been built; throws when it is being built, as it then holds itself.
    [[nodiscard]] const Shared* FindShared(int32_t id) const;
    void BeginShared(int32_t id, std::shared_ptr<void> object, const std::type_info& type);
    void EndShared(int32_t id) { _shared.at(id).building = false; }

    // Counts the values or text copied out of the graph.
    void CountValues(size_t count);
    void CountText(size_t bytes);

    // One object inside another, for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(NrbfBinder& binder);
        ~Nesting() { --_binder._depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        NrbfBinder& _binder;
    };

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    const NrbfGraph& _graph;
    const NrbfLimits& _limits;
    std::unordered_map<int32_t, Shared> _shared;
    int _depth = 0;
    int64_t _values = 0;
    int64_t _textBytes = 0;
};

}  // namespace Brennic
